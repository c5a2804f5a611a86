#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program in a real X11 window, takes all twelve questions with the
# mouse and sees the result window open; asked to fill the screen or to be
# maximised, each window stays as it is. Closes the result window and brings
# it back with Ok;
# minimises it and brings it back with Ok and with Return; then closes the
# question window and expects the program to end with exit code 0. Both
# windows carry the program's icon, and each window's frame must lie inside
# the screen, and on a screen of 1280x1024 at the normal scale exactly where
# it was laid out. The screen is set as scripts/x11-session.sh says
# (X11_SCREEN, X11_DPI, QT_SCALE_FACTOR).
#
# With NO_WINDOW_MANAGER=1 the session has none, as a kiosk's: Escape closes
# the result window, nothing can minimise it, and the program is stopped at
# the end, since nothing can close its window as a user does.
# Usage: take-the-whole-test.sh PROGRAM, or a command that runs it, such as
# valgrind with its options followed by the program.
set -u
source "$(dirname "$0")/../../scripts/x11-session.sh"

window_manager=1
[ "${NO_WINDOW_MANAGER:-0}" = 1 ] && window_manager=0
if ((window_manager)); then
    start_x11_session || fail "no X11 session"
else
    start_x11_session --no-window-manager || fail "no X11 session"
fi
read -r screen_width screen_height < <(screen_size)
designed_screen=0
[ "$screen_width $screen_height" = "1280 1024" ] && [ "$(layout_scale)" = 1 ] && designed_screen=1

# The window's frame lies inside the screen, and where the screen is the one
# the windows were laid out for, at its designed place.
frame_inside_screen() {
    local x y width height
    read -r x y width height < <(frame_of "$1") &&
        ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height))
}
# The window is placed once it is framed and painted, which on a busy
# machine may take a while: the frame is awaited where it should be, then
# checked.
frame_in_place() {
    local x y
    frame_inside_screen "$1" && read -r x y _ < <(frame_of "$1") && { ((!designed_screen)) || [ "$x,$y" = "$2" ]; }
}
expect_whole_on_screen() {
    local x y width height
    wait_for 10 frame_of "$1" || fail "$2 has no frame"
    wait_for 10 frame_in_place "$1" "$3"
    read -r x y width height < <(frame_of "$1")
    ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height)) ||
        fail "$2's frame at $x,$y ${width}x$height sticks out of the ${screen_width}x$screen_height screen"
    if ((designed_screen)) && [ "$x,$y" != "$3" ]; then
        fail "$2's frame is at $x,$y instead of $3"
    fi
}

# A window carries the program's icon at each size the program has of it, as
# window lists and Alt+Tab show it: in pixels of the screen, so times the
# scale, but no larger than the largest the program has.
icon_sizes=$(for icon in "$(dirname "$0")"/../../desktop/icons/*.png; do
    identify -format '%w\n' "$icon"
done | sort -n | awk -v s="$(layout_scale)" '{ size[NR] = $1 }
    END { for (i = 1; i <= NR; i++) { n = int(size[i] * s + 0.5); if (n > size[NR]) n = size[NR]; print n " x " n } }')
icon_sizes_of() {
    xprop -id "$1" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]* x [0-9]*\)).*/\1/p' | sort -n
}
carries_the_icon() {
    [ "$(icon_sizes_of "$1")" = "$icon_sizes" ]
}
# The program reads its icon once the question window is on the screen.
expect_icon() {
    wait_for 10 carries_the_icon "$1" ||
        fail "$2 carries icons of sizes '$(icon_sizes_of "$1" | paste -sd,)', not '$(paste -sd, <<<"$icon_sizes")'"
}

