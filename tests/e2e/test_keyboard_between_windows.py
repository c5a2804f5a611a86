# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The keyboard between the two windows, under each window manager and with
none, on a small and a large screen: the question window opens whole on the screen
with the keyboard; keys alone take the whole test; the result window opens
whole on the screen with the keyboard; Escape puts it away and the keyboard
comes back to the question window, where Return brings the result back."""

import pytest

import exam
from x11_session import WINDOW_MANAGERS, wait_for


def whole_on_screen(frame, screen):
    width, height = (int(size) for size in screen.split("x"))
    x, y, frame_width, frame_height = frame
    return x >= 0 and y >= 0 and x + frame_width <= width and y + frame_height <= height


def choose_by_keys(session, number, variant):
    # From the start Tab reaches the open question button; after a check
    # the keyboard is on Ok, and Shift+Tab goes back to it.
    session.press("Tab" if number == 1 else "shift+Tab", "space", str(variant))


@pytest.mark.parametrize("screen", ["800x600", "1280x1024"])
@pytest.mark.parametrize("window_manager", [None, *sorted(WINDOW_MANAGERS)],
                         ids=lambda manager: manager or "no-window-manager")
def test_keys_take_the_test_and_the_keyboard_follows(x11_session, program, screen):
    session = x11_session
    running = session.start_program([program])
    question_window = session.window_titled(exam.title("question-window"))
    wait_for("the question window did not take the keyboard", 30, lambda: session.has_the_keyboard(question_window))
    # The program places the window again once the window manager tells of
    # its frame.
    wait_for("the question window is not whole on the screen", 10,
             lambda: whole_on_screen(session.frame_of(question_window), screen))

    for number, variant in enumerate(exam.answers("whole-test"), 1):
        choose_by_keys(session, number, variant)
        session.press("Return")
    result_window = session.window_titled(exam.title("result-window"))
    wait_for("the result window did not take the keyboard", 30, lambda: session.has_the_keyboard(result_window))
    wait_for("the result window is not whole on the screen", 10,
             lambda: whole_on_screen(session.frame_of(result_window), screen))

    session.press("Escape")
    wait_for("Escape did not put the result window away", 30,
             lambda: not session.shown_windows(exam.title("result-window")))
    wait_for("the keyboard did not come back to the question window", 30,
             lambda: session.has_the_keyboard(question_window))
    session.press("Return")
    session.window_titled(exam.title("result-window"))
    assert running.poll() is None, "the program ended:\n" + session.program_output()
