#!/usr/bin/env bash
# Starts the built program on a virtual X server, waits for its window,
# opens the weapons page, turns the mouse wheel over it, photographs the
# screen before and after, and ends the program.
#   smoke.sh PROGRAM OUTPUT_DIR [LAUNCHER]
# LAUNCHER runs the program (wine, for the Windows build).
set -euo pipefail
shopt -s inherit_errexit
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
# How many pixels differ between two screenshots.
differing() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1 || true; }

# On a loaded machine the page may take a while to paint, and the wheel to
# act: wait for the screen to settle, then for it to change, within limits.
xdotool mousemove $((client_x + 51)) $((client_y + 74)) click 1   # "Оружие"
import -window root "$out/weapons.png"
for _ in $(seq 20); do
    sleep 0.3
    import -window root "$work/now.png"
    [ "$(differing "$out/weapons.png" "$work/now.png")" = 0 ] && break
    cp "$work/now.png" "$out/weapons.png"
done
xdotool mousemove $((client_x + 300)) $((client_y + 250)) click 5 click 5 click 5
scrolled=
for _ in $(seq 40); do
    sleep 0.25
    import -window root "$out/weapons-scrolled.png"
    if [ "$(differing "$out/weapons.png" "$out/weapons-scrolled.png")" != 0 ]; then
        scrolled=yes
        break
    fi
done
if [ -z "$scrolled" ]; then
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
