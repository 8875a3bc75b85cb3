#!/usr/bin/env bash
# Starts the built program on a virtual X server, waits for its window,
# opens the weapons page, turns the mouse wheel over it, photographs the
# screen before and after, and ends the program.
#   smoke.sh PROGRAM OUTPUT_DIR [LAUNCHER]
# LAUNCHER runs the program (wine, for the Windows build).
set -euo pipefail
program=$1
out=$2
launcher=${3:-}
mkdir -p "$out"

for tool in Xvfb xauth xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "missing $tool (script/test installs it)"; exit 1; }
done

source "$(dirname "$0")/../script/xserver"
work=$(mktemp -d)
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    kill "${QUORVANE_XVFB_PID:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
quorvane_start_xvfb "$work" 1024x768x24

unset QT_QPA_PLATFORM
$launcher "$program" &
program_pid=$!

window=$(quorvane_wait_for_window Quorvane)
[ -n "$window" ] || { echo "FAIL: no window titled Quorvane appeared"; exit 1; }
sleep 0.5
import -window root "$out/start.png"

# The client area is the window's lower 564 x 468 pixels, under the menu bar.
eval "$(xdotool getwindowgeometry --shell "$window")"
client_x=$X
client_y=$((Y + HEIGHT - 468))
xdotool mousemove $((client_x + 51)) $((client_y + 74)) click 1   # "Оружие"
sleep 0.5
import -window root "$out/weapons.png"
xdotool mousemove $((client_x + 300)) $((client_y + 250)) click 5 click 5 click 5
sleep 0.5
import -window root "$out/weapons-scrolled.png"

changed=$(compare -metric AE "$out/weapons.png" "$out/weapons-scrolled.png" null: 2>&1 || true)
if [ "${changed%% *}" = 0 ]; then
    echo "FAIL: the mouse wheel over the page did not scroll it"
    exit 1
fi
if ! kill -0 "$program_pid" 2>/dev/null; then
    echo "FAIL: the program ended by itself"
    exit 1
fi
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=
echo "1 passed, 0 failed"
