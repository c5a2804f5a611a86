#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A new release of the site put over an old one is what the next visit
shows, served by Debian's nginx with no setting but the folder.

Usage: take-an-update.py OLD-SITE NEW-SITE

The old site is served, its files dated a month back as a release's are
(the commit's date), and opened in Chromium until it shows its program;
then the new one takes its place on the server, dated a fortnight back,
and the same Chromium opens the site's address again, as a student does
the next day. It must load the new release's program: the one that its
release.json names, not the old one that the browser's cache holds.
"""

import json
import os
import shutil
import sys
import tempfile
import time
from pathlib import Path

from browser_pages import open_browser
from local_nginx import nginx

def fail(message):
    print(f'FAIL: {message}', file=sys.stderr)
    sys.exit(1)


def put_on_the_server(site, served, days_ago):
    shutil.rmtree(served, ignore_errors=True)
    shutil.copytree(site, served)
    then = time.time() - days_ago * 24 * 3600
    for folder, _, files in os.walk(served):
        for name in files + ['.']:
            os.utime(os.path.join(folder, name), (then, then))


def program_loaded(browser, what):
    """The folder of the program that the page loaded, once it shows."""
    deadline = time.monotonic() + 30
    while not browser.evaluate("!document.getElementById('screen').hidden"):
        if time.monotonic() > deadline:
            said = browser.evaluate("document.getElementById('notice-text').textContent")
            fail(f'{what} the page said "{said}"')
        time.sleep(0.1)
    return browser.evaluate("document.querySelector('script[src$=\"qtloader.js\"]').getAttribute('src')")


def main():
    old, new = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        served = Path(work) / 'site'
        put_on_the_server(old, served, 30)
        with nginx(served) as url:
            browser = open_browser('chromium', '1')
            try:
                browser.open(url)
                before = program_loaded(browser, 'the old release:')
                put_on_the_server(new, served, 14)
                expected = json.loads((Path(new) / 'release.json').read_text())['program'] + 'qtloader.js'
                browser.open(url)
                after = program_loaded(browser, 'the next visit:')
            finally:
                browser.quit()
    if after != expected:
        fail(f'the next visit loaded {after}, not the new release\'s {expected} (the old one was {before})')
    print(f'the old release loaded {before}; put over it, the new release loaded {after} at the next visit')


if __name__ == '__main__':
    main()
