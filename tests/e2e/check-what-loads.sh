#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program and reads which of Qt's plugins it has loaded once its
# window is on the screen: its platform and what that platform needs, and no
# image-format plugin, since the program shows no image file.
#   x11: in a real X11 window, with the input context, taking the whole test
#        with clicks on the question buttons and the keys 1-4 and Return;
#   wayland: under a headless weston, with the xdg-shell integration and the
#        window decorations.
# Usage: check-what-loads.sh x11|wayland PROGRAM
set -u
platform=$1 program=$2
source "$(dirname "$0")/../../scripts/x11-session.sh"

loaded() {
    grep -q -- "$2" "/proc/$1/maps"
}

expect_loaded() {
    wait_for 20 loaded "$1" "$2" || fail "$3 ($2) was not loaded"
}

expect_no_image_plugins() {
    if grep -q /imageformats/ "/proc/$1/maps"; then
        grep -o '/[^ ]*/imageformats/[^ ]*' "/proc/$1/maps" | sort -u >&2
        fail "image-format plugins were loaded"
    fi
}

case $platform in
x11)
    start_x11_session || fail "no X11 session"
    start_program "$program"
    form1=$(window_titled "$question_window_title") || fail "the question window did not appear"
    expect_loaded "$program_pid" /platforms/libqxcb.so "the X11 platform"
    expect_loaded "$program_pid" /platforminputcontexts/ "the input context"
    # Painted, the window has loaded whatever it draws with.
    settled_picture "$form1" "$x11_session_dir/question-window.png" 10 || fail "the question window was never drawn"
    expect_no_image_plugins "$program_pid"

    xdotool windowactivate --sync "$form1" >/dev/null 2>&1 || xdotool windowfocus --sync "$form1"
    # Right or wrong does not matter here, only that the keys reach the end.
    for n in $(seq 1 12); do
        click_question_button "$form1" "$n"
        xdotool key 1 Return
    done
    window_titled "$result_window_title" 30 >/dev/null || fail "the keys did not take the test to its end"
    expect_no_image_plugins "$program_pid"
    ;;
wayland)
    export XDG_RUNTIME_DIR="$x11_session_dir/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    weston --backend=headless-backend.so --socket=wayland-quiz --width=1280 --height=1024 --idle-time=0 \
        >"$x11_session_dir/weston.log" 2>&1 &
    x11_session_pids+=($!)
    wait_for 20 test -S "$XDG_RUNTIME_DIR/wayland-quiz" || { cat "$x11_session_dir/weston.log" >&2; fail "weston did not start"; }
    WAYLAND_DEBUG=client WAYLAND_DISPLAY=wayland-quiz QT_QPA_PLATFORM=wayland "$program" \
        2>"$x11_session_dir/program.log" &
    pid=$!
    x11_session_pids=("$pid" "${x11_session_pids[@]}")
    expect_loaded "$pid" /platforms/libqwayland "the Wayland platform"
    expect_loaded "$pid" /wayland-shell-integration/libxdg-shell.so "the xdg-shell integration"
    expect_loaded "$pid" /wayland-decoration-client/ "the window decorations"
    # The program's requests to the compositor, which WAYLAND_DEBUG lists
    # (its objects as name@id, or name#id from libwayland 1.23 on), show it
    # hand over a painted window.
    wait_for 10 grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer[@#]' "$x11_session_dir/program.log" ||
        fail "the program handed the compositor no painted window"
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
    expect_no_image_plugins "$pid"
    ;;
*)
    fail "unknown platform $platform"
    ;;
esac
echo "PASS: $platform platform loaded what it needs and no image-format plugin"