# A window manager's shortcut can ask any window to fill the screen or to be
# maximised, whatever buttons it has: the window stays as it was, framed, at
# its size and place. Openbox makes a window of fixed size full screen, and
# the program turns it back; it never maximises one, so there the window
# stays as it was by the window manager's doing alone, and the states the
# window went through (xprop's record of them) tell which of the two it was.
fills_nothing() {
    ! xprop -id "$1" _NET_WM_STATE | grep -q -E '_NET_WM_STATE_(FULLSCREEN|MAXIMIZED)' &&
        [ "$(frame_of "$1")" = "$2" ]
}
# What xprop records of a window's properties from the moment it listens:
# it prints them all before it starts to, so a mark set on the window, once
# it shows in the record, tells that it does.
follow_properties() {
    spy_mark="$RANDOM$RANDOM"
    xprop -spy -id "$1" >"$2" &
    spy=$!
    wait_for 10 bash -c "xprop -id $1 -f _PASCAL_QUIZ_MARK 8s -set _PASCAL_QUIZ_MARK $spy_mark &&
        grep -q '^_PASCAL_QUIZ_MARK.*\"$spy_mark\"' '$2'"
}
# Whether the window went through the state after the mark: xprop reads the
# property when it learns of a change, by which time the program may have
# turned it back already, so two changes tell it too.
went_through() {
    sed -n "/^_PASCAL_QUIZ_MARK.*\"$spy_mark\"/,\$p" "$2" | grep '^_NET_WM_STATE' |
        awk -v state="_NET_WM_STATE_$1" 'index($0, state) { seen = 1 } END { exit !(seen || NR >= 2) }'
}
# Whether a window's frame stays where it is for a moment, longer where the
# program runs slowly.
is_still() {
    local before
    before=$(frame_of "$1") && sleep "$(awk -v p="${X11_SESSION_PATIENCE:-1}" 'BEGIN { print 0.2 * p }')" &&
        [ "$(frame_of "$1")" = "$before" ]
}
# The frame is taken once it has settled: on a screen where the window does
# not fit at its laid-out place, the program places it inside the screen
# once more when the window manager has framed it, which on a busy machine
# comes well after the frame is first seen.
expect_to_stay_as_it_is() {
    local before request state applies spy spy_mark states="$x11_session_dir/states" openbox=0
    [ "${X11_WINDOW_MANAGER:-openbox}" = openbox ] && openbox=1
    wait_for 10 is_still "$1" || fail "$2 kept moving"
    before=$(frame_of "$1")
    for request in fullscreen:FULLSCREEN:$openbox maximized_vert,maximized_horz:MAXIMIZED:0; do
        IFS=: read -r request state applies <<<"$request"
        follow_properties "$1" "$states" || fail "xprop does not follow $2's properties"
        wmctrl -i -r "$1" -b "add,$request"
        if ((applies)); then
            wait_for 10 went_through "$state" "$states" ||
                fail "the window manager never put $2 in the state $state: nothing was turned back"
        else
            # A request refused leaves no sign: the window manager is given
            # a moment in which one that obeys would have acted.
            sleep 0.5
        fi
        wait_for 10 fills_nothing "$1" "$before" ||
            fail "$2, asked for $request, is $(xprop -id "$1" _NET_WM_STATE) at $(frame_of "$1") instead of at $before"
        kill "$spy"
        wait "$spy" 2>/dev/null
    done
}

question_place=$(window_place UTest) result_place=$(window_place Unit2)
start_program "$@"
pid=$program_pid
form1=$(window_titled "$question_window_title") || fail "the question window did not appear"
expect_icon "$form1" "the question window"
expect_whole_on_screen "$form1" "the question window" "$question_place"
((window_manager)) && expect_to_stay_as_it_is "$form1" "the question window"
wait_for 5 no_shown_window "$result_window_title" || fail "the result window is open before the test"

for n in $(seq 1 12); do
    answer_question "$form1" "$n" "${whole_test_answers[$n - 1]}"
done
form2=$(window_titled "$result_window_title" 30) || fail "the result window did not open after question 12"
expect_icon "$form2" "the result window"
expect_whole_on_screen "$form2" "the result window" "$result_place"

# Closing the result window only hides it; Ok brings it back.
if ((window_manager)); then
    wmctrl -i -c "$form2"
else
    xdotool windowfocus --sync "$form2" key Escape
fi
wait_for 30 no_shown_window "$result_window_title" || fail "the result window stayed open"
kill -0 "$pid" 2>/dev/null || fail "closing the result window ended the program"
click_ok "$form1"
form2=$(window_titled "$result_window_title" 30) || fail "Ok did not bring the result window back"
expect_whole_on_screen "$form2" "the result window, shown again," "$result_place"

if ((!window_manager)); then
    kill "$pid"
    wait "$pid" 2>/dev/null
    echo "PASS: took twelve questions with no window manager, saw the result, hid it and brought it back"
    exit 0
fi

# A minimised result window comes back too, shown and in front, with Ok and
# with Return.
is_hidden() { ! is_viewable "$1"; }
# Openbox animates a window coming back from its icon.
# Openbox hides the window itself at once, then shrinks its frame towards
# the corner for a moment, over whatever lies there, Ok too: a click in that
# moment lands on the frame.
frame_window() {
    xwininfo -tree -id "$1" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p'
}
for bring_back in "click_ok $form1" "xdotool windowactivate --sync $form1 key Return"; do
    xdotool windowminimize --sync "$form2"
    wait_for 30 is_hidden "$form2" || fail "the result window was not minimised"
    wait_for 30 is_hidden "$(frame_window "$form2")" || fail "the result window's frame stayed on the screen"
    $bring_back
    wait_for 30 is_viewable "$form2" || fail "$bring_back did not bring the minimised result window back"
    wait_for 10 is_active "$form2" ||
        fail "$bring_back brought the minimised result window back, but not in front"
    wait_for 10 is_still "$form2" || fail "the result window kept moving"
    expect_whole_on_screen "$form2" "the result window, shown again after minimising," "$result_place"
done

# Last, for openbox's full-screen toggle can leave Qt with the frame's
# margins of the full-screen window, so that the window, shown again later,
# opens a frame's width away from where it was.
expect_to_stay_as_it_is "$form2" "the result window"

close_program "$form1"
status=$?
[ "$status" -eq 0 ] || fail "the program, its window closed, ended with exit code $status"
echo "PASS: took twelve questions, saw the result, hid, minimised and brought it back, closed with exit code 0"
