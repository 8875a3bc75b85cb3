#!/usr/bin/env bash
# Starts the built program on a virtual X server, waits for its window,
# opens the weapons page, turns the mouse wheel three notches over it,
# checks that the page moved up by what three notches make, and ends the
# program with its menu's "Выход", which has to end it with status 0.
# Photographs of the screen go to OUTPUT_DIR.
#   smoke.sh [--installed] PROGRAM OUTPUT_DIR [LAUNCHER]
# LAUNCHER runs the program (wine, for the Windows build). With --installed,
# PROGRAM is the program as the system package installs it: before it ends,
# it saves the bind with a key and a weapon picked, and the text file has to
# go into the user's documents folder, made for it, with nothing written
# beside the program. The program runs with a home and settings of its own,
# made here.
set -euo pipefail
shopt -s inherit_errexit
installed=
if [ "${1:-}" = --installed ]; then
    installed=yes
    shift
fi
program=$1
out=$2
launcher=${3:-}
mkdir -p "$out"

for tool in Xvfb xauth xdotool import convert compare ${installed:+dbus-daemon dbus-send iconv}; do
    command -v "$tool" >/dev/null || { echo "missing $tool (script/test installs it)"; exit 1; }
done

source "$(dirname "$0")/../script/xserver"
work=$(mktemp -d)
program_pid=
bus_pids=()
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    local pid
    for pid in "${bus_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    kill "${QUORVANE_XVFB_PID:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
quorvane_start_xvfb "$work" 1024x768x24
# The program keeps its settings in a folder of this run, never the user's.
export XDG_CONFIG_HOME="$work/config"

unset QT_QPA_PLATFORM
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A documents folder of the desktop's naming, not there yet.
documents="$HOME/Документы"
echo "XDG_DOCUMENTS_DIR=\"\$HOME/Документы\"" >"$XDG_CONFIG_HOME/user-dirs.dirs"
# Of a sanitized build, leaks only the program's own.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
beside_before=$(ls -A "$(dirname "$program")")
if [ -n "$installed" ]; then
    # A desktop bus of its own, with the accessibility bus on it, where
    # boxtext.py reads what the program's boxes say.
    dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
    bus_pids+=($!)
    for _ in $(seq 100); do
        [ -s "$work/bus" ] && break
        sleep 0.1
    done
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
    [ -n "$DBUS_SESSION_BUS_ADDRESS" ] || { echo "FAIL: no desktop bus"; exit 1; }
    export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
    bus_pids+=($!)
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.1
    done
fi
$launcher "$program" &
program_pid=$!

window=$(quorvane_wait_for_window Quorvane)
if [ -z "$window" ]; then
    if kill -0 "$program_pid" 2>/dev/null; then
        echo "FAIL: no window titled Quorvane appeared within a minute"
    else
        wait "$program_pid" && status=0 || status=$?
        echo "FAIL: the program ended with status $status before its window appeared"
    fi
    exit 1
fi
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

# The menu "Файл" drops over the top left corner of the client area.
menu_open() {
    local corner="150x60+$client_x+$client_y"
    convert "$out/weapons-scrolled.png" -crop "$corner" +repage "$work/closed.png"
    convert "$1" -crop "$corner" +repage "$work/open.png"
    [ "$(differing "$work/closed.png" "$work/open.png")" != 0 ]
}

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

# Opens the menu "Файл" and takes the item KEYS lead to.
#   menu_item FILE KEYS...
menu_item() {
    local file=$1
    shift
    xdotool mousemove $((client_x + 20)) $((client_y - 8)) click 1
    shoot_when "$out/$file" "the menu did not open" menu_open
    xdotool key "$@"
}

# The box with this exact title, given the keyboard; fails after 20
# seconds with WHAT.
#   focus_box TITLE WHAT
focus_box() {
    local box
    box=$(quorvane_wait_for_window "$1")
    [ -n "$box" ] || { echo "FAIL: $2"; exit 1; }
    xdotool windowfocus --sync "$box"
}

# The text of the box with this exact title, as the accessibility bus
# gives it.
box_text() { /usr/bin/python3 "$(dirname "$0")/boxtext.py" "$1"; }

# Waits until no window has this exact title; fails after 10 seconds
# with WHAT.
#   gone TITLE WHAT
gone() {
    for _ in $(seq 100); do
        [ -z "$(xdotool search --name "^$1\$" 2>/dev/null || true)" ] && return 0
        sleep 0.1
    done
    echo "FAIL: $2"
    exit 1
}

if [ -n "$installed" ]; then
    # The XM1014, the second weapon, whose selector the wheel has left in
    # view, and F8, a key the game leaves free, through "назначить".
    xdotool mousemove $((client_x + 188)) $((client_y + 299)) click 1
    xdotool mousemove $((client_x + 273)) $((client_y + 438)) click 1
    focus_box "Назначение кнопки" "\"назначить\" asked for no key"
    xdotool type F8
    xdotool key Return
    gone "Назначение кнопки" "the key prompt stayed open after F8 and Return"
    shoot_when "$out/key-set.png" "the screen did not settle after the key" true
    for box in $(xdotool search --onlyvisible --name . 2>/dev/null || true); do
        title=$(xdotool getwindowname "$box" 2>/dev/null || true)
        if [ -n "$title" ] && [ "$title" != Quorvane ]; then
            echo "FAIL: F8 brought up the box \"$title\":"
            box_text "$title" || true
            exit 1
        fi
    done

    # "Сохранить в  txt", the second item: straight to the success box,
    # with no error box on the way.
    menu_item save-menu.png Down Down Return
    success=
    for _ in $(seq 600); do
        if [ -n "$(xdotool search --name '^Ошибка$' 2>/dev/null || true)" ]; then
            echo "FAIL: saving brought up an error box:"
            box_text "Ошибка"
            exit 1
        fi
        success=$(xdotool search --name "^Сохранение бинда в txt\$" 2>/dev/null || true)
        [ -n "$success" ] && break
        sleep 0.1
    done
    [ -n "$success" ] || { echo "FAIL: saving brought up no box"; exit 1; }
    xdotool windowfocus --sync "$success"
    import -window root "$out/saved.png"
    said=$(box_text "Сохранение бинда в txt" 2>&1 || true)
    xdotool key Return
    gone "Сохранение бинда в txt" "the success box stayed open after Return"
    expected="Файл txt с биндом сохранен в папке «$documents»."
    if ! grep -qxF "$expected" <<<"$said"; then
        echo "FAIL: the success box should say \"$expected\"; it says:"
        echo "$said"
        exit 1
    fi
    saved="$documents/Бинд покупки выбранного оружия.txt"
    [ -f "$saved" ] || { echo "FAIL: no $saved"; ls -lAR "$HOME"; exit 1; }
    line7=$(iconv -f WINDOWS-1251 -t UTF-8 "$saved" | sed -n 7p)
    if [ "$line7" != $'bind "F8" "buy xm1014;"\r' ] || [ "$(wc -l <"$saved")" -ne 19 ]; then
        echo "FAIL: the saved file is not the bind's 19 lines, its line 7 being" \
            "bind \"F8\" \"buy xm1014;\":"
        iconv -f WINDOWS-1251 -t UTF-8 "$saved" | cat -A
        exit 1
    fi
    if [ "$(ls -A "$(dirname "$program")")" != "$beside_before" ]; then
        echo "FAIL: the program wrote beside itself:"
        diff <(echo "$beside_before") <(ls -A "$(dirname "$program")")
        exit 1
    fi
fi

# "Выход" from the menu "Файл", the last item: the program ends, and well.
menu_item file-menu.png Up Return
for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
    echo "FAIL: the program still runs 10 s after \"Выход\""
    exit 1
fi
status=0
wait "$program_pid" || status=$?
program_pid=
if [ "$status" -ne 0 ]; then
    echo "FAIL: the program ended with status $status"
    exit 1
fi
echo "1 passed, 0 failed"
