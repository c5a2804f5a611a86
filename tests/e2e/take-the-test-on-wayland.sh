#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the whole test on a Wayland desktop: the program on Qt's Wayland
# platform under a real compositor (weston, GNOME's mutter or Plasma's kwin),
# which runs as a window on a private Xvfb display so that xdotool can give it
# a keyboard and a mouse. On the way each window is asked to be maximised:
# from the maximise button of the title bar that Qt draws where the compositor
# draws none (weston, mutter), by mutter's shortcut, or by the compositor
# itself (kwin, through its scripting, which also asks it to fill the screen).
# The program must go on, the window at its size. The test is taken by keys,
# the result window minimised (by its title bar's button, or by the
# compositor's own shortcut) and brought back by Return in the question
# window, closed by Escape; the question window, minimised, is brought back
# by a second start of the program, which ends with exit code 0; and closing
# the question window must end the program with exit code 0. Screenshots of each step are left in
# WAYLAND_SHOTS, if it is set.
# Usage: take-the-test-on-wayland.sh weston|mutter|kwin PROGRAM
set -u
compositor=$1 program=$2
source "$(dirname "$0")/../../scripts/x11-session.sh"

test_subject=$compositor

# The display is larger than the compositor's output, which sits in its top
# left corner, so that the pointer can leave the output between clicks.
X11_SCREEN=1400x1100 start_x11_session --no-window-manager || fail "no X11 session"
socket=wayland-quiz
case $compositor in
weston)
    # No panel: its clock would change the screenshots, and its launcher
    # would start a terminal at a stray click.
    printf '[shell]\npanel-position=none\n' >"$x11_session_dir/weston.ini"
    weston --config="$x11_session_dir/weston.ini" --backend=x11-backend.so --use-pixman --width=1280 --height=1024 \
        --socket=$socket --idle-time=0 >"$x11_session_dir/compositor.log" 2>&1 &
    ;;
mutter)
    MUTTER_DEBUG_DUMMY_MODE_SPECS=1280x1024 mutter --nested --wayland --no-x11 --wayland-display=$socket \
        >"$x11_session_dir/compositor.log" 2>&1 &
    ;;
kwin)
    # Debian's kwin_wayland carries file capabilities, which a session that
    # is not a login's may not use; a copy of it has none.
    cp /usr/bin/kwin_wayland "$x11_session_dir/kwin_wayland"
    "$x11_session_dir/kwin_wayland" --x11-display "$DISPLAY" --width 1280 --height 1024 --socket $socket \
        >"$x11_session_dir/compositor.log" 2>&1 &
    ;;
*)
    fail "unknown compositor"
    ;;
esac
x11_session_pids+=($!)
wait_for 30 test -S "$XDG_RUNTIME_DIR/$socket" || { cat "$x11_session_dir/compositor.log" >&2; fail "the compositor did not start"; }
# The compositor's output is the one window on the display; its keyboard is
# the display's while that window has the focus.
output_window() {
    xwininfo -root -children | awk '/ 1280x1024\+/ { print $1; exit }' | grep .
}
wait_for 30 output_window || fail "the compositor's output did not appear"
output=$(output_window)
wait_for 10 xdotool windowfocus --sync "$output" || fail "the compositor's output did not take the keyboard"

# Screenshots are kept in ImageMagick's own format, which takes no time to
# write: packing mutter's grainy wallpaper into PNG took 3 s a shot on two
# cores.
shot() {
    import -window "$output" -depth 8 "$x11_session_dir/$1.miff"
    [ -n "${WAYLAND_SHOTS:-}" ] && mkdir -p "$WAYLAND_SHOTS" &&
        convert "$x11_session_dir/$1.miff" "$WAYLAND_SHOTS/$compositor-$1.png"
    return 0
}
# How many pixels differ between two screenshots, and the box around them.
pixels_changed() {
    compare -metric AE -fuzz 10% "$x11_session_dir/$1.miff" "$x11_session_dir/$2.miff" null: 2>&1 |
        awk '{ printf "%d\n", $1 }'
}
# The largest patch of changed pixels: a window that came, which leaves out
# the pointer and what changed in another window.
changed_box() {
    convert "$x11_session_dir/$1.miff" "$x11_session_dir/$2.miff" -compose difference -composite \
        -colorspace Gray -threshold 10% \
        -define connected-components:verbose=true -define connected-components:area-threshold=2000 \
        -connected-components 8 null: |
        awk '$NF ~ /\(255(,255,255)?\)/ && $4 > area { area = $4; box = $2 } END { print box }'
}
# Whether the screen has stopped changing since the shot NAME was taken: a
# new shot the same as it. If not, the new one takes its place for the next
# try, so that once wait_for is done NAME shows the screen at rest.
settled() {
    shot "$1-next"
    [ "$(pixels_changed "$1" "$1-next")" = 0 ] && return 0
    mv "$x11_session_dir/$1-next.miff" "$x11_session_dir/$1.miff"
    return 1
}
# A window shown or hidden changes tens of thousands of pixels; a question
# checked or a button lit, a few thousand.
window_pixels=15000

