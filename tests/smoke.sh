#!/usr/bin/env bash
# Starts the built program on a virtual X server, waits for its window,
# opens the weapons page, turns the mouse wheel three notches over it,
# checks that the page moved up by what three notches make, and ends the
# program. Photographs of the screen go to OUTPUT_DIR.
#   smoke.sh PROGRAM OUTPUT_DIR [LAUNCHER]
# LAUNCHER runs the program (wine, for the Windows build).
set -euo pipefail
shopt -s inherit_errexit
program=$1
out=$2
launcher=${3:-}
mkdir -p "$out"

for tool in Xvfb xauth xdotool import convert compare; do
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
# The program keeps its settings in a folder of this run, never the user's.
export XDG_CONFIG_HOME="$work/config"

unset QT_QPA_PLATFORM
$launcher "$program" &
program_pid=$!

window=$(quorvane_wait_for_window Quorvane)
[ -n "$window" ] || { echo "FAIL: no window titled Quorvane appeared"; exit 1; }
geometry=$(xdotool getwindowgeometry --shell "$window")
eval "$geometry"
# The client area is 564 x 468 pixels at the bottom of the window, under
# the menu bar and inside the frame, which is as wide on every side (Wine
# draws one; on Linux there is none). A page shows in a viewport 437 x 405
# pixels large at (102, 14) in it, beside its scroll bar.
frame=$(((WIDTH - 564) / 2))
client_x=$((X + frame))
client_y=$((Y + HEIGHT - frame - 468))
view_x=$((client_x + 102))
view_y=$((client_y + 14))
view_width=437
view_height=405

# How many pixels differ between two photographs.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# What a photograph shows at a point of the client area, as srgb(r,g,b).
colour_at() { convert "$1" -format "%[pixel:p{$((client_x + $2)),$((client_y + $3))}]" info:; }

# How many colours the client area shows.
client_colours() { convert "$1" -crop "564x468+$client_x+$client_y" +repage -format %k info:; }

# Photographs the screen into FILE until the photograph passes CONDITION
# (a command given the file) and the screen has stopped changing, two
# photographs in a row alike; fails after 15 seconds with WHAT.
#   shoot_when FILE WHAT CONDITION...
shoot_when() {
    local file=$1 what=$2
    shift 2
    import -window root "$work/previous.png"
    for _ in $(seq 60); do
        sleep 0.25
        import -window root "$file"
        if [ "$(differing "$work/previous.png" "$file")" = 0 ] && "$@" "$file"; then
            return 0
        fi
        cp "$file" "$work/previous.png"
    done
    echo "FAIL: $what"
    exit 1
}

# The start screen: icon and coloured captions on black.
start_screen() { [ "$(client_colours "$1")" -gt 16 ]; }
# An open page: the page's grey beside its pictures and texts.
page_open() { [ "$(colour_at "$1" 117 214)" = "srgb(64,64,64)" ]; }

# How many pixels of the page differ between BEFORE and AFTER once AFTER's
# view is moved SHIFT pixels down: none when the page moved up by SHIFT.
differing_after_shift() {
    local rows=$((view_height - $3))
    convert "$1" -crop "${view_width}x$rows+$view_x+$((view_y + $3))" +repage "$work/before.png"
    convert "$2" -crop "${view_width}x$rows+$view_x+$view_y" +repage "$work/after.png"
    differing "$work/before.png" "$work/after.png"
}

# How far the page moved up between BEFORE and AFTER, in pixels: the
# smallest shift at which every row of AFTER's view has the mean colour of
# the row that far down in BEFORE's, and the pixels agree; or "none".
page_shift() {
    local moved
    moved=$(for file in "$1" "$2"; do
        convert "$file" -crop "${view_width}x$view_height+$view_x+$view_y" +repage \
            -scale "1x$view_height!" -depth 16 txt:- | awk 'NR > 1 { print $3 }'
    done | awk -v rows="$view_height" '
        NR <= rows { before[NR - 1] = $0; next }
        { after[NR - rows - 1] = $0 }
        END {
            for (shift = 0; shift < rows; ++shift) {
                same = 1
                for (i = 0; i + shift < rows && same; ++i)
                    same = before[i + shift] == after[i]
                if (same) { print shift; exit }
            }
            print "none"
        }')
    if [ "$moved" != none ] && [ "$(differing_after_shift "$1" "$2" "$moved")" != 0 ]; then
        moved=none
    fi
    echo "$moved"
}

# Three notches of the wheel: each moves the scroll bar by three small
# changes of 50 (three lines a notch, the desktop's default), and each unit
# of the weapons page's bar is 8 twips, so the page goes up
# 3 x 3 x 50 x 8 = 3600 twips, 240 pixels.
expected_shift=240
scrolled_page() { [ "$(differing_after_shift "$out/weapons.png" "$1" "$expected_shift")" = 0 ]; }

shoot_when "$out/start.png" "the start screen did not show" start_screen

xdotool mousemove $((client_x + 51)) $((client_y + 74)) click 1 # "Оружие"
shoot_when "$out/weapons.png" "the weapons page did not open" page_open

xdotool mousemove $((client_x + 300)) $((client_y + 250)) click 5 click 5 click 5
if ! (shoot_when "$out/weapons-scrolled.png" "" scrolled_page >/dev/null); then
    moved=$(page_shift "$out/weapons.png" "$out/weapons-scrolled.png")
    [ "$moved" = none ] && moved="no shift that matches" || moved="$moved pixels"
    echo "FAIL: three notches of the wheel should move the page up $expected_shift pixels;" \
        "it moved up by $moved"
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
