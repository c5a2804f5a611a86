// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The display that the windows open on, in one spelling whichever reached
// the program, so that two starts on one display find each other.
namespace DisplayKey {

// An X11 display: ":1", ":1.0", "unix:1" and "unix/:1" are the same display
// of this computer, the screen apart. A host's display keeps the host's
// name: "localhost:10" is a display over TCP, as ssh forwards one, not the
// local ":10".
QString x11(const QString &name);

// A Wayland display by its socket, as the client library finds it: a name
// in the runtime folder, or a path.
QString wayland(const QString &name, const QString &runtimeFolder);

} // namespace DisplayKey
