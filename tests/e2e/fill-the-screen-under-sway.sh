#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the whole test by keys under sway, the tiling Wayland compositor, on
# Qt's Wayland platform, then makes each window fill the screen as sway's
# full-screen shortcut does. Each window must come back to its size at once,
# the program go on, and neither window be marked urgent: sway marks a window
# so when it is asked to activate it while another one has the keyboard.
# Then Escape and Return put the result window away and bring it back.
# sway runs as a window on a private Xvfb display, so that xdotool can give
# it a keyboard. It refuses to run as root: a test run as root runs it as
# nobody, and the program, as root, reaches its socket all the same.
# Usage: fill-the-screen-under-sway.sh PROGRAM
set -u
program=$1
source "$(dirname "$0")/../../scripts/x11-session.sh"

test_subject=sway

start_x11_session --no-window-manager || fail "no X11 session"
# Outside the session's own folder, which only this user may enter.
sway_dir=$(mktemp -d -p /tmp pascal-quiz-sway.XXXXXX)
remove_at_exit "$sway_dir"
printf 'output * bg #333333 solid_color\n' >"$sway_dir/config"
as_sway_user=()
if [ "$(id -u)" = 0 ]; then
    chown -R 65534:65534 "$sway_dir"
    as_sway_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
chmod 700 "$sway_dir"
"${as_sway_user[@]}" env HOME="$sway_dir" XDG_RUNTIME_DIR="$sway_dir" WLR_BACKENDS=x11 WLR_RENDERER=pixman \
    WLR_X11_OUTPUTS=1 sway --config "$sway_dir/config" >"$x11_session_dir/compositor.log" 2>&1 &
x11_session_pids+=($!)
socket_named() { find "$sway_dir" -maxdepth 1 -name "$1" -type s | head -n 1 | grep .; }
wait_for 30 socket_named 'wayland-*' || { cat "$x11_session_dir/compositor.log" >&2; fail "sway did not start"; }
wait_for 10 socket_named 'sway-ipc.*' || fail "sway opened no command socket"
SWAYSOCK=$(socket_named 'sway-ipc.*')
export SWAYSOCK

# The program's windows as sway has them: one line for each, its title, its
# size, whether it fills the screen and whether it is urgent.
windows() {
    swaymsg -t get_tree | jq -r --arg question "$question_window_title" --arg result "$result_window_title" \
        '.. | objects | select(.type? == "floating_con" or .type? == "con")
        | select(.name == $question or .name == $result)
        | "\(.name) \(.window_rect.width)x\(.window_rect.height) fullscreen \(.fullscreen_mode) urgent \(.urgent)"'
}
window() { windows | grep "^$1 "; }
has_window() { window "$1" >/dev/null; }

WAYLAND_DISPLAY=$(socket_named 'wayland-*') QT_QPA_PLATFORM=wayland "$program" >"$x11_session_dir/program.log" 2>&1 &
program_pid=$!
x11_session_pids=("$program_pid" "${x11_session_pids[@]}")
wait_for 30 has_window "$question_window_title" || fail "the question window did not appear"
question_window=$(window "$question_window_title")

for n in $(seq 1 12); do
    choose_by_keys "$n" "${whole_test_answers[$n - 1]}"
    xdotool key Return
done
wait_for 30 has_window "$result_window_title" || fail "the keys did not take the test to the result window"
result_window=$(window "$result_window_title")
back_as_it_was() {
    [ "$(window "$question_window_title")" = "$question_window" ] && [ "$(window "$result_window_title")" = "$result_window" ]
}
changed() { ! back_as_it_was; }

for title in "$result_window_title" "$question_window_title"; do
    swaymsg "[title=\"^$title\$\"] fullscreen enable" >/dev/null || fail "sway took no full-screen request"
    wait_for 10 back_as_it_was ||
        fail "$title filled the screen and did not come back as it was: $(windows | tr '\n' ';')"
    # A mark would come a round trip of the program's to sway later, with
    # nothing of the program's to be seen after it: the windows are watched
    # for a second, which such a round trip takes a small part of.
    wait_for 1 changed && fail "after $title filled the screen: $(windows | tr '\n' ';')"
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended when $title filled the screen"
    echo "$title filled the screen and came back: $(windows | tr '\n' ';')"
done

# Escape puts the result window away and the keyboard goes back to the
# question window, where Return brings the result window back.
result_shown() { has_window "$result_window_title"; }
result_gone() { ! has_window "$result_window_title"; }
swaymsg "[title=\"^$result_window_title\$\"] focus" >/dev/null
xdotool key Escape
wait_for 10 result_gone || fail "Escape did not put the result window away"
xdotool key Return
wait_for 10 result_shown || fail "Return in the question window did not bring the result window back"
wait_for 10 back_as_it_was || fail "the result window came back otherwise than it was: $(windows | tr '\n' ';')"
wait_for 1 changed && fail "after the result window came back: $(windows | tr '\n' ';')"
echo "Escape put the result window away and Return brought it back: $(windows | tr '\n' ';')"
echo "PASS (sway): made to fill the screen, each window came back at its size, Return brought the result window back, and none was marked urgent"
