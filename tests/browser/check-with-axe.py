#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs axe-core, the accessibility checker that web developers use, in the
page in a headless Chromium, as a computer's browser and as a phone's: at
the start, at question 7 and at the end of the test, taken by keys. Any
violation fails, named with the rule and the elements it was found on.

Usage: check-with-axe.py SITE AXE-JS"""

import shutil
import sys
import tempfile
import time
from pathlib import Path

from local_chromium import chromium, serve

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import exam  # noqa: E402

from browser_pages import WebDriverPage  # noqa: E402
from failing import fail, wait_until  # noqa: E402

RUN_AXE = '''const done = arguments[arguments.length - 1];
axe.run(document, { resultTypes: ['violations'] }).then(
    results => done(results.violations.map(v => v.id + ' (' + v.impact + '): '
                                           + v.nodes.map(n => n.target.join(' ')).join(', '))),
    error => done(['axe could not run: ' + error]));'''


def violations(driver):
    return driver.execute_async_script(RUN_AXE)


def check(driver, where):
    found = violations(driver)
    if found:
        fail(f'axe-core found on the page {where}: ' + '; '.join(found))


def take_the_test(driver, device):
    page = WebDriverPage(driver, 'chromium')
    driver.get(page_address)
    wait_until(lambda: driver.execute_script("return !document.getElementById('screen').hidden;"), 30,
               f'as {device} the page never showed the program')
    time.sleep(1)
    check(driver, f'as {device} at the start')
    for n, answer in enumerate(exam.answers('screenshots'), start=1):
        page.press('Tab' if n == 1 else 'Shift+Tab', 'Space')
        if n == 7:
            time.sleep(1)
            check(driver, f'as {device} at question 7')
        page.press(str(answer), 'Return')
    time.sleep(1)
    check(driver, f'as {device} at the end')


def main(site, axe):
    global page_address
    work = Path(tempfile.mkdtemp(prefix='axe-'))
    try:
        served = work / 'site'
        shutil.copytree(site, served)
        shutil.copy(axe, served / 'axe.min.js')
        index = served / 'index.html'
        index.write_text(index.read_text().replace('</head>', '<script src="axe.min.js"></script>\n</head>'))
        server = serve(str(served))
        page_address = f'http://127.0.0.1:{server.server_port}/'
        for device in ('a computer', 'a phone'):
            driver = chromium('1')
            try:
                if device == 'a phone':
                    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                        'width': 390, 'height': 844, 'deviceScaleFactor': 3, 'mobile': True})
                    driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True})
                    driver.execute_cdp_cmd('Emulation.setUserAgentOverride', {'userAgent': (
                        'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) '
                        'Chrome/120.0 Mobile Safari/537.36')})
                take_the_test(driver, device)
            finally:
                driver.quit()
            print(f'axe-core, as {device}: no violation at the start, at question 7 and at the end')
        server.shutdown()
    finally:
        shutil.rmtree(work, ignore_errors=True)


page_address = None
if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
