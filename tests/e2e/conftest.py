# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The end-to-end tests' fixtures: the program under test, given with
--program, and an X11 session for each screen and window manager that a
test asks for through its parameters "screen" and "window_manager"."""

import sys
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

from x11_session import X11Session  # noqa: E402


def pytest_addoption(parser):
    parser.addoption("--program", required=True, help="the pascal-quiz program to test")


@pytest.fixture
def program(request):
    return request.config.getoption("--program")


@pytest.fixture
def x11_session(tmp_path, screen, window_manager):
    session = X11Session(tmp_path, screen, window_manager)
    try:
        session.start()
        yield session
    finally:
        session.stop()
