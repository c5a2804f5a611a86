# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A page in one of three browser engines, each driven by a protocol of its
own, with what the browser test does to it: open an address, evaluate an
expression, click or drag the mouse, tap, type keys and take a picture.

- Chromium, headless, through its WebDriver (local_chromium.py);
- WebKitGTK, the engine of Safari, through its WebDriver, in Debian's
  MiniBrowser on the X display of DISPLAY;
- Firefox ESR through WebDriver BiDi, which it speaks itself, on the X
  display of DISPLAY: headless, it has no WebGL.

Points are in the page's CSS pixels; keys are WebDriver's names below.
"""

import base64
import json
import socket
import subprocess
import sysconfig
import tempfile
import time

import websocket
from local_chromium import chromium
from selenium import webdriver
from selenium.webdriver.remote.command import Command
from selenium.webdriver.webkitgtk.options import Options as WebKitOptions

KEYS = {'Tab': '\ue004', 'Return': '\ue006', 'Shift': '\ue008', 'Escape': '\ue00c', 'Space': ' '}


def key_actions(keys):
    """W3C actions that type each of the keys in turn: a name of KEYS, a
    character, or Shift+NAME."""
    actions = []
    for key in keys:
        held = []
        if key.startswith('Shift+'):
            held, key = [KEYS['Shift']], key[len('Shift+'):]
        value = KEYS.get(key, key)
        actions += [{'type': 'keyDown', 'value': k} for k in held + [value]]
        actions += [{'type': 'keyUp', 'value': k} for k in [value] + held]
    return [{'type': 'key', 'id': 'keyboard', 'actions': actions}]


def click_actions(x, y, pointer='mouse'):
    """W3C actions that click the mouse at a point, or tap it where the
    pointer is 'touch'."""
    return [{'type': 'pointer', 'id': pointer, 'parameters': {'pointerType': pointer},
             'actions': [{'type': 'pointerMove', 'x': round(x), 'y': round(y), 'duration': 0},
                         {'type': 'pointerDown', 'button': 0}, {'type': 'pointerUp', 'button': 0}]}]


def drag_actions(x0, y0, x1, y1):
    """W3C actions that press the mouse at one point, move it to another in
    a fifth of a second and let go."""
    return [{'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'},
             'actions': [{'type': 'pointerMove', 'x': round(x0), 'y': round(y0), 'duration': 0},
                         {'type': 'pointerDown', 'button': 0},
                         {'type': 'pointerMove', 'x': round((x0 + x1) / 2), 'y': round((y0 + y1) / 2), 'duration': 100},
                         {'type': 'pointerMove', 'x': round(x1), 'y': round(y1), 'duration': 100},
                         {'type': 'pointerUp', 'button': 0}]}]


class Page:
    """What every engine's page does through its own perform(actions)."""

    def click(self, x, y):
        self.perform(click_actions(x, y))

    def tap(self, x, y):
        self.perform(click_actions(x, y, 'touch'))

    def drag(self, x0, y0, x1, y1):
        self.perform(drag_actions(x0, y0, x1, y1))

    def press(self, *keys):
        self.perform(key_actions(keys))


class WebDriverPage(Page):
    """A page of a browser that a classic WebDriver drives."""

    def __init__(self, driver, engine):
        self.driver = driver
        self.engine = engine

    def open(self, url):
        self.driver.get(url)

    def evaluate(self, expression):
        return self.driver.execute_script(f'return ({expression});')

    def perform(self, actions):
        self.driver.execute(Command.W3C_ACTIONS, {'actions': actions})

    def screenshot(self, path):
        self.driver.save_screenshot(str(path))

    def widen(self, pixels):
        size = self.driver.get_window_size()
        self.driver.set_window_size(size['width'] + pixels, size['height'])

    def visible_text(self):
        return self.driver.find_element('tag name', 'body').text

    def addresses_asked(self):
        """What the page asked for, where the engine tells: Chromium's
        performance log."""
        if self.engine != 'chromium':
            return None
        addresses = []
        for entry in self.driver.get_log('performance'):
            message = json.loads(entry['message'])['message']
            if message.get('method') == 'Network.requestWillBeSent':
                addresses.append(message['params']['request']['url'])
        return addresses

    def quit(self):
        self.driver.quit()


