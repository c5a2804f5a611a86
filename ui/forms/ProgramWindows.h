// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BringToFront.h"
#include "KeyboardReturn.h"
#include "UTest.h"
#include "Unit2.h"
#include "WindowSystem.h"

// The program's two windows, wired together: the result window, created
// hidden, and the question window, whose check of question 12 fills and shows
// it. The result window comes first because the question window refers to it
// for as long as it lives. Once the question window is on the screen, the
// result window is made ready, so that the last Ok shows it at once. When
// the result window hides, the keyboard goes back to the question window.
struct ProgramWindows {
    ProgramWindows()
    {
        Form2.prepareOnceShown(Form1);
        returnKeyboardOnHide(Form2, Form1);
        settle(Form1, Form2, Form1.okButton());
    }

    // A window manager gives the new window the keyboard; in a session with
    // none, the window takes it, so the test can be taken by keys at once.
    void show()
    {
        Form1.show();
        Form1.activateWindow();
    }

    // Where the user started the program again: the test that runs comes to
    // the front, its result window, once shown, before the question window,
    // and the launcher of that start is told that it has come up.
    void bringToFront(const StartupToken &startup)
    {
        ::bringToFront(Form1, startup);
        if (Form2.isVisible())
            ::bringToFront(Form2, startup);
        endStartupFeedback(Form1, startup);
    }

    TForm2 Form2;
    TForm1 Form1{Form2};
};
