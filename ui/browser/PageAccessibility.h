// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// In a browser, tells the page what a screen reader would read of the
// program's windows, each time it may have changed: every window and control
// with its role, name, states and place on the program's screen, as the page
// event "programtree", whose detail is that tree in JSON. The page mirrors
// it into elements that the browser's accessibility follows, and hands their
// activation back through the module's function activateControl(id).
void tellThePageWhatAScreenReaderReads();
