#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times the program's start in Debian's Chromium, headless, against a
window with one label built and served the same way, from outside the page:
from the navigation's start to the first picture of the page that is its
settled one, the question window drawn whole. Each round opens each site in
a Chromium of a fresh profile (a first load) and then once more in the same
Chromium (a later load, from its caches), the two sites in turn. It also
gives the bytes that each page's first load fetched, and as gzip -9 would
send them.

Then it times the first load of each over a school's network, in a Chromium
held to 10 and to 2 Mbit/s with 40 ms of latency: from a server that sends
the files as they are (Python's) and from one that sends their gzip copies
(nginx's gzip_static), the sites in turn, three rounds at 10 Mbit/s and
one at 2.

Usage: browser-startup.py ROUNDS PROGRAM-SITE FLOOR-SITE
"""

import base64
import contextlib
import gzip
import json
import statistics
import sys
import time
from pathlib import Path
from urllib.parse import urlparse

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'tests' / 'browser'))
from local_chromium import chromium, hold_the_network, serve  # noqa: E402
from local_nginx import nginx  # noqa: E402

# The page's picture at a quarter of its size: quick enough to take every
# few milliseconds, and fine enough to tell a window drawn whole.
PICTURE = {'format': 'png', 'clip': {'x': 0, 'y': 0, 'width': 1280, 'height': 1024, 'scale': 0.25}}


def picture(browser):
    return base64.b64decode(browser.execute_cdp_cmd('Page.captureScreenshot', PICTURE)['data'])


def settled_picture(browser, url):
    """The page's picture once it has stayed the same for a second."""
    browser.get(url)
    last, since = None, time.monotonic()
    while time.monotonic() - since < 1:
        now = picture(browser)
        if now != last:
            last, since = now, time.monotonic()
        time.sleep(0.05)
    return last


def first_settled_picture(browser, url, settled):
    """Milliseconds from the navigation's start to the first picture that is
    the settled one, and from the picture before it, which was not: the
    window was drawn whole between the two. Opening the page returns at its
    load event, before the program has come; a picture waits while the page
    is busy."""
    browser.get('about:blank')
    browser.get(url)
    shown = [time.time()]
    while picture(browser) != settled:
        shown.append(time.time())
        if len(shown) > 3000:
            sys.exit(f'FAIL: {url} never showed its settled picture')
    shown.append(time.time())
    navigation_start = browser.execute_script('return performance.timeOrigin')
    return shown[-1] * 1000 - navigation_start, (shown[-1] - shown[-2]) * 1000


def fetched(browser, site, origin):
    """The bytes that the page's loads fetched, and the same files' gzip -9."""
    sent = 0
    files = set()
    for entry in browser.get_log('performance'):
        message = json.loads(entry['message'])['message']
        if message['method'] == 'Network.responseReceived':
            url = message['params']['response']['url']
            if url.startswith(origin + '/'):
                files.add(urlparse(url).path.lstrip('/') or 'index.html')
        elif message['method'] == 'Network.loadingFinished':
            sent += message['params']['encodedDataLength']
    zipped = sum(len(gzip.compress((Path(site) / name).read_bytes(), 9, mtime=0)) for name in files)
    return sent, zipped


def throttled_first_load(url, settled, megabits):
    """The first load's time, in a fresh Chromium on a network of the
    speed and 40 ms of latency."""
    browser = chromium('1')
    try:
        hold_the_network(browser, megabits)
        return first_settled_picture(browser, url, settled)[0]
    finally:
        browser.quit()


NETWORK_ROUNDS = 3


def over_a_network(rounds, sites, settled):
    """The table of the first loads over the slow networks."""
    print(f'{"first load over a network of 40 ms, s":40}{"10 Mbit/s":>22}{"2 Mbit/s":>10}')
    for server in ('as they are', 'gzip copies'):
        for name, site in sites.items():
            with contextlib.ExitStack() as stack:
                if server == 'as they are':
                    python_server = serve(site)
                    stack.callback(python_server.shutdown)
                    url = f'http://127.0.0.1:{python_server.server_port}/'
                else:
                    url = stack.enter_context(nginx(site, 'gzip_static on;'))
                fast = [throttled_first_load(url, settled[name], 10) / 1000 for _ in range(rounds)]
                slow = throttled_first_load(url, settled[name], 2) / 1000
            fast_text = f'{statistics.median(fast):.1f} ({min(fast):.1f}–{max(fast):.1f})'
            print(f'{name + ", the files " + server:40}{fast_text:>22}{slow:>10.1f}')


def main():
    rounds, sites = int(sys.argv[1]), {'program': sys.argv[2], 'floor': sys.argv[3]}
    urls, settled, times, sizes = {}, {}, {}, {}
    servers = {name: serve(site) for name, site in sites.items()}
    for name, server in servers.items():
        urls[name] = f'http://127.0.0.1:{server.server_port}/'
        browser = chromium('1')
        try:
            settled[name] = settled_picture(browser, urls[name])
            sizes[name] = fetched(browser, sites[name], urls[name].rstrip('/'))
        finally:
            browser.quit()
        times[name] = {'first': [], 'later': [], 'gap': []}
    for _ in range(rounds):
        for name in sites:
            browser = chromium('1')
            try:
                for load in ('first', 'later'):
                    shown, gap = first_settled_picture(browser, urls[name], settled[name])
                    times[name][load].append(shown)
                    times[name]['gap'].append(gap)
            finally:
                browser.quit()

    print(f'{"":9}{"first load, ms":>24}{"later load, ms":>24}{"fetched, bytes":>16}{"as gzip -9":>12}')
    for name in sites:
        row = f'{name:9}'
        for load in ('first', 'later'):
            values = times[name][load]
            row += f'{statistics.median(values):>10.0f} ({min(values):.0f}–{max(values):.0f})'.rjust(24)
        row += f'{sizes[name][0]:>16,}{sizes[name][1]:>12,}'
        print(row)
    gaps = times['program']['gap'] + times['floor']['gap']
    print(f'Median of {rounds} rounds (least–most): the time of the first picture with the window drawn whole;'
          f' the one before it, without, came {statistics.median(gaps):.0f} ms (median) earlier, the page busy between.')
    over_a_network(NETWORK_ROUNDS, sites, settled)


if __name__ == '__main__':
    main()