# The pointer waits outside the output between clicks, where the compositor
# draws it nowhere and it lights no button. A compositor takes a click where
# it last saw the pointer, which may be later than X has moved it: the click
# waits until the compositor has told the program that the pointer is over
# its window, which the program's log of the protocol shows (libwayland
# names an object interface@id there, and from 1.23 on interface#id).
park_the_pointer() {
    xdotool mousemove --sync 1390 1090
}
pointer_seen_since_line() {
    tail -n +"$(($1 + 1))" "$x11_session_dir/program.log" | grep -q 'wl_pointer[@#][0-9]*\.\(enter\|motion\)('
}
click_on_screen() {
    local lines
    lines=$(wc -l <"$x11_session_dir/program.log")
    xdotool mousemove --sync "$1" "$2"
    wait_for 10 pointer_seen_since_line "$lines" || fail "the compositor did not tell the program of the pointer at $1,$2"
    xdotool click 1
    park_the_pointer
}

# The desktop, once the compositor has drawn it; kwin's alone is black.
desktop_drawn() {
    shot desktop && { [ "$compositor" = kwin ] || (($(identify -format '%k' "$x11_session_dir/desktop.miff") > 2)); }
}
park_the_pointer
wait_for 30 desktop_drawn || fail "the compositor drew no desktop"
wait_for 10 settled desktop || fail "the desktop kept changing"
# The program's side of the protocol goes into its log, where the token that
# a second start hands over is looked for.
WAYLAND_DEBUG=client WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$program" 2>"$x11_session_dir/program.log" &
pid=$!
x11_session_pids=("$pid" "${x11_session_pids[@]}")
question_window_shown() {
    shot question-window && (($(pixels_changed desktop question-window) > window_pixels))
}
wait_for 30 question_window_shown || fail "the question window did not appear"
wait_for 10 settled question-window || fail "the question window kept changing"
# WIDTHxHEIGHT+X+Y of the question window with its title bar, as drawn.
form1=$(changed_box desktop question-window)
read -r form1_x form1_y < <(sed 's/.*+\([0-9]*\)+\([0-9]*\)$/\1 \2/' <<<"$form1")

# Qt's title bar is 3 pixels of border around the window and 30 above it,
# and has its buttons at its right end: minimise, maximise and close.
title_bar_button() {
    local frame=$1 button=$2 width x y
    read -r width x y < <(sed 's/x[0-9]*+/ /; s/+/ /' <<<"$frame")
    [ "$width" -gt 100 ] || return 1
    case $button in
    minimise) echo $((x + width - 63)) $((y + 15)) ;;
    maximise) echo $((x + width - 40)) $((y + 15)) ;;
    close) echo $((x + width - 17)) $((y + 15)) ;;
    esac
}
# Kwin 5 lists its windows as clients, kwin 6 as windows.
kwin_script() {
    printf '%s\n' 'const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();' \
        "$1" >"$x11_session_dir/script.js"
    gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.loadScript "$x11_session_dir/script.js" "quiz-$RANDOM" >/dev/null &&
        gdbus call --session --dest org.kde.KWin --object-path /Scripting --method org.kde.kwin.Scripting.start >/dev/null
}

# A compositor that finds the program against the protocol ends its
# connection, and Qt the program: what Qt prints of the error tells it at
# once. Weston checks a frame against the size that the window agreed to
# when the frame comes, which may be only at the window's next change: the
# check at the end sees a maximise gone wrong for certain.
keeps_to_the_protocol() {
    ! grep -q -i -e 'protocol error' -e '^xdg_wm_base[@#][0-9]*: error' -e '^wl_display[@#][0-9]*: error' \
        "$x11_session_dir/program.log"
}

# What kwin says of the window with this caption: a script's expression of
# it, printed to the compositor's log under a mark of its own.
kwin_says() {
    local mark="quiz-says-$RANDOM"
    kwin_script "for (const window of windows) if (window.caption == \"$1\") print(\"$mark \" + ($2));"
    wait_for 10 grep -q "$mark " "$x11_session_dir/compositor.log" || return 1
    sed -n "s/.*$mark //p" "$x11_session_dir/compositor.log"
}

