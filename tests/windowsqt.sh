#!/usr/bin/env bash
# The cached Qt for Windows is trusted only when its build succeeded: with a
# stand-in for the Qt source and for CMake, each step of the build fails in
# turn, in a scratch cache, and script/windows-qt must report the failure,
# leave no prefix and write no .complete. The callers' errexit is not relied
# on: the build runs as script/windows runs it, in a command substitution,
# under a shell with plain set -e.
set -euo pipefail
shopt -s inherit_errexit
script="$(cd "$(dirname "$0")/.." && pwd)/script/windows-qt"
cache=$(mktemp -d)
trap 'rm -rf "$cache"' EXIT

# Runs quorvane_qt_ensure with the step FAIL failing (none: no step fails);
# prints its output and, last, "status N".
ensure() {
    XDG_CACHE_HOME=$cache FAIL=$1 bash -c '
        set -e
        source "$1"
        prefix=$(quorvane_qt_prefix)
        case $prefix in "$XDG_CACHE_HOME"/*) ;; *) echo "prefix outside the scratch cache"; exit 9 ;; esac
        quorvane_qt_fetch_source() {
            mkdir -p "$1/qt6-base-test"
            printf "#!/bin/sh\n[ \"\$FAIL\" != configure ]\n" >"$1/qt6-base-test/configure"
            chmod +x "$1/qt6-base-test/configure"
        }
        cmake() {
            case $1 in
            --build) [ "$FAIL" != build ] ;;
            --install) [ "$FAIL" != install ] && mkdir -p "$prefix/bin" ;;
            esac
        }
        quorvane_qt_keep_licences() { [ "$FAIL" != licences ]; }
        qt=$(quorvane_qt_ensure)
        echo "built: $qt"
    ' ensure "$script" 2>&1 && echo "status 0" || echo "status $?"
}

failed=0
# Reports the problems found in one run, with the run's output once.
report() {
    local what=$1 output=$2
    shift 2
    [ $# -eq 0 ] && return 0
    printf 'FAIL: %s: %s\n' "$what" "$*"
    sed 's/^/    /' <<<"$output"
    failed=1
}

for step in configure build install licences; do
    rm -rf "${cache:?}"/*
    output=$(ensure "$step")
    problems=()
    [ "$(tail -n 1 <<<"$output")" != "status 0" ] || problems+=("it succeeds;")
    ! grep -q "^built:" <<<"$output" || problems+=("it returns a Qt;")
    grep -q "failed; nothing is cached" <<<"$output" || problems+=("it does not say so;")
    leftovers=$(find "$cache" -path '*/quorvane/qt-*' -prune ! -name '*.build' -print)
    [ -z "$leftovers" ] || problems+=("it leaves $leftovers")
    report "the $step step fails" "$output" "${problems[@]}"
done

rm -rf "${cache:?}"/*
output=$(ensure none)
prefix=$(sed -n 's/^built: //p' <<<"$output")
problems=()
[ "$(tail -n 1 <<<"$output")" = "status 0" ] || problems+=("it fails;")
[ -n "$prefix" ] && [ -f "$prefix/.complete" ] || problems+=("it is not marked complete;")
[ -z "$prefix" ] || [ ! -e "$prefix.build" ] || problems+=("it leaves its build tree")
report "every step succeeds" "$output" "${problems[@]}"

# Once complete, the Qt is used as it is, without building again.
output=$(ensure configure)
problems=()
[ -n "$prefix" ] && [ "$(sed -n 's/^built: //p' <<<"$output")" = "$prefix" ] \
    || problems+=("the complete Qt is not used")
report "a complete Qt is there" "$output" "${problems[@]}"

[ "$failed" = 0 ] || exit 1
echo "1 passed, 0 failed"
