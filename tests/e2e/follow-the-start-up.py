# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Follows, on the root window of the X11 display, what launchers and window
managers hear from a program that comes up: the start-up notification
protocol's messages and the requests to activate a window. First prints the
X server's time now, as "time T", for a start-up identifier of the moment;
then a line for each message, "startup: MESSAGE" or "activate WINDOW TIME",
until it is stopped."""

import sys

from Xlib import X, Xatom, display
from Xlib.protocol import event as xevent


def server_time(screen, connection):
    """The X server's time, from the change of a property of a window of
    this script's own."""
    window = screen.root.create_window(0, 0, 1, 1, 0, screen.root_depth, event_mask=X.PropertyChangeMask)
    window.change_property(Xatom.WM_NAME, Xatom.STRING, 8, b"now")
    while True:
        happened = connection.next_event()
        if happened.type == X.PropertyNotify and happened.window == window:
            return happened.time


def main():
    connection = display.Display()
    screen = connection.screen()
    begin = connection.intern_atom("_NET_STARTUP_INFO_BEGIN")
    more = connection.intern_atom("_NET_STARTUP_INFO")
    activate = connection.intern_atom("_NET_ACTIVE_WINDOW")
    screen.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.PropertyChangeMask)
    print(f"time {server_time(screen, connection)}", flush=True)
    pieces = {}
    while True:
        happened = connection.next_event()
        if not isinstance(happened, xevent.ClientMessage):
            continue
        format_, data = happened.data
        if happened.client_type in (begin, more) and format_ == 8:
            text = pieces.get(happened.window, b"") if happened.client_type == more else b""
            text += bytes(data)
            if b"\0" in text:
                print("startup: " + text.split(b"\0")[0].decode("utf-8", "replace"), flush=True)
                pieces.pop(happened.window, None)
            else:
                pieces[happened.window] = text
        elif happened.client_type == activate and format_ == 32:
            print(f"activate {happened.window.id:#x} {data[1]}", flush=True)


if __name__ == "__main__":
    sys.exit(main())
