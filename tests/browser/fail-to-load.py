#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each way the test can fail to load, served on purpose to a headless
Chromium: the page says in one Russian sentence what happened and what to
do, offers to try again, and leaves no error and no rejection unhandled.

Usage: fail-to-load.py SITE"""

import functools
import http.server
import json
import shutil
import sys
import tempfile
import threading
import time
from pathlib import Path

from local_chromium import QuietHandler, chromium

WATCH_ERRORS = """'use strict';
window.pageErrors = [];
window.addEventListener('error', event => window.pageErrors.push(String(event.message)));
window.addEventListener('unhandledrejection', event => window.pageErrors.push(String(event.reason)));
"""

MISSING = ('Тест не загрузился: сервер не отдал файл {}; скопируйте на сервер всю папку теста и обновите '
           'страницу.')
SPOILT = ('Тест не загрузился: файл {} на сервере испорчен; скопируйте папку теста на сервер заново и обновите '
          'страницу.')
BROKEN = 'Тест не загрузился: связь с сервером прервалась; проверьте сеть и обновите страницу.'
STALLED = 'Тест не загружается: уже 20 секунд с сервера ничего не приходит; проверьте сеть и попробуйте ещё раз.'


class FaultyHandler(QuietHandler):
    """Serves the site, but for the one file that the server's fault is
    about: what it does with it."""
    fault = None
    held = threading.Event()

    def do_GET(self):
        name = self.path.split('?')[0].split('/')[-1]
        what = self.fault(name) if self.fault else None
        if what == 'missing':
            self.send_error(404)
        elif what == 'spoilt':
            self.send_whole(b'{"program": ')
        elif what in ('cut', 'stalls'):
            whole = Path(self.directory, self.path.lstrip('/')).read_bytes()
            self.send_response(200)
            self.send_header('Content-Type', 'application/wasm')
            self.send_header('Content-Length', str(len(whole)))
            self.end_headers()
            self.wfile.write(whole[:len(whole) // 3])
            self.wfile.flush()
            if what == 'stalls':
                self.held.wait(40)
            self.close_connection = True
        elif what == 'gone':
            self.close_connection = True
        else:
            super().do_GET()

    def send_whole(self, body):
        self.send_response(200)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def said_after(origin, fault, expected, seconds):
    FaultyHandler.fault = staticmethod(fault)
    browser = chromium('1')
    try:
        browser.get(origin + '/')
        notice = "document.getElementById('notice-text').textContent"
        deadline = time.monotonic() + seconds
        while (said := browser.execute_script(f'return {notice};')) != expected:
            if time.monotonic() > deadline:
                return f'the page says "{said}", not "{expected}"'
            time.sleep(0.2)
        if browser.execute_script("return document.getElementById('again').hidden;"):
            return 'the page offers no button to try again'
        time.sleep(1)
        errors = browser.execute_script('return window.pageErrors;')
        if errors:
            return f'the page left errors unhandled: {errors}'
        return None
    finally:
        browser.quit()


def main(site):
    work = Path(tempfile.mkdtemp(prefix='fail-to-load-'))
    try:
        served = work / 'site'
        shutil.copytree(site, served)
        (served / 'watch-errors.js').write_text(WATCH_ERRORS)
        page = served / 'index.html'
        page.write_text(page.read_text().replace('</head>', '<script src="watch-errors.js"></script>\n</head>'))
        folder = json.loads((served / 'release.json').read_text())['program']
        server = http.server.ThreadingHTTPServer(('127.0.0.1', 0),
                                                 functools.partial(FaultyHandler, directory=str(served)))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        origin = f'http://127.0.0.1:{server.server_port}'
        program = f'{origin}/{folder}'
        cases = [
            ('with release.json missing', lambda name: 'missing' if name == 'release.json' else None,
             MISSING.format(f'{origin}/release.json'), 10),
            ('with release.json spoilt', lambda name: 'spoilt' if name == 'release.json' else None,
             SPOILT.format(f'{origin}/release.json'), 10),
            ("with Qt's loader missing", lambda name: 'missing' if name == 'qtloader.js' else None,
             MISSING.format(f'{program}qtloader.js'), 10),
            ('with the WebAssembly missing', lambda name: 'missing' if name.endswith('.wasm') else None,
             MISSING.format(f'{program}pascal-quiz.wasm'), 10),
            ("with the program's script missing", lambda name: 'missing' if name == 'pascal-quiz.js' else None,
             MISSING.format(f'{program}pascal-quiz.js'), 10),
            ('with the WebAssembly cut short', lambda name: 'cut' if name.endswith('.wasm') else None, BROKEN, 10),
            ('with the server gone before the WebAssembly',
             lambda name: 'gone' if name.endswith('.wasm') else None, BROKEN, 10),
            ('with the WebAssembly stalled', lambda name: 'stalls' if name.endswith('.wasm') else None,
             STALLED, 30),
        ]
        failed = False
        for what, fault, expected, seconds in cases:
            failure = said_after(origin, fault, expected, seconds)
            FaultyHandler.held.set()
            FaultyHandler.held.clear()
            if failure:
                print(f'FAIL: {what}: {failure}', file=sys.stderr)
                failed = True
            else:
                print(f'{what}: "{expected}", with a button to try again and no error left unhandled')
        server.shutdown()
        return 1 if failed else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
