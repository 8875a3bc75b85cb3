#!/usr/bin/env bash
# Runs the registry test of the Windows build in a Wine prefix of its own,
# made for this run and removed after it, with the values Steam's client
# and installer write set by Wine's reg tool: once with them all, once
# without the user's key, which the reading must not create.
#   wineregistry.sh TST_REGISTRY_EXE
set -euo pipefail
shopt -s inherit_errexit
program=$1
prefix=$(mktemp -d)
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$prefix"
}
trap cleanup EXIT

wineboot -i >/dev/null 2>&1 || { echo "wineboot failed in $prefix"; exit 1; }
set_value() {
    wine reg add "$1" /v "$2" /t REG_SZ /d "$3" /f "${@:4}" >/dev/null 2>&1 \
        || { echo "wine reg add $1 $2 failed"; exit 1; }
}
set_value 'HKCU\Software\Valve\Steam' SteamPath 'c:/program files (x86)/steam'
set_value 'HKLM\SOFTWARE\Valve\Steam' InstallPath 'D:\Games\Steam' /reg:32
set_value 'HKLM\SOFTWARE\Valve\Steam' InstallPath 'E:\Steam64\' /reg:64

token="$RANDOM$RANDOM$RANDOM"
printf %s "$token" >"$prefix/drive_c/quorvane-registry-test"
QUORVANE_REGISTRY_TOKEN=$token QUORVANE_REGISTRY_CASE=all wine "$program"
wine reg delete 'HKCU\Software\Valve\Steam' /f >/dev/null 2>&1
QUORVANE_REGISTRY_TOKEN=$token QUORVANE_REGISTRY_CASE=machine-only wine "$program"
if wine reg query 'HKCU\Software\Valve\Steam' >/dev/null 2>&1; then
    echo "FAIL: reading the registry created HKCU\Software\Valve\Steam"
    exit 1
fi