# Asks a window, drawn as BOX over the screenshot BASE that lacks it, to be
# maximised: by its title bar's button, by the compositor's shortcut
# (Super+Up, which goes to the window with the keyboard) or by a kwin
# script. The program must go on, the window drawn at its size, as
# asked_box, and shown anew under weston or else left where it was.
ask_to_maximise() {
    local name=$1 caption=$2 box=$3 base=$4 by=$5
    case $by in
    title-bar)
        click_on_screen $(title_bar_button "$box" maximise)
        ;;
    shortcut)
        xdotool key super+Up
        ;;
    script)
        # Kwin maximises no window of fixed size, but makes one full screen:
        # the question window, which is what the program must turn back
        # (the result window takes the same path, and under kwin 6 would
        # then lie in the corner over the question window, where no
        # screenshot tells the two apart).
        local fill=false
        [ "$caption" = "$question_window_title" ] && fill=true
        kwin_script "for (const window of windows) if (window.caption == \"$caption\") {
            window.setMaximize(true, true); window.fullScreen = $fill;
            print(\"quiz: asked to maximise \" + window.caption); }"
        wait_for 10 grep -q "quiz: asked to maximise $caption" "$x11_session_dir/compositor.log" ||
            fail "kwin's script did not reach the $name"
        ;;
    esac
    drawn_at_its_size() {
        shot asked-to-maximise && asked_box=$(changed_box "$base" asked-to-maximise) &&
            [ "${asked_box%%+*}" = "${box%%+*}" ]
    }
    # Where the desktop drops the request, nothing shows when it has: the
    # program is given two seconds in which a desktop that obeys would
    # have ended it.
    sleep 2
    wait_for 20 drawn_at_its_size
    kill -0 "$pid" 2>/dev/null || fail "the program ended when the $name was asked to be maximised"
    keeps_to_the_protocol || fail "the program broke the Wayland protocol when the $name was asked to be maximised"
    drawn_at_its_size || fail "the $name, asked to be maximised, is drawn $asked_box instead of ${box%%+*}"
    # Shown anew, it opens where the compositor then puts a new window:
    # mutter in the middle again, weston at a place of its own choosing.
    # Kwin 6 leaves a window that it made full screen in the screen's top
    # left corner when the window turns back (kwin 5 puts it back), and on
    # Wayland a window has no say in its place.
    case $compositor in
    weston) [ "$asked_box" != "$box" ] || fail "the $name, asked to be maximised, was not shown anew" ;;
    kwin) ;;
    *) [ "$asked_box" = "$box" ] || fail "the $name, asked to be maximised, moved from $box to $asked_box" ;;
    esac
}

# Qt's title bar adds 3 pixels of border on either side of the window.
read -r question_width _ < <(window_size UTest)
read -r result_width _ < <(window_size Unit2)
[ "$compositor" = kwin ] || [ "${form1%%x*}" = $((question_width + 6)) ] ||
    fail "the question window is drawn $form1, not $((question_width + 6)) wide with Qt's title bar"
case $compositor in
kwin) ask_to_maximise "question window" "$question_window_title" "$form1" desktop script ;;
*) ask_to_maximise "question window" "$question_window_title" "$form1" desktop title-bar ;;
esac
form1=$asked_box
read -r form1_x form1_y < <(sed 's/.*+\([0-9]*\)+\([0-9]*\)$/\1 \2/' <<<"$form1")

for n in $(seq 1 12); do
    choose_by_keys "$n" "${whole_test_answers[$n - 1]}"
    if ((n == 12)); then
        shot question-12
        wait_for 10 settled question-12 || fail "the question window kept changing at question 12"
    fi
    xdotool key Return
done
result_window_shown() {
    shot result-window && (($(pixels_changed question-12 result-window) > window_pixels))
}
wait_for 30 result_window_shown || fail "the keys did not take the test to the result window"
wait_for 10 settled result-window || fail "the result window kept changing"
# Kwin takes a window to be full screen once the window has drawn itself
# anew at that request, which the question window has done by now.
if [ "$compositor" = kwin ]; then
    [ "$(kwin_says "$question_window_title" window.fullScreen)" = false ] || fail "kwin holds the question window full screen"
fi

form2=$(changed_box question-12 result-window)
# Mutter 48 opens the result window over the middle of the question window,
# where its edges match what lies below and no screenshot shows where its
# title bar ends; mutter's shortcut asks it instead.
case $compositor in
weston)
    [ "${form2%%x*}" = $((result_width + 6)) ] ||
        fail "the result window is drawn $form2, not $((result_width + 6)) wide with Qt's title bar"
    ask_to_maximise "result window" "$result_window_title" "$form2" question-12 title-bar
    ;;
mutter) ask_to_maximise "result window" "$result_window_title" "$form2" question-12 shortcut ;;
kwin) ask_to_maximise "result window" "$result_window_title" "$form2" question-12 script ;;
esac
form2=$asked_box
shot result-window
case $compositor in
weston)
    click_on_screen $(title_bar_button "$form2" minimise)
    ;;
