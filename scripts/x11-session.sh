# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the program in a real X11 window: a private Xvfb display with a
# window manager, and mouse clicks at the question window's coordinates.
# Source it, then call start_x11_session; everything stops, and the session's
# files are removed, when the shell exits.

# Window titles are Russian: xdotool matches them only in a UTF-8 locale, and
# a bare machine or CI may have none set.
export LC_ALL=C.UTF-8

x11_session_dir=$(mktemp -d)
# What the session's programs put in a temporary folder (lintian's caches,
# say) goes with the session's own files.
export TMPDIR="$x11_session_dir/tmp"
mkdir "$TMPDIR"
# So does what they keep in a home (window managers' settings in dconf or
# their own files, caches of fonts): the user's own desktop is left as it
# was, and each session starts from the defaults.
export HOME="$x11_session_dir/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share" \
    XDG_STATE_HOME="$HOME/.local/state"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"
x11_session_pids=()
x11_session_leftovers=()
x11_session_window_manager=0

# Ends a test that failed: the message, after what the test runs under
# (test_subject, where the script sets one), and then the program's output,
# where the script keeps it in the session's program.log. A long one, such
# as a Wayland protocol trace, is cut to its last lines, where the failure
# is, and the lines before them that name an error.
fail() {
    local log="$x11_session_dir/program.log" shown=60 lines
    echo "FAIL${test_subject:+ ($test_subject)}: $*" >&2
    if [ -s "$log" ]; then
        lines=$(wc -l <"$log")
        if ((lines > shown)); then
            echo "program: (of its $lines lines of output, those before the last $shown that name an error, then those $shown)" >&2
            head -n "$((lines - shown))" "$log" | grep -i -n 'error' | head -n 10 | sed 's/^/program: /' >&2
        fi
        tail -n "$shown" "$log" | sed 's/^/program: /' >&2
    fi
    exit 1
}

# Runs a command until it succeeds, for at most the given seconds, times
# X11_SESSION_PATIENCE for a program that runs slowly (under valgrind, say).
wait_for() {
    local deadline=$((SECONDS + $1 * ${X11_SESSION_PATIENCE:-1}))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

stop_x11_session() {
    kill "${x11_session_pids[@]}" 2>/dev/null || true
    wait "${x11_session_pids[@]}" 2>/dev/null || true
    rm -rf "$x11_session_dir" "${x11_session_leftovers[@]}"
}
trap stop_x11_session EXIT

# Removes the given files or folders too when the session stops: a script that
# sources this one leaves its own clean-up to it, since a shell keeps one exit
# trap.
remove_at_exit() {
    x11_session_leftovers+=("$@")
}

# Starts Xvfb, a session bus and, unless --no-window-manager is given,
# openbox. The screen is X11_SCREEN (WIDTHxHEIGHT) in device pixels, or else
# 1280x1024 times QT_SCALE_FACTOR; X11_DPI, if set, is the desktop's Xft.dpi, as a desktop
# set to 125 % gives Qt (120). -noreset keeps that setting on the root window
# while no client is connected.
start_x11_session() {
    local screen=${X11_SCREEN:-$(awk -v s="${QT_SCALE_FACTOR:-1}" 'BEGIN { printf "%dx%d", 1280 * s, 1024 * s }')}
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset \
        3>"$x11_session_dir/display" 2>"$x11_session_dir/xvfb.log" &
    x11_session_pids+=($!)
    wait_for 20 test -s "$x11_session_dir/display" || { cat "$x11_session_dir/xvfb.log" >&2; return 1; }
    export DISPLAY=":$(cat "$x11_session_dir/display")"
    # Xvfb names its display before it has to take connections.
    wait_for 20 xdpyinfo || { cat "$x11_session_dir/xvfb.log" >&2; return 1; }
    export XDG_RUNTIME_DIR="$x11_session_dir/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # A session bus of its own, as a desktop session has: Qt looks for one
    # at start-up, and a screen reader reads the program over it.
    dbus-daemon --session --address="unix:dir=$x11_session_dir" --fork --nosyslog --print-address=4 --print-pid=5 \
        4>"$x11_session_dir/bus" 5>"$x11_session_dir/bus-pid" || return 1
    DBUS_SESSION_BUS_ADDRESS=$(cat "$x11_session_dir/bus")
    export DBUS_SESSION_BUS_ADDRESS
    x11_session_pids+=("$(cat "$x11_session_dir/bus-pid")")
    if [ -n "${X11_DPI:-}" ]; then
        xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$X11_DPI"
    fi

    [ "${1:-}" = "--no-window-manager" ] && return 0
    x11_session_window_manager=1
    # The window manager is what closes a window the way a user does:
    # X11_WINDOW_MANAGER, openbox unless set, with no compositing, which
    # Xvfb would only slow.
    local manager=${X11_WINDOW_MANAGER:-openbox} command
    case $manager in
    openbox)
        # Its title bars in a font named, not whichever "sans" the machine
        # happens to have: the docs' pictures hold their height.
        sed 's|<name>sans</name>|<name>DejaVu Sans</name>|' /etc/xdg/openbox/rc.xml >"$x11_session_dir/openbox.xml"
        command=(openbox --sm-disable --config-file "$x11_session_dir/openbox.xml")
        ;;
    xfwm4) command=(xfwm4 --compositor=off --sm-client-disable) ;;
    marco | metacity) command=("$manager" --no-composite --sm-disable) ;;
    *) echo "unknown window manager $manager" >&2; return 1 ;;
    esac
    "${command[@]}" >"$x11_session_dir/window-manager.log" 2>&1 &
    x11_session_pids+=($!)
    wait_for 20 wmctrl -m || { cat "$x11_session_dir/window-manager.log" >&2; return 1; }
}