def free_port():
    with socket.socket() as probe:
        probe.bind(('127.0.0.1', 0))
        return probe.getsockname()[1]


class BiDiPage(Page):
    """The page of a Firefox of a fresh profile, driven through WebDriver
    BiDi, which keeps every address the page asks for."""

    engine = 'firefox'

    def __init__(self, ratio):
        self.profile = tempfile.TemporaryDirectory()
        port = free_port()
        self.firefox = subprocess.Popen(
            ['/usr/bin/firefox-esr', '--no-remote', '--profile', self.profile.name,
             f'--remote-debugging-port={port}', 'about:blank'],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 60
        while True:
            try:
                self.socket = websocket.create_connection(f'ws://127.0.0.1:{port}/session', suppress_origin=True)
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.2)
        self.ids = iter(range(1, 1 << 31))
        self.asked = []
        self.call('session.new', capabilities={})
        self.call('session.subscribe', events=['network.beforeRequestSent'])
        self.context = self.call('browsingContext.getTree')['contexts'][0]['context']
        self.viewport = {'width': 1280, 'height': 1024}
        self.ratio = float(ratio)
        self.call('browsingContext.setViewport', context=self.context, viewport=self.viewport,
                  devicePixelRatio=self.ratio)

    def call(self, method, **params):
        number = next(self.ids)
        self.socket.send(json.dumps({'id': number, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get('method') == 'network.beforeRequestSent':
                self.asked.append(message['params']['request']['url'])
            elif message.get('id') == number:
                if message.get('type') == 'error':
                    raise RuntimeError(f'{method}: {message["error"]}: {message.get("message")}')
                return message['result']

    def open(self, url):
        self.call('browsingContext.navigate', context=self.context, url=url, wait='complete')

    def evaluate(self, expression):
        result = self.call('script.evaluate', expression=expression, target={'context': self.context},
                           awaitPromise=True, serializationOptions={'maxObjectDepth': 0})
        if result.get('type') == 'exception':
            raise RuntimeError(result['exceptionDetails']['text'])
        return result['result'].get('value')

    def perform(self, actions):
        self.call('input.performActions', context=self.context, actions=actions)

    def screenshot(self, path):
        picture = self.call('browsingContext.captureScreenshot', context=self.context)
        path.write_bytes(base64.b64decode(picture['data']))

    def widen(self, pixels):
        self.viewport['width'] += pixels
        self.call('browsingContext.setViewport', context=self.context, viewport=self.viewport,
                  devicePixelRatio=self.ratio)

    def visible_text(self):
        return self.evaluate('document.body.innerText').strip()

    def addresses_asked(self):
        return list(self.asked)

    def quit(self):
        try:
            self.call('session.end')
        finally:
            self.socket.close()
            self.firefox.terminate()
            self.firefox.wait()
            self.profile.cleanup()


def open_browser(engine, ratio, *switches):
    """A fresh browser of the engine, at the device pixel ratio given; the
    switches are Chromium's."""
    if engine == 'chromium':
        return WebDriverPage(chromium(ratio, *switches), engine)
    if engine == 'webkit':
        options = WebKitOptions()
        options.binary_location = f'/usr/lib/{sysconfig.get_config_var("MULTIARCH")}/webkit2gtk-4.1/MiniBrowser'
        options.add_argument('--automation')
        driver = webdriver.WebKitGTK(executable_path='/usr/bin/WebKitWebDriver', options=options)
        driver.set_window_size(1280, 1024)
        return WebDriverPage(driver, engine)
    return BiDiPage(ratio)