mutter)
    xdotool key super+h
    ;;
kwin)
    kwin_script "for (const window of windows) if (window.caption == \"$result_window_title\") window.minimized = true;"
    ;;
esac
result_window_hidden() {
    shot minimised && (($(pixels_changed result-window minimised) > window_pixels))
}
wait_for 10 result_window_hidden || fail "the result window was not minimised"
wait_for 10 settled minimised || fail "the screen kept changing after the minimise"
# The list of the question window takes the keyboard, and Return brings the
# result back.
read -r list_x list_y < <(control_centre ListBox1)
case $compositor in
weston | mutter) click_on_screen $((form1_x + 3 + list_x)) $((form1_y + 30 + list_y)) ;;
kwin) kwin_script "for (const window of windows) if (window.caption == \"$question_window_title\")
        if (\"activeWindow\" in workspace) workspace.activeWindow = window; else workspace.activeClient = window;" ;;
esac
xdotool key Return
result_window_back() {
    shot shown-again && (($(pixels_changed minimised shown-again) > window_pixels))
}
wait_for 10 result_window_back || fail "Return did not bring the minimised result window back"
wait_for 10 settled shown-again || fail "the result window kept changing"
# Escape closes the result window, which has the keyboard again: shown anew,
# it may have opened over the question window's title bar.
xdotool key Escape
result_window_closed() {
    shot closed && (($(pixels_changed shown-again closed) > window_pixels))
}
wait_for 10 result_window_closed || fail "Escape did not close the result window"
wait_for 10 settled closed || fail "the screen kept changing after the result window closed"

# A second start brings the question window back from minimised and ends at
# once: the compositor tells a window nothing of being minimised, so the
# running test shows its window anew, where the compositor then puts it. It
# hands over the launcher's activation token, with which the running test
# activates the window where the compositor has xdg-activation.
case $compositor in
weston) click_on_screen $(title_bar_button "$form1" minimise) ;;
mutter) xdotool key super+h ;;
kwin) kwin_script "for (const window of windows) if (window.caption == \"$question_window_title\") window.minimized = true;" ;;
esac
question_window_hidden() {
    shot question-minimised && (($(pixels_changed closed question-minimised) > window_pixels))
}
wait_for 10 question_window_hidden || fail "the question window was not minimised"
wait_for 10 settled question-minimised || fail "the screen kept changing after the question window was minimised"
# The display named by its socket's path is the display named by its name.
token="launcher-token-$RANDOM"
XDG_ACTIVATION_TOKEN=$token WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/$socket" QT_QPA_PLATFORM=wayland timeout 30 "$program" \
    2>>"$x11_session_dir/program.log" || fail "the second start ended with exit code $?"
question_window_back() {
    shot question-again && (($(pixels_changed question-minimised question-again) > window_pixels))
}
wait_for 10 question_window_back || fail "a second start left the question window minimised"
wait_for 10 settled question-again || fail "the question window kept changing after a second start"
if grep -q 'wl_registry[@#][0-9]*\.global([0-9]*, "xdg_activation_v1"' "$x11_session_dir/program.log"; then
    wait_for 10 grep -q "xdg_activation_v1[@#][0-9]*\.activate(\"$token\"" "$x11_session_dir/program.log" ||
        fail "the running test did not activate its window with the second start's token"
    echo "the running test activated its window with the second start's token $token"
else
    echo "$compositor has no xdg-activation: no token to hand over"
fi
question_size=${form1%%+*}
form1=$(changed_box question-minimised question-again)
[ "${form1%%+*}" = "$question_size" ] || [ "$compositor" = kwin ] ||
    fail "the question window, brought back by a second start, is drawn $form1, not $question_size"

# Once, on two busy cores, kwin 6 left the program running after the script
# that closes its window; the script is sent again, up to three times.
program_ended() {
    wait_for 10 bash -c "! kill -0 $pid"
}
case $compositor in
weston | mutter)
    click_on_screen $(title_bar_button "$form1" close)
    wait_for 30 bash -c "! kill -0 $pid"
    ;;
kwin)
    for attempt in 1 2 3; do
        kwin_script "for (const window of windows) if (window.caption == \"$question_window_title\") window.closeWindow();"
        program_ended && break
    done
    ;;
esac
kill -0 "$pid" 2>/dev/null && fail "the program kept running after its window was closed"
wait "$pid"
status=$?
keeps_to_the_protocol || fail "the program broke the Wayland protocol"
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "PASS ($compositor): the keys took the test, the minimised result window came back with Return, Escape closed it, a second start brought the minimised question window back, closing ended the program; asked to be maximised, each window stayed at its size"