# Starts the session's accessibility bus, on which a screen reader reads
# the program, and Firefox and WebKit their pages, over AT-SPI.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    x11_session_pids+=($!)
}

# Starts a command (the program, or valgrind running it) on the session's
# display in the background, as program_pid; it is stopped first at the end.
start_program() {
    QT_QPA_PLATFORM=xcb "$@" &
    program_pid=$!
    x11_session_pids=("$program_pid" "${x11_session_pids[@]}")
}

# Closes the program's window as a user does, through the window manager,
# and returns the program's exit code once it has ended, or 124 if it keeps
# running.
close_program() {
    wmctrl -i -c "$1"
    wait_for 30 bash -c "! kill -0 $program_pid" || return 124
    wait "$program_pid"
}

# The ids of the mapped windows with exactly this title, one a line. Fails
# when xdotool gave up on the search, as it does when a window goes while it
# walks the tree: then the list tells nothing.
shown_windows() {
    local errors="$x11_session_dir/search-errors.$BASHPID"
    xdotool search --onlyvisible --name "^$1\$" 2>"$errors"
    [ ! -s "$errors" ]
}

shown_window_count() {
    local ids
    ids=$(shown_windows "$1") || return 1
    if [ -n "$ids" ]; then wc -l <<<"$ids"; else echo 0; fi
}

no_shown_window() {
    [ "$(shown_window_count "$1")" = 0 ]
}

# Sets shown_window to the first shown window with exactly this title.
find_shown_window() {
    local ids
    ids=$(shown_windows "$1") || return 1
    shown_window=${ids%%$'\n'*}
    [ -n "$shown_window" ]
}

# The id of the shown window with exactly this title, once it is mapped.
window_titled() {
    wait_for "${2:-60}" find_shown_window "$1" || return 1
    echo "$shown_window"
}

