#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's bar counts the program's WebAssembly as it arrives, though
the server sends it compressed: Debian's nginx with gzip_static, which
sends the site's .gz copies, to a Chromium whose network is held to
20 Mbit/s and 40 ms. The bar is read every 50 ms while the program loads:
it must rise through values between empty and full and never go back, and
the WebAssembly must have come gzipped.

Usage: count-the-load.py SITE-DIR
"""

import sys
import time

from browser_pages import open_browser
from local_chromium import hold_the_network
from local_nginx import nginx


def fail(message):
    print(f'FAIL: {message}', file=sys.stderr)
    sys.exit(1)


def main():
    with nginx(sys.argv[1], 'gzip_static on;') as url:
        browser = open_browser('chromium', '1')
        try:
            hold_the_network(browser.driver, 20)
            browser.open(url)
            values = []
            deadline = time.monotonic() + 60
            while browser.evaluate("document.getElementById('screen').hidden"):
                if time.monotonic() > deadline:
                    fail('the program never showed')
                values.append(browser.evaluate("document.getElementById('progress').value"))
                time.sleep(0.05)
            sizes = browser.evaluate("(() => { const wasm = performance.getEntriesByType('resource')"
                                     ".find(entry => entry.name.endsWith('.wasm'));"
                                     " return [wasm.encodedBodySize, wasm.decodedBodySize]; })()")
        finally:
            browser.quit()
    if not sizes[0] < sizes[1]:
        fail(f'the WebAssembly came as {sizes[0]} bytes for {sizes[1]}: not compressed')
    between = sorted({value for value in values if 0 < value < 1})
    if len(between) < 3 or values != sorted(values):
        fail(f'the bar went {values} as the WebAssembly came')
    print(f'the WebAssembly came gzipped, {sizes[0]:,} bytes for {sizes[1]:,}, and the bar rose through'
          f' {len(between)} values from {between[0]:.2f} to {between[-1]:.2f}')


if __name__ == '__main__':
    main()
