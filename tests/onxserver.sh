#!/usr/bin/env bash
# Runs a test program as a client of a virtual X server of its own, so that
# what it measures on the screen is what the window system shows.
#   onxserver.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
shopt -s inherit_errexit

for tool in Xvfb xauth; do
    command -v "$tool" >/dev/null || { echo "missing $tool (script/test installs it)"; exit 1; }
done

source "$(dirname "$0")/../script/xserver"
work=$(mktemp -d)
trap 'kill "${QUORVANE_XVFB_PID:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
quorvane_start_xvfb "$work" 1024x768x24

QT_QPA_PLATFORM=xcb "$@"
