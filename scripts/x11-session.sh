# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the program in a real X11 window: a private Xvfb display with a
# window manager, and mouse clicks at the question window's coordinates.
# Source it, then call start_x11_session; everything stops when the shell exits.

# Window titles are Russian: xdotool matches them only in a UTF-8 locale, and
# a bare machine or CI may have none set.
export LC_ALL=C.UTF-8

x11_session_dir=$(mktemp -d)
x11_session_pids=()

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
    kill "${x11_session_pids[@]}" 2>/dev/null
    wait "${x11_session_pids[@]}" 2>/dev/null
    rm -rf "$x11_session_dir"
}

# Starts Xvfb and, unless --no-window-manager is given, openbox.
start_x11_session() {
    trap stop_x11_session EXIT
    local scale=${QT_SCALE_FACTOR:-1}
    Xvfb -displayfd 3 -screen 0 $((1280 * scale))x$((1024 * scale))x24 -nolisten tcp \
        3>"$x11_session_dir/display" 2>"$x11_session_dir/xvfb.log" &
    x11_session_pids+=($!)
    wait_for 20 test -s "$x11_session_dir/display" || { cat "$x11_session_dir/xvfb.log" >&2; return 1; }
    export DISPLAY=":$(cat "$x11_session_dir/display")"
    export XDG_RUNTIME_DIR="$x11_session_dir/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"

    [ "${1:-}" = "--no-window-manager" ] && return 0
    # The window manager is what closes a window the way a user does.
    openbox --sm-disable >"$x11_session_dir/openbox.log" 2>&1 &
    x11_session_pids+=($!)
    wait_for 20 wmctrl -m || { cat "$x11_session_dir/openbox.log" >&2; return 1; }
}

# Starts a command (the program, or valgrind running it) on the session's
# display in the background, as program_pid; it is stopped first at the end.
start_program() {
    QT_QPA_PLATFORM=xcb "$@" &
    program_pid=$!
    x11_session_pids=("$program_pid" "${x11_session_pids[@]}")
}

# The id of the shown window with exactly this title, once it is mapped.
window_titled() {
    wait_for "${2:-60}" xdotool search --onlyvisible --name "^$1\$" || return 1
    xdotool search --onlyvisible --name "^$1\$" | head -n 1
}

# Clicks at a point of a window's client area, given in the layout's pixels;
# a whole-number QT_SCALE_FACTOR scales it as it scales the window. The
# pointer leaves for the screen's corner first: a synchronous move to where it
# already is would wait for a motion that never comes.
click_at() {
    local scale=${QT_SCALE_FACTOR:-1}
    xdotool mousemove 0 0 mousemove --sync --window "$1" $(($2 * scale)) $(($3 * scale)) click 1
}

# Centres of the question window's controls, from its layout: the group box
# "Вопрос" at (4, 1) holds "Вопросы" at (8, 264) and "Варианты" at (8, 184).
question_button_lefts=(64 90 114 138 162 186 210 234 258 282 306 330)
variant_lefts=(18 98 178 260)

click_question_button() {
    click_at "$1" $((4 + 8 + ${question_button_lefts[$2 - 1]} + 13)) $((1 + 264 + 16 + 12))
}

# On its indicator, which is where a caption-less variant can be clicked.
click_variant() {
    click_at "$1" $((4 + 8 + ${variant_lefts[$2 - 1]} + 7)) $((1 + 184 + 24 + 8))
}

click_ok() {
    click_at "$1" $((4 + 8 + 344 + 11 + 35)) $((1 + 184 + 9 + 13 + 11))
}

# Shows question n, chooses variant k and clicks Ok.
answer_question() {
    click_question_button "$1" "$2"
    click_variant "$1" "$3"
    click_ok "$1"
}
