# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How the browser tests fail: a line that says why, and exit code 1."""

import sys
import time


def fail(message):
    print(f'FAIL: {message}', file=sys.stderr)
    sys.exit(1)


def wait_until(condition, seconds, what):
    """Asks CONDITION until it holds; fails with WHAT once SECONDS pass."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            fail(what)
        time.sleep(0.1)
