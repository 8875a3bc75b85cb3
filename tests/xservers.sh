#!/usr/bin/env bash
# Starts six virtual X servers at the same moment, as tests run in parallel
# do, and checks that every one takes clients on a display of its own.
set -euo pipefail
shopt -s inherit_errexit
count=6

for tool in Xvfb xauth xdotool; do
    command -v "$tool" >/dev/null || { echo "missing $tool (script/test installs it)"; exit 1; }
done

source "$(dirname "$0")/../script/xserver"
work=$(mktemp -d)
cleanup() {
    local pid
    for pid in "$work"/*/pid; do
        [ -f "$pid" ] && kill "$(cat "$pid")" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

starts=()
for i in $(seq "$count"); do
    mkdir "$work/$i"
    (
        quorvane_start_xvfb "$work/$i" 64x64x24
        echo "$QUORVANE_XVFB_PID" >"$work/$i/pid"
        # Only this server's cookie lets a client in.
        xdotool getdisplaygeometry >/dev/null
        echo "$DISPLAY" >"$work/$i/display"
    ) &
    starts+=($!)
done
failed=0
for i in "${!starts[@]}"; do
    wait "${starts[$i]}" || { echo "FAIL: server $((i + 1)) did not start"; failed=1; }
done
[ "$failed" = 0 ] || exit 1

displays=$(cat "$work"/*/display | sort -u | tr '\n' ' ')
if [ "$(wc -w <<<"$displays")" -ne "$count" ]; then
    echo "FAIL: $count servers share the displays $displays"
    exit 1
fi
echo "$count servers on $displays"
echo "1 passed, 0 failed"
