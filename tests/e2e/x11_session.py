# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X11 session for the end-to-end tests: Xvfb at a screen's size,
a session bus and a window manager, or none, all in a folder of its own
that serves as the session's home; the program started in it, its windows
found by their titles, and keys typed through the XTEST extension, as a
user types them."""

import os
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

from Xlib import X, XK, display
from Xlib.error import XError
from Xlib.ext import xtest

# Each window manager as a session starts it, with no compositing, which
# Xvfb would only slow, and no session manager.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable", "--config-file", "{folder}/openbox.xml"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
    "marco": ["marco", "--no-composite", "--sm-disable"],
    "metacity": ["metacity", "--no-composite", "--sm-disable"],
}

# Times X11_SESSION_PATIENCE for a program that runs slowly.
PATIENCE = float(os.environ.get("X11_SESSION_PATIENCE", "1"))


def wait_for(what, seconds, question):
    """The first true answer of QUESTION, asked until SECONDS pass; fails
    with WHAT, which did not come, after that."""
    deadline = time.monotonic() + seconds * PATIENCE
    while True:
        answer = question()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise AssertionError(what)
        time.sleep(0.1)


class X11Session:
    def __init__(self, folder, screen, window_manager):
        self.folder = Path(folder)
        self.screen = screen
        self.window_manager = window_manager
        self._processes = []
        self.environment = dict(os.environ, LC_ALL="C.UTF-8")
        home = self.folder / "home"
        for name, path in (("HOME", home), ("XDG_CONFIG_HOME", home / ".config"),
                           ("XDG_CACHE_HOME", home / ".cache"), ("XDG_DATA_HOME", home / ".local/share"),
                           ("XDG_STATE_HOME", home / ".local/state"), ("TMPDIR", self.folder / "tmp")):
            path.mkdir(parents=True, exist_ok=True)
            self.environment[name] = str(path)
        runtime = self.folder / "runtime"
        runtime.mkdir(mode=0o700)
        self.environment["XDG_RUNTIME_DIR"] = str(runtime)
        self.environment.pop("WAYLAND_DISPLAY", None)

    def start(self):
        self._start_display()
        self._start_bus()
        if self.window_manager:
            self._start_window_manager()

    def stop(self):
        if getattr(self, "connection", None):
            self.connection.close()
        for process in reversed(self._processes):
            process.terminate()
        for process in reversed(self._processes):
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
        if getattr(self, "_bus_pid", None):
            os.kill(self._bus_pid, signal.SIGTERM)
        if getattr(self, "_bus_folder", None):
            shutil.rmtree(self._bus_folder, ignore_errors=True)

    def _spawn(self, command, log, environment=None, **options):
        with open(self.folder / log, "wb") as output:
            process = subprocess.Popen(command, env=environment or self.environment, stdout=output,
                                       stderr=subprocess.STDOUT, **options)
        self._processes.append(process)
        return process

    def _start_display(self):
        reading, writing = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(writing), "-screen", "0", f"{self.screen}x24", "-nolisten", "tcp",
                     "-noreset"], "xvfb.log", pass_fds=(writing,))
        os.close(writing)
        with os.fdopen(reading) as named:
            number = named.readline().strip()
        assert number, "Xvfb named no display: " + (self.folder / "xvfb.log").read_text()
        self.environment["DISPLAY"] = f":{number}"
        self.connection = wait_for("Xvfb took no connection", 20, self._connect)
        self.root = self.connection.screen().root

    def _connect(self):
        try:
            return display.Display(self.environment["DISPLAY"])
        except Exception:  # noqa: BLE001 - Xlib raises several kinds while the server comes up
            return None

    def _start_bus(self):
        # A session bus of its own, as a desktop session has: the program
        # holds its one test per session on it. Its socket's path has to be
        # short, so it lies in a folder of its own in /tmp.
        self._bus_folder = tempfile.mkdtemp(prefix="pascal-quiz-bus.")
        started = subprocess.run(["dbus-daemon", "--session", f"--address=unix:dir={self._bus_folder}", "--fork",
                                  "--nosyslog", "--print-address=1", "--print-pid=2"],
                                 env=self.environment, capture_output=True, text=True, check=True)
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = started.stdout.strip()
        self._bus_pid = int(started.stderr.strip())

    def _start_window_manager(self):
        # Openbox's title bars in a font named, not whichever "sans" the
        # machine happens to have.
        rc = Path("/etc/xdg/openbox/rc.xml")
        if self.window_manager == "openbox":
            (self.folder / "openbox.xml").write_text(
                rc.read_text().replace("<name>sans</name>", "<name>DejaVu Sans</name>"))
        command = [part.format(folder=self.folder) for part in WINDOW_MANAGERS[self.window_manager]]
        self._spawn(command, "window-manager.log")
        check = self.connection.intern_atom("_NET_SUPPORTING_WM_CHECK")
        wait_for(f"{self.window_manager} did not start", 20, lambda: self.root.get_full_property(check, X.AnyPropertyType))

    def start_program(self, command):
        return self._spawn(command, "program.log", dict(self.environment, QT_QPA_PLATFORM="xcb"))

    def program_output(self):
        return (self.folder / "program.log").read_text(errors="replace")

    def shown_windows(self, title):
        """The mapped windows, framed or not, whose title is TITLE."""
        name = self.connection.intern_atom("_NET_WM_NAME")
        found = []

        def visit(window):
            try:
                for child in window.query_tree().children:
                    if child.get_attributes().map_state == X.IsViewable:
                        titled = child.get_full_property(name, X.AnyPropertyType)
                        if titled and titled.value.decode("utf-8", "replace") == title:
                            found.append(child)
                        visit(child)
            except XError:
                pass  # a window gone while it was looked at

        visit(self.root)
        return found

    def window_titled(self, title, seconds=30):
        return wait_for(f"no window titled {title} was shown", seconds, lambda: self.shown_windows(title))[0]

    def has_the_keyboard(self, window):
        return self.connection.get_input_focus().focus == window

    def frame_of(self, window):
        """The window's frame on the screen, x, y, width and height: the
        window itself where no window manager frames it."""
        geometry = window.get_geometry()
        place = window.translate_coords(self.root, 0, 0)
        left = right = top = bottom = 0
        if self.window_manager:
            extents = window.get_full_property(self.connection.intern_atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
            if extents:
                left, right, top, bottom = extents.value
        return (-place.x - left, -place.y - top, geometry.width + left + right, geometry.height + top + bottom)

    def press(self, *keys):
        """Types each key, a name such as "Tab" or "1", or such a name after
        "shift+", as a user does."""
        for key in keys:
            *modifiers, name = key.split("+")
            codes = [self.connection.keysym_to_keycode(XK.string_to_keysym(n))
                     for n in [{"shift": "Shift_L"}[m] for m in modifiers] + [name]]
            for code in codes:
                xtest.fake_input(self.connection, X.KeyPress, code)
            for code in reversed(codes):
                xtest.fake_input(self.connection, X.KeyRelease, code)
            self.connection.sync()
            time.sleep(0.012)