# Whether the keyboard goes to this window. With no window manager the
# program gives it to its window itself, a moment after the window is
# mapped: keys typed before then go nowhere.
has_the_keyboard() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Whether the window manager has made this window the active one.
is_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# A window's frame on the screen, as the window manager drew it: x y width
# height in device pixels. Fails while the window is not framed. With no
# window manager a window is its own frame.
frame_of() {
    local x y width height left=0 right=0 top=0 bottom=0
    read -r x y width height < <(xwininfo -id "$1" |
        awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
             /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')
    if ((x11_session_window_manager)); then
        read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp')
    fi
    [ -n "$x" ] && [ -n "$bottom" ] || return 1
    echo $((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))
}

# Whether a window is mapped and seen, neither hidden nor minimised.
is_viewable() {
    xwininfo -id "$1" | grep -q 'Map State: IsViewable'
}

# Saves a window's picture into FILE once two pictures taken a tenth of a
# second apart are the same and not of one colour: the window is painted
# and done painting. Fails where it has not settled within the seconds given
# (times X11_SESSION_PATIENCE). Options after those are import's, such as
# -frame for the window with its frame, or -crop for a part of the root.
# Usage: settled_picture WINDOW FILE SECONDS [IMPORT-OPTION...]
settled_picture() {
    local deadline=$((SECONDS + $3 * ${X11_SESSION_PATIENCE:-1})) before="" now
    while ((SECONDS < deadline)); do
        import "${@:4}" -window "$1" "$2" 2>/dev/null || return 1
        now=$(identify -format '%# %k' "$2") || return 1
        [ "$now" = "$before" ] && [ "${now#* }" -gt 1 ] && return 0
        before=$now
        sleep 0.1
    done
    return 1
}

# The screen's size in device pixels: width height.
screen_size() {
    xwininfo -root | awk '/Width:/ {w = $NF} /Height:/ {h = $NF} END {print w, h}'
}

# How many device pixels a pixel of the layout takes: QT_SCALE_FACTOR times
# the desktop's Xft.dpi over 96.
layout_scale() {
    awk -v s="${QT_SCALE_FACTOR:-1}" -v d="${X11_DPI:-96}" 'BEGIN { print s * d / 96 }'
}

# Clicks at a point of a window's client area, given in the layout's pixels,
# scaled as the window is. The pointer leaves for the screen's corner first:
# a synchronous move to where it already is would wait for a motion that
# never comes.
click_at() {
    local x y
    read -r x y < <(awk -v s="$(layout_scale)" -v x="$2" -v y="$3" 'BEGIN { printf "%d %d\n", x * s + 0.5, y * s + 0.5 }')
    xdotool mousemove 0 0 mousemove --sync --window "$1" "$x" "$y" click 1
}

source "$(dirname "${BASH_SOURCE[0]}")/form-layout.sh"

click_control() {
    local x y
    read -r x y < <(control_centre "$2") || return 1
    click_at "$1" "$x" "$y"
}

click_question_button() {
    click_control "$1" "SpeedButton$2"
}

# Anywhere in a variant's box chooses it, caption or not: at its centre.
click_variant() {
    click_control "$1" "RB$2"
}

click_ok() {
    click_control "$1" SpeedButton16
}

# The windows' titles, the answers that the whole-test runs give, question
# by question, and the ones that the screenshots show, as the tests' exam
# gives them.
x11_session_exam="$(dirname "${BASH_SOURCE[0]}")/../tests/exam.txt"
question_window_title=$(sed -n 's/^title question-window |\(.*\)|$/\1/p' "$x11_session_exam")
result_window_title=$(sed -n 's/^title result-window |\(.*\)|$/\1/p' "$x11_session_exam")
read -r -a whole_test_answers < <(sed -n 's/^answers whole-test //p' "$x11_session_exam")
read -r -a screenshot_answers < <(sed -n 's/^answers screenshots //p' "$x11_session_exam")

# Shows question n, chooses variant k and clicks Ok.
answer_question() {
    click_question_button "$1" "$2"
    click_variant "$1" "$3"
    click_ok "$1"
}

# Takes questions 1 to 7 in the question window with the screenshots'
# answers, calling SHOOT WINDOW STATE in each state that the screenshots
# show: question-window-start, question-window-question-7 (its variant
# chosen) and question-window-after-ok.
# Usage: answer_up_to_question_7 SHOOT WINDOW
answer_up_to_question_7() {
    local n
    "$1" "$2" question-window-start
    for n in $(seq 1 6); do
        answer_question "$2" "$n" "${screenshot_answers[$n - 1]}"
    done
    click_question_button "$2" 7
    click_variant "$2" "${screenshot_answers[6]}"
    "$1" "$2" question-window-question-7
    click_ok "$2"
    "$1" "$2" question-window-after-ok
}

# Opens question n and chooses variant k with the keys, in whichever window
# has the keyboard. The list has the focus first; once a question is
# checked, its button is locked and the focus moves on to the variants, from
# where the next question's button is one Shift+Tab back.
choose_by_keys() {
    if (($1 == 1)); then
        xdotool key Tab
    else
        xdotool key shift+Tab
    fi
    xdotool key space "$2"
}
