# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's Chromium, headless and driven through WebDriver, and a site
served from this machine alone, as the browser test and the benchmark
take them."""

import atexit
import functools
import http.server
import os
import shutil
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass


def serve(site):
    """A server of the site's folder on a free port of 127.0.0.1."""
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0),
                                             functools.partial(QuietHandler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def own_home():
    """The environment of a browser with a home of its own, which goes when
    the test ends: what it keeps in one (its crash reports, GTK's settings)
    stays out of the user's."""
    home = tempfile.mkdtemp(prefix='browser-home-')
    atexit.register(shutil.rmtree, home, True)
    return dict(os.environ, HOME=home, XDG_CONFIG_HOME=f'{home}/.config', XDG_CACHE_HOME=f'{home}/.cache',
                XDG_DATA_HOME=f'{home}/.local/share', XDG_STATE_HOME=f'{home}/.local/state')


def chromium(ratio, *switches):
    """A Chromium of a fresh profile and home, whose every request the
    performance log keeps."""
    options = Options()
    options.binary_location = '/usr/bin/chromium'
    for switch in ('--headless=new', '--no-sandbox', '--window-size=1280,1024',
                   f'--force-device-scale-factor={ratio}', *switches):
        options.add_argument(switch)
    options.set_capability('goog:loggingPrefs', {'performance': 'ALL'})
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver', env=own_home()), options=options)


def hold_the_network(driver, megabits, latency=40):
    """Holds the Chromium's network to the speed, in Mbit/s each way, and
    the latency in milliseconds, as Chromium's own throttling does."""
    speed = megabits * 1e6 / 8
    driver.execute_cdp_cmd('Network.enable', {})
    driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
        'offline': False, 'latency': latency, 'downloadThroughput': speed, 'uploadThroughput': speed})
