#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A new release of the site put over an old one is what the next visit
and a reload show, page and program alike, served by Debian's nginx with
no setting but the folder.

Usage: take-an-update.py OLD-SITE NEW-SITE

The old site is served, its files dated a month back as a release's are
(the commit's date), and opened in Chromium until it shows its program;
then the new one takes its place on the server, dated a fortnight back,
and the same Chromium opens the site's address again, as a student does
the next day, or reloads the page. It must load the new release's page and
program, not the old ones that the browser's cache holds: the browser
keeps index.html as well.
"""

import json
import os
import shutil
import sys
import tempfile
import time
from pathlib import Path

from browser_pages import open_browser
from failing import fail
from local_nginx import nginx

def put_on_the_server(site, served, days_ago, release):
    """Puts a copy of the site on the server, its files dated DAYS_AGO as a
    release's are, its page marked as RELEASE's (window.pageRelease), so
    that the test can tell which release's page drives the program."""
    shutil.rmtree(served, ignore_errors=True)
    shutil.copytree(site, served)
    folder = json.loads((served / 'release.json').read_text())['program']
    with open(served / folder / 'page.js', 'a') as page:
        page.write(f"window.pageRelease = '{release}';\n")
    then = time.time() - days_ago * 24 * 3600
    for place, _, files in os.walk(served):
        for name in files + ['.']:
            os.utime(os.path.join(place, name), (then, then))


def program_loaded(browser, what):
    """The folder of the program and the release of the page that the page
    loaded, once it shows."""
    deadline = time.monotonic() + 30
    while not browser.evaluate("!document.getElementById('screen').hidden"):
        if time.monotonic() > deadline:
            said = browser.evaluate("document.getElementById('notice-text').textContent")
            fail(f'{what} the page said "{said}"')
        time.sleep(0.1)
    program = browser.evaluate("document.querySelector('script[src$=\"qtloader.js\"]').getAttribute('src')")
    return program, browser.evaluate('window.pageRelease')


def main():
    old, new = sys.argv[1], sys.argv[2]
    expected = (json.loads((Path(new) / 'release.json').read_text())['program'] + 'qtloader.js', 'new')
    with tempfile.TemporaryDirectory() as work:
        served = Path(work) / 'site'
        for how in ('at the next visit', 'on reload'):
            put_on_the_server(old, served, 30, 'old')
            with nginx(served) as url:
                browser = open_browser('chromium', '1')
                try:
                    browser.open(url)
                    before = program_loaded(browser, 'the old release:')
                    put_on_the_server(new, served, 14, 'new')
                    if how == 'on reload':
                        browser.driver.refresh()
                    else:
                        browser.open(url)
                    after = program_loaded(browser, f'{how}:')
                finally:
                    browser.quit()
            if after != expected:
                fail(f'{how} the page of the {after[1]} release loaded {after[0]}, not the new release\'s page'
                     f' and {expected[0]} (the old one was {before[0]})')
            print(f'the old release loaded {before[0]}; put over it, the new release\'s page loaded {after[0]}'
                  f' {how}')


if __name__ == '__main__':
    main()
