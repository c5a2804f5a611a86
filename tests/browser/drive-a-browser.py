#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes the test in a browser engine (browser_pages.py) on the site served
from this machine alone.

Usage: drive-a-browser.py ENGINE SITE-DIR SHOT-DIR

In Chromium, at each device pixel ratio a person's screen may have, the
whole test is taken by clicks, with the answers and on the controls that
scripts/x11-session.sh and scripts/form-layout.sh give the X11 tests. The
question window is shot at the start and at question 7 as the Linux build's
test shoots it (SHOT-DIR/browser-question-window-start-RATIO.png and the
like), the result window as it opened (browser-result-window-RATIO.png) and
once closed and brought back with Ok (browser-result-window-again-RATIO.png),
each at its designed place and its size in the layout's pixels, for the
caller to hold against the Linux build's; then the question window is
closed, which the page must tell. From the first click until then the page
asks before it is left, and after it no more. At ratio 1 the page is also
cropped as the docs show it (SHOT-DIR/docs/browser), and the question
window is dragged by its title bar to the bottom edge and back
(browser-question-window-dragged-back-1.png). The test is taken by
keys too. Then the page is opened in a Chromium without JavaScript, without
WebGL, and from a file, and must say what stops the test, and without
JavaScript that alone. Every request of every page must go to the local
server.

In Chromium the test is taken again on pages of four sizes, from a phone's
up (SMALL_PAGES), on the controls where the page's mirror of the program
lays them (shots in SHOT-DIR/pages/WIDTHxHEIGHT). Chromium and Firefox take
the test by touch as well, tapping where the clicks go, at ratio 1 (shots
in SHOT-DIR/touch). Firefox takes the test by clicks at ratios 1 and 1.5
and by keys, WebKit by keys, their shots named by the engine
(firefox-result-window-1.png and the like). Every engine takes it with a
screen reader too, through the page's accessibility tree alone: Chromium's
read through its DevTools, Firefox's and WebKit's over the accessibility
bus of the X11 session that they run in. In every engine no promise of the
page's may be left rejected with no one to handle it.
"""

import contextlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from accessibility_tree import AtspiTree, ChromiumTree
from browser_pages import open_browser
from failing import fail, wait_until
from local_chromium import serve

HERE = Path(__file__).resolve().parent
SCRIPTS = HERE.parent.parent / 'scripts'
sys.path.insert(0, str(HERE.parent))
import exam  # the tests' exam, one folder up
RATIOS = ['1', '1.25', '1.5', '2']
# Qt 6.4's WebAssembly platform frames a window itself: a border of 4 and a
# title bar of 18 of the layout's pixels, whatever the pixel ratio.
FRAME_LEFT, FRAME_TOP = 4, 26
# What the page says, before the program loads, in a browser without WebGL
# and opened from a file, and once the question window is closed.
WITHOUT_WEBGL = 'Этот браузер не может открыть тест: в нём нет WebGL.'
FROM_A_FILE = 'Тест открывается только с веб-сервера, не из файла.'
TEST_ENDED = 'Тест окончен.'
# All that a page without JavaScript shows.
WITHOUT_JAVASCRIPT = 'Для теста в браузере нужен JavaScript: включите его и обновите страницу.'
# Where Qt draws a window's close button: in its title bar's right end.
CLOSE_FROM_RIGHT, CLOSE_FROM_TOP = 14, 13


def from_scripts(command):
    """What the X11 tests' shell helpers say, split into words."""
    words = subprocess.run(['bash', '-c', f'source "{SCRIPTS}/x11-session.sh" && source "{SCRIPTS}/form-layout.sh" '
                            f'&& {command}'], capture_output=True, text=True, check=True).stdout.split()
    return words


def point(text):
    x, y = text.split(',')
    return int(x), int(y)


def requests_elsewhere(browser, origin):
    """The addresses of the page's requests that went anywhere but the site,
    where the engine tells them."""
    return [url for url in browser.addresses_asked() or []
            if not url.startswith((origin + '/', 'data:', 'blob:'))]


def asks_before_leaving(browser):
    """Whether leaving the page or loading it again would ask first: whether
    the page cancels the unload that the browser asks it about."""
    return browser.evaluate("(() => { const leaving = new Event('beforeunload', {cancelable: true});"
                            " window.dispatchEvent(leaving); return leaving.defaultPrevented; })()")


# The site as the test serves it: the site itself, and a script that its
# page runs first, which keeps the reason of every promise of the page's
# that is rejected with no one to handle it.
WATCH_REJECTIONS = """'use strict';
window.unhandledRejections = [];
window.addEventListener('unhandledrejection', function (event) {
    window.unhandledRejections.push(String(event.reason));
});
"""


def watched_site(site, work):
    served = Path(work) / 'site'
    shutil.copytree(site, served)
    (served / 'watch-rejections.js').write_text(WATCH_REJECTIONS)
    page = served / 'index.html'
    page.write_text(page.read_text().replace('</head>', '<script src="watch-rejections.js"></script>\n</head>'))
    return served


def unhandled_rejections(browser):
    return browser.evaluate('window.unhandledRejections.join("; ")')


def settled(browser, path):
    """The page's picture, once two taken a tenth of a second apart agree."""
    before = None
    for _ in range(100):
        browser.screenshot(path)
        now = path.read_bytes()
        if now == before:
            return
        before = now
        time.sleep(0.1)
    fail('the page never settled into one picture')


def open_the_page(browser, url, what):
    """Opens the page and waits for it to show the program."""
    browser.open(url)
    wait_until(lambda: browser.evaluate("!document.getElementById('screen').hidden"), 30,
               f'{what} the page never showed the program')


def frame_size(form):
    width, height = (int(n) for n in from_scripts(f'window_size {form}'))
    return width + 2 * FRAME_LEFT, height + FRAME_TOP + FRAME_LEFT


class DesignedLayout:
    """The windows and controls where their forms place them, on a page
    with room for both: the places of the X11 tests' helpers."""

    def __init__(self):
        self.places = {form: point(from_scripts(f'window_place {form}')[0]) for form in ('UTest', 'Unit2')}
        self.rects = {}
        for control in ['RB1', 'RB2', 'RB3', 'RB4', 'SpeedButton16'] + [f'SpeedButton{n}' for n in range(1, 13)]:
            size = f"//widget[@name='{control}']/property[@name='geometry']/rect"
            x, y, width, height = from_scripts(f'control_centre {control} && xmllint --xpath '
                                               f'"concat({size}/width, \' \', {size}/height)" "$question_form"')
            self.rects[control] = int(x) - int(width) / 2, int(y) - int(height) / 2, int(width), int(height)

    def window(self, form):
        """The window's frame's top-left corner on the page."""
        return self.places[form]

    def control(self, control):
        """The place of a control of the question window on the page: x, y,
        width, height."""
        x, y, width, height = self.rects[control]
        place = self.window('UTest')
        return place[0] + FRAME_LEFT + x, place[1] + FRAME_TOP + y, width, height

    def centre(self, control):
        x, y, width, height = self.control(control)
        return x + width / 2, y + height / 2


class MirroredLayout:
    """The windows and controls where the page's mirror of the program lays
    them (mirror.js), wherever the page's size has put them."""

    TITLES = {'UTest': exam.title('question-window'), 'Unit2': exam.title('result-window')}

    def __init__(self, browser):
        self.browser = browser
        self.last_places = {}

    def rect(self, selector):
        """The place of the element of the selector, if there is one."""
        return self.browser.evaluate(
            f"(() => {{ const element = document.querySelector('#mirror {selector}');"
            " if (!element) return null; const r = element.getBoundingClientRect();"
            " return [r.x, r.y, r.width, r.height]; })()")

    def window(self, form):
        """Where the window is, or was last seen while it is hidden."""
        rect = self.rect(f'[role="dialog"][aria-label="{self.TITLES[form]}"]')
        if rect:
            self.last_places[form] = round(rect[0]) - FRAME_LEFT, round(rect[1]) - FRAME_TOP
        return self.last_places[form]

    def control(self, control):
        if control.startswith('RB'):
            selector = f'[role="radio"]:nth-of-type({control[2:]})'
        elif control == 'SpeedButton16':
            selector = '[aria-label="Ok: проверить ответ"]'
        else:
            selector = f'[aria-label="Вопрос {control[len("SpeedButton"):]}"]'
        return self.rect(selector)

    def centre(self, control):
        x, y, width, height = self.control(control)
        return x + width / 2, y + height / 2


def window_shooter(browser, ratio, shots, form, layout):
    """What shoots the page once it has changed from a picture (if given)
    and settled, and the form's window where the layout has it, at the
    layout's size, into SHOT-DIR/ENGINE-NAME-RATIO.png, where Chromium's
    engine is named browser; it returns the page's picture."""
    prefix = 'browser' if browser.engine == 'chromium' else browser.engine
    size = tuple(int(n) for n in from_scripts(f'window_size {form}'))
    scale = float(ratio)
    width, height = [round(size[i] * scale) for i in (0, 1)]

    def shoot(name, unlike=None):
        page = shots / f'{prefix}-page-{name}-{ratio}.png'
        if unlike is not None:
            wait_until(lambda: browser.screenshot(page) or page.read_bytes() != unlike, 10,
                       f'in {browser.engine} at ratio {ratio} the page did not change for {name}')
        settled(browser, page)
        place = layout.window(form)
        left, top = [round((place[i] + (FRAME_LEFT, FRAME_TOP)[i]) * scale) for i in (0, 1)]
        subprocess.run(['convert', str(page), '-crop', f'{width}x{height}+{left}+{top}', '+repage',
                        '-resize', f'{size[0]}x{size[1]}!', str(shots / f'{prefix}-{name}-{ratio}.png')],
                       check=True)
        return page.read_bytes()

    return shoot


def shoot_for_the_docs(shots):
    """Crops the page at ratio 1 as the docs show it, around the windows'
    frames with 8 pixels of the page on every side, into
    SHOT-DIR/docs/browser: question 7 chosen, and both windows at the end."""
    frames = {}
    for form in ('UTest', 'Unit2'):
        x, y = point(from_scripts(f'window_place {form}')[0])
        width, height = (int(n) for n in from_scripts(f'window_size {form}'))
        frames[form] = (x, y, x + width + 2 * FRAME_LEFT, y + height + FRAME_TOP + FRAME_LEFT)
    docs = shots / 'docs' / 'browser'
    docs.mkdir(parents=True, exist_ok=True)
    for page, picture, forms in (('question-window-question-7', 'question-window-question-7', ['UTest']),
                                 ('result-window', 'both-windows-finished', ['UTest', 'Unit2'])):
        left, top = (min(frames[form][i] for form in forms) - 8 for i in (0, 1))
        right, bottom = (max(frames[form][i] for form in forms) + 8 for i in (2, 3))
        subprocess.run(['convert', str(shots / f'browser-page-{page}-1.png'),
                        '-crop', f'{right - left}x{bottom - top}+{left}+{top}', '+repage', str(docs / f'{picture}.png')],
                       check=True)


def narrowed_and_widened(browser):
    """The page made narrower and as wide again, as a student may do to the
    browser's window in the middle of the test, each time until the
    program's screen has taken the page's new width."""
    screen = "document.querySelector('#screen')"
    for pixels in (-40, 40):
        width = browser.evaluate(f'{screen}.clientWidth') + pixels
        browser.widen(pixels)
        wait_until(lambda: browser.evaluate(
            f'{screen}.clientWidth == {width} && {screen}.width == Math.round({width} * window.devicePixelRatio)'),
            10, f'in {browser.engine} the program\'s screen never became {width} pixels wide')


# Keeps the last tree that the program told the page, as the page's event
# "programtree" carries it, for FOCUS_FOLLOWS.
KEEP_THE_PROGRAMS_TREE = '''(() => {
    window.addEventListener('programtree', event => { window.programsTree = JSON.parse(event.detail); });
    return true;
})()'''
# The controls that have the keyboard in the program, by the tree that the
# program last told, and the page's focus: [[id, name]...], [id, name]. A
# list's current row is marked focused whether or not the list has the
# keyboard; where it has, the row is what the keyboard is on.
FOCUSES = '''(() => {
    const focused = (nodes, inFocus) => (nodes || []).flatMap(node => {
        const inside = focused(node.children, node.focused);
        const has = node.focused && (node.role !== 'option' || inFocus);
        return inside.length ? inside : has ? [[String(node.id), node.name]] : [];
    });
    const element = document.activeElement;
    return JSON.stringify([focused(window.programsTree, false),
            [element && element.dataset.control || null, element && (element.getAttribute('aria-label')
                                                                      || element.tagName)]]);
})()'''


def press_and_follow(browser, keys, where):
    """Presses each key in turn, and after each waits for the page's focus to
    be where the program's keyboard is."""
    for key in keys:
        browser.press(key)
        deadline = time.monotonic() + 10
        while True:
            program, page = json.loads(browser.evaluate(FOCUSES))
            if len(program) == 1 and program[0][0] == page[0]:
                break
            if time.monotonic() > deadline:
                fail(f'in {browser.engine} the page\'s focus did not follow the program\'s after {key} {where}:'
                     f' the program\'s keyboard is on {[name for _, name in program]}, the page\'s focus on'
                     f' {page[1]}')
            time.sleep(0.1)


def take_the_test_by_keys(browser, url, shots):
    """The whole test with the keyboard alone, as the X11 test by keys takes
    it: Tab, or Shift+Tab back from the variants, to the open question
    button, Space, the answer's digit and Return, on a page narrowed and
    widened again first; then Escape puts the result window away and Return
    brings it back. After every key the page's focus is where the program's
    keyboard is."""
    answers = exam.answers('screenshots')
    shoot = window_shooter(browser, '1', shots, 'Unit2', DesignedLayout())
    open_the_page(browser, url, f'in {browser.engine} by keys')
    start = shots / f'{browser.engine}-start-keys.png'
    settled(browser, start)
    narrowed_and_widened(browser)
    browser.evaluate(KEEP_THE_PROGRAMS_TREE)
    for n, answer in enumerate(answers, start=1):
        press_and_follow(browser, ['Tab' if n == 1 else 'Shift+Tab', 'Space', str(answer), 'Return'],
                         f'in question {n}')
    shown = shoot('result-window-keys', unlike=start.read_bytes())
    press_and_follow(browser, ['Escape'], 'in the result window')
    closed = shoot('result-window-keys-closed', unlike=shown)
    press_and_follow(browser, ['Return'], 'once the result window was put away')
    shoot('result-window-keys-again', unlike=closed)


def drag_back_from_the_bottom(browser, url, shots):
    """Drags the question window by its title bar to the page's bottom edge,
    and back from the part of the bar that stays on the page, to where it
    was: shot as browser-question-window-dragged-back-1.png."""
    place = point(from_scripts('window_place UTest')[0])
    width = int(from_scripts('window_size UTest')[0]) + 2 * FRAME_LEFT
    open_the_page(browser, url, 'for the drag')
    shoot = window_shooter(browser, '1', shots, 'UTest', DesignedLayout())
    start = shoot('question-window-before-drag')
    bottom = browser.evaluate('window.innerHeight') - 1
    grip = place[0] + width // 2, place[1] + FRAME_TOP // 2
    browser.drag(*grip, grip[0], bottom)
    at_the_bottom = shoot('question-window-at-the-bottom', unlike=start)
    browser.drag(grip[0], bottom + 1 - FRAME_TOP // 2, *grip)
    shoot('question-window-dragged-back', unlike=at_the_bottom)


def whole_on_the_page(browser, layout, form):
    x, y = layout.window(form)
    width, height = frame_size(form)
    return (x >= 0 and y >= 0 and x + width <= browser.evaluate('window.innerWidth')
            and y + height <= browser.evaluate('window.innerHeight'))


def take_the_test(browser, url, ratio, shots, by_touch=False, layout=None):
    """The whole test by clicks, or by taps alone where by_touch, on the
    controls where the layout has them (where the forms place them if none
    is given): each window must be whole on the page, and the result window
    must leave Ok whole."""
    answers = exam.answers('screenshots')
    what = f'in {browser.engine} at ratio {ratio}' + (' by touch' if by_touch else '')
    press = browser.tap if by_touch else browser.click
    open_the_page(browser, url, what)
    layout = layout or DesignedLayout()
    shoot_question = window_shooter(browser, ratio, shots, 'UTest', layout)
    shoot_question('question-window-start')
    if not whole_on_the_page(browser, layout, 'UTest'):
        fail(f'{what} the question window, at {layout.window("UTest")}, is not whole on the page')

    def click(control):
        press(*layout.centre(control))

    # Question 7 is shot in the states that the Linux build's test shoots:
    # its variant chosen, then checked.
    for n, answer in enumerate(answers, start=1):
        click(f'SpeedButton{n}')
        if n == 1 and not asks_before_leaving(browser):
            fail(f'{what} the page would be left with no question during the test')
        if n == 7:
            shown = shoot_question('question-7-shown')
        click(f'RB{answer}')
        if n == 7:
            chosen = shoot_question('question-window-question-7', unlike=shown)
        click('SpeedButton16')
        if n == 7:
            shoot_question('question-window-after-ok', unlike=chosen)
    shoot = window_shooter(browser, ratio, shots, 'Unit2', layout)

    def close(form):
        x, y = layout.window(form)
        press(x + frame_size(form)[0] - CLOSE_FROM_RIGHT, y + CLOSE_FROM_TOP)

    shown = shoot('result-window')
    result = layout.window('Unit2')
    result_width, result_height = frame_size('Unit2')
    ok_x, ok_y, ok_width, ok_height = layout.control('SpeedButton16')
    off_ok = (result[0] + result_width <= ok_x or ok_x + ok_width <= result[0]
              or result[1] + result_height <= ok_y or ok_y + ok_height <= result[1])
    if not whole_on_the_page(browser, layout, 'Unit2') or not off_ok:
        fail(f'{what} the result window, at {result}, is not whole on the page or covers Ok')
    # A closed result window only hides, and Ok brings it back as it was.
    close('Unit2')
    closed = shoot('result-window-closed', unlike=shown)
    click('SpeedButton16')
    shoot('result-window-again', unlike=closed)

    # Closing the question window, which the result window covers in part,
    # ends the test, and the page says so.
    close('Unit2')
    close('UTest')
    notice = lambda: browser.evaluate(
        "document.getElementById('notice').hidden ? '' : document.getElementById('notice').textContent")
    wait_until(lambda: TEST_ENDED in notice(), 10,
               f'{what} the page said "{notice().strip()}" once the question window was closed')
    if asks_before_leaving(browser):
        fail(f'{what} the page still asks before it is left once the test has ended')


# Pages smaller than the screen that the windows were laid out on, in
# Chromium: a phone's, 360 by 640 at a device pixel ratio of 2, which the
# page has the browser show scaled down by three quarters, taken by touch
# (the ratio of its shots is 1.5); a small window; a screen of 1366 by 768
# at 125 % less the browser's bars; and the laid-out screen's own size.
SMALL_PAGES = [(360, 640, 'phone'), (800, 500, 'window'), (1093, 506, 'window'), (1280, 1024, 'window')]


def take_the_test_on_a_page_of(width, height, kind, origin, shots):
    """The whole test on a page of the size, by taps on a phone and by
    clicks in a window, on the controls wherever the page's size has put
    them, shot into SHOT-DIR/pages/WIDTHxHEIGHT."""
    phone = kind == 'phone'
    ratio = '1.5' if phone else '1'
    what = f'on a page of {width}x{height}'
    with checked(open_browser('chromium', '1'), origin, what) as browser:
        browser.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': 2 if phone else 1, 'mobile': phone})
        if phone:
            browser.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True})
        page_shots = shots / 'pages' / f'{width}x{height}'
        page_shots.mkdir(parents=True, exist_ok=True)
        take_the_test(browser, origin + '/', ratio, page_shots, by_touch=phone, layout=MirroredLayout(browser))
        shown_at = browser.evaluate('window.devicePixelRatio * window.visualViewport.scale')
        if abs(shown_at - float(ratio)) > 0.01:
            fail(f'{what} the page was shown at {shown_at} screen pixels a pixel of its own, not {ratio}')


# Pages lower than the question window, at a device pixel ratio of 2: a
# screen of 1280 by 720 at 200 % less the browser's bars, and one of 1366 by
# 768. The page scrolls to what lies below.
SHORT_PAGES = [(640, 295), (683, 319)]


def question_shown(browser):
    """Whether the page's mirror shows a question: its first variant is
    named by its caption, not «Вариант 1» as with no question."""
    return browser.evaluate("(() => { const radio = document.querySelector('#mirror [role=\"radio\"]');"
                            " return radio !== null && radio.getAttribute('aria-label') !== 'Вариант 1'; })()")


def take_the_test_on_a_short_page(width, height, origin):
    """The whole test by clicks on a page of the size, each control scrolled
    to first as a user scrolls the page; the result window must list the
    verdicts of the answers given."""
    what = f'on a short page of {width}x{height}'
    with checked(open_browser('chromium', '1'), origin, what) as browser:
        browser.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': 2, 'mobile': False})
        open_the_page(browser, origin + '/', what)
        layout = MirroredLayout(browser)

        def click(control):
            x, y, control_width, control_height = layout.control(control)
            below = y + control_height - browser.evaluate('window.innerHeight')
            if below > 0 or y < 0:
                browser.evaluate(f'window.scrollBy(0, {below + 8 if below > 0 else y - 8})')
                x, y, control_width, control_height = layout.control(control)
            if y < 0 or y + control_height > browser.evaluate('window.innerHeight'):
                fail(f'{what} the page did not scroll to {control}')
            browser.click(x + control_width / 2, y + control_height / 2)

        for n, answer in enumerate(exam.answers('screenshots'), start=1):
            click(f'SpeedButton{n}')
            wait_until(lambda: question_shown(browser), 10, f'{what} question {n} was not shown')
            click(f'RB{answer}')
            click('SpeedButton16')
        shown = (f"[...document.querySelectorAll('#mirror [role=\"dialog\"][aria-label=\"{exam.title('result-window')}\"]"
                 " [role=\"option\"]')].map(option => option.textContent)")
        wait_until(lambda: browser.evaluate(shown) == VERDICTS, 10,
                   f'{what} the result window lists {browser.evaluate(shown)}')


def phone_pictures(origin, shots, turned):
    """The whole test by taps on a phone of 390 by 844 at a device pixel
    ratio of 3, turned to 844 by 390 at question 6 and back at question 9
    where TURNED; the pictures of the question window, its frame with it, at
    question 10 with its variant chosen, and of the result window at the
    end, with a margin of 3 pixels of the screen around each where TURNED:
    the page may place a window a pixel off once it has turned."""
    margin = 3 if turned else 0
    what = 'on a phone turned and back' if turned else 'on a phone'
    name = 'turned' if turned else 'upright'
    with checked(open_browser('chromium', '1'), origin, what) as browser:
        def hold(width, height):
            browser.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': width, 'height': height, 'deviceScaleFactor': 3, 'mobile': True})

        hold(390, 844)
        browser.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True})
        open_the_page(browser, origin + '/', what)
        layout = MirroredLayout(browser)

        def tap(control):
            browser.tap(*layout.centre(control))

        def picture(form, path):
            settled(browser, path)
            ratio = browser.evaluate('window.devicePixelRatio * window.visualViewport.scale')
            x, y = layout.window(form)
            width, height = frame_size(form)
            crop = [round(n * ratio) + extra for n, extra in
                    ((width, 2 * margin), (height, 2 * margin), (x, -margin), (y, -margin))]
            subprocess.run(['convert', str(path), '-crop', '{}x{}+{}+{}'.format(*crop), '+repage', str(path)],
                           check=True)
            return path

        for n, answer in enumerate(exam.answers('screenshots'), start=1):
            if turned and n in (6, 9):
                hold(*((844, 390) if n == 6 else (390, 844)))
                wait_until(lambda: browser.evaluate('window.innerWidth > window.innerHeight') == (n == 6), 10,
                           f'{what} the page never turned at question {n}')
                # The mirror follows the windows once the program has laid
                # them on the turned screen: the buttons are tapped once
                # they lie on the page and stay where they are.
                places = []

                def settled_on_the_page():
                    place = layout.control(f'SpeedButton{n}')
                    places.append(place)
                    inside = browser.evaluate(
                        f'{place[0] + place[2]} <= window.innerWidth && {place[1] + place[3]} <= window.innerHeight'
                        f' && {min(place[0], place[1])} >= 0')
                    return inside and len(places) > 5 and places[-5:] == [place] * 5

                wait_until(settled_on_the_page, 10, f'{what} question button {n} never settled on the turned page')
            tap(f'SpeedButton{n}')
            wait_until(lambda: question_shown(browser), 10, f'{what} question {n} was not shown')
            tap(f'RB{answer}')
            if n == 10:
                question = picture('UTest', shots / f'phone-{name}-question-10.png')
            tap('SpeedButton16')
        wait_until(lambda: layout.rect(f'[role="dialog"][aria-label="{exam.title("result-window")}"]'), 10,
                   f'{what} the result window never came')
        return question, picture('Unit2', shots / f'phone-{name}-result-window.png')


def turn_a_phone_and_back(origin, shots):
    """A phone turned on its side and back while the test runs shows its
    windows whole, as one never turned does. A turned page may place a
    window a fraction of a pixel off, which changes every edge a little: the
    pictures are held to each other at a quarter of their size, where that
    fades, and at the best of the places that the margin allows; a window
    left in pieces differs in far more than the 1 % of its pixels allowed."""
    upright = phone_pictures(origin, shots, turned=False)
    turned = phone_pictures(origin, shots, turned=True)

    def size(picture):
        return [int(n) for n in subprocess.run(['identify', '-format', '%w %h', str(picture)], capture_output=True,
                                               text=True, check=True).stdout.split()]

    def differing_at(quarter, after, width, height, dx, dy):
        small = after.with_suffix('.quarter.png')
        subprocess.run(['convert', f'{after}[{width}x{height}+{dx}+{dy}]', '-resize', '25%', str(small)], check=True)
        return int(subprocess.run(['compare', '-metric', 'AE', '-fuzz', '15%', str(quarter), str(small), 'null:'],
                                  capture_output=True, text=True).stderr.split()[0])

    for before, after in zip(upright, turned):
        (width, height), (wider, higher) = size(before), size(after)
        quarter = before.with_suffix('.quarter.png')
        subprocess.run(['convert', str(before), '-resize', '25%', str(quarter)], check=True)
        differing = min(differing_at(quarter, after, width, height, dx, dy)
                        for dx in range(wider - width + 1) for dy in range(higher - height + 1))
        if differing > width * height / 16 / 100:
            fail(f'on a phone turned and back {after.name} differs from {before.name} in {differing} of its'
                 f' {width * height // 16} pixels at a quarter of its size')


# What a screen reader reads of the result window once the screenshots'
# answers are taken, as the tests' exam says.
VERDICTS = [exam.verdict_line(n, answer) for n, answer in enumerate(exam.answers('screenshots'), start=1)]
GRADE = exam.grade_caption(sum(answer == question.right_variant
                               for answer, question in zip(exam.answers('screenshots'), exam.questions())))
PAGE_TITLE = 'Тест по Паскалю'
# The name by which each engine's browser is on the accessibility bus.
APPLICATIONS = {'firefox': 'Firefox', 'webkit': 'MiniBrowser'}


def read_rows(question):
    """The question's rows as a screen reader names them: with their runs of
    spaces read as one, and none at either end; a blank row by the page's
    name for it."""
    return [' '.join(row.split()) or 'пустая строка' for row in question.rows]


def take_the_test_with_a_screen_reader(browser, url, page_tree, arrive=lambda: None):
    """The whole test as a screen reader takes it: reading the page's
    accessibility tree at each step, and pressing the question buttons,
    checking the variants and pressing Ok through the tree alone, once
    ARRIVE has brought the keyboard to the page. Prints the tree at the start
    and at the end."""
    answers = exam.answers('screenshots')
    where = f'in {browser.engine} with a screen reader'
    open_the_page(browser, url, where)
    arrive()
    activate = page_tree.activate

    def read_until(condition, what):
        deadline = time.monotonic() + 10
        while not condition(tree := page_tree.read()):
            if time.monotonic() > deadline:
                fail(f'{where} {what}; the page reads:\n' + '\n'.join(tree.lines()))
            time.sleep(0.1)
        return tree

    def one(tree, role, name):
        nodes = tree.find(role, name)
        if len(nodes) != 1:
            fail(f'{where} the page has {len(nodes)} {role} named "{name}", not one')
        return nodes[0]

    def usable(tree, number):
        return 'disabled' not in one(tree, 'button', f'Вопрос {number}').marks

    def announced(tree):
        """What the page's live regions hold, each as a screen reader reads it."""
        return [' '.join(' '.join(text.name for text in region.find('StaticText')).split())
                for region in tree.find('status')]

    def focused(tree):
        """The names of the program's controls that have the keyboard."""
        return [node.name for window in tree.find('dialog') for node in window.descendants() if 'focused' in node.marks]

    tree = read_until(lambda tree: focused(tree) == ['Текст вопроса'],
                      'the question window never came with the keyboard on the question\'s text')
    question_window = one(tree, 'dialog', exam.title('question-window'))
    print('The page read by a screen reader at the start:\n' + '\n'.join(question_window.lines()))
    if not usable(tree, 1) or any(usable(tree, n) for n in range(2, 13)):
        fail(f'{where} the question buttons 1 to 12 are not usable, 1 alone')
    if [radio.name for radio in tree.find('radio')] != [f'Вариант {k}' for k in range(1, 5)]:
        fail(f'{where} the variants are not named Вариант 1 to 4 at the start')
    one(tree, 'button', 'Ok: проверить ответ')
    for (n, answer), question in zip(enumerate(answers, start=1), exam.questions()):
        activate(one(tree, 'button', f'Вопрос {n}'))
        tree = read_until(lambda tree: one(tree, 'listbox', 'Текст вопроса').find('option')
                          and tree.find('radio')[0].name != 'Вариант 1', f'question {n} was not shown')
        rows = read_rows(question)
        tree = read_until(lambda tree: [' '.join(option.name.split()) for option in
                                        one(tree, 'listbox', 'Текст вопроса').find('option')] == rows
                          and [radio.name for radio in tree.find('radio')] == question.variants,
                          f'question {n} was not read as its rows {rows} and variants {question.variants}')
        heard = ' '.join(' '.join(row.split()) for row in question.rows if row.strip())
        tree = read_until(lambda tree: heard in announced(tree), f'question {n}\'s text was not announced: "{heard}"')
        variant = tree.find('radio')[answer - 1].name
        activate(tree.find('radio')[answer - 1])
        tree = read_until(lambda tree: 'checked' in one(tree, 'radio', variant).marks,
                          f'the variant "{variant}" of question {n} was not checked')
        activate(one(tree, 'button', 'Ok: проверить ответ'))
        if n < 12:
            tree = read_until(lambda tree: usable(tree, n + 1) and not usable(tree, n),
                              f'Ok on question {n} did not open question {n + 1} alone')
            tree = read_until(lambda tree: f'Вопрос {n + 1} открыт' in announced(tree),
                              f'Ok on question {n} did not announce "Вопрос {n + 1} открыт"')
    tree = read_until(lambda tree: tree.find('dialog', exam.title('result-window')), 'the result window never came')
    result = one(tree, 'dialog', exam.title('result-window'))
    verdicts = [option.name for option in result.find('option')]
    if verdicts != VERDICTS:
        fail(f'{where} the result window reads {verdicts}')
    one(result, 'StaticText', GRADE)
    print('The page read by a screen reader at the end:\n' + '\n'.join(result.lines()))


def take_the_test_with_a_screen_reader_in(engine, origin):
    """The whole test through the engine's accessibility tree: Chromium's
    read through its DevTools, Firefox's and WebKit's over the session's
    AT-SPI bus, which they speak to once asked to."""
    if engine == 'chromium':
        with checked(open_browser(engine, '1', '--force-renderer-accessibility'), origin,
                     'with a screen reader') as browser:
            take_the_test_with_a_screen_reader(browser, origin + '/', ChromiumTree(browser.driver))
    else:
        # Firefox opens the page with the keyboard left in its address bar,
        # where a user who typed the address takes it to the page with F6.
        def arrive():
            if engine == 'firefox':
                subprocess.run(['xdotool', 'key', 'F6'], check=True)

        os.environ['GNOME_ACCESSIBILITY'] = '1'
        with checked(open_browser(engine, '1'), origin, f'in {engine} with a screen reader') as browser:
            take_the_test_with_a_screen_reader(browser, origin + '/', AtspiTree(APPLICATIONS[engine], PAGE_TITLE),
                                               arrive)
        del os.environ['GNOME_ACCESSIBILITY']
    print(f'{engine} with a screen reader: read every control\'s role, name and states and every question\'s'
          ' rows and variants, heard each question\'s text and each question button that came open announced,'
          ' took the whole test through the accessibility tree alone and read the twelve verdicts and the grade')


@contextlib.contextmanager
def checked(browser, origin, what):
    """Fails where the page asked another host or left a rejection unhandled,
    once the browser has done what was asked; then closes it."""
    try:
        yield browser
        elsewhere = requests_elsewhere(browser, origin)
        rejections = unhandled_rejections(browser)
    finally:
        browser.quit()
    if elsewhere:
        fail(f'{what} the page asked other hosts: {elsewhere}')
    if rejections:
        fail(f'{what} the page left rejections unhandled: {rejections}')


def main():
    engine, site, shots = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    shots.mkdir(parents=True, exist_ok=True)
    work = tempfile.TemporaryDirectory()
    server = serve(str(watched_site(site, work.name)))
    origin = f'http://127.0.0.1:{server.server_port}'
    ratios = {'chromium': RATIOS, 'firefox': ['1', '1.5'], 'webkit': []}[engine]
    for ratio in ratios:
        with checked(open_browser(engine, ratio), origin, f'in {engine} at ratio {ratio}') as browser:
            take_the_test(browser, origin + '/', ratio, shots)
        print(f'{engine} at ratio {ratio}: took the whole test by clicks, brought the result window back with Ok'
              ' and closed the test, asking nothing of other hosts and leaving no rejection unhandled')
    if engine != 'webkit':
        touch_shots = shots / 'touch'
        touch_shots.mkdir(exist_ok=True)
        with checked(open_browser(engine, '1'), origin, f'in {engine} by touch') as browser:
            take_the_test(browser, origin + '/', '1', touch_shots, by_touch=True)
        print(f'{engine} by touch: took the whole test by taps, closed the result window by its title bar\'s'
              ' button and brought it back with Ok, and closed the test, leaving no rejection unhandled')
    if engine == 'chromium':
        for width, height, kind in SMALL_PAGES:
            take_the_test_on_a_page_of(width, height, kind, origin, shots)
            print(f'chromium on a page of {width}x{height}: took the whole test by '
                  f'{"touch" if kind == "phone" else "clicks"}, both windows whole on the page and Ok never covered')
        turn_a_phone_and_back(origin, shots)
        print('chromium on a phone of 390x844 at ratio 3, turned to 844x390 at question 6 and back at 9: both'
              ' windows whole, as on a phone never turned')
        for width, height in SHORT_PAGES:
            take_the_test_on_a_short_page(width, height, origin)
            print(f'chromium on a short page of {width}x{height} at ratio 2: took the whole test by clicks,'
                  ' scrolling to each control, and the result window listed the verdicts')
        take_the_test_with_a_screen_reader_in(engine, origin)
        shoot_for_the_docs(shots)
        with checked(open_browser(engine, '1'), origin, 'in the drag') as browser:
            drag_back_from_the_bottom(browser, origin + '/', shots)
        print('chromium: the question window, dragged to the bottom edge, was dragged back by its title bar')

    with checked(open_browser(engine, '1'), origin, f'in {engine} by keys') as browser:
        take_the_test_by_keys(browser, origin + '/', shots)
    print(f'{engine} by keys: took the whole test, put the result window away with Escape and brought it back'
          ' with Return, the page\'s focus following the program\'s after every key, leaving no rejection'
          ' unhandled')
    if engine != 'chromium':
        take_the_test_with_a_screen_reader_in(engine, origin)
        return

    browser = open_browser(engine, '1', '--blink-settings=scriptEnabled=false')
    try:
        browser.open(origin + '/')
        shown = browser.visible_text()
    finally:
        browser.quit()
    if shown != WITHOUT_JAVASCRIPT:
        fail(f'without JavaScript the page shows "{shown}"')
    print(f'without JavaScript: "{shown}" alone')

    for what, url, switches, expected in (
            ('without WebGL', origin + '/', ('--disable-webgl', '--disable-3d-apis'), WITHOUT_WEBGL),
            ('from a file', (Path(site).resolve() / 'index.html').as_uri(), (), FROM_A_FILE)):
        browser = open_browser(engine, '1', *switches)
        try:
            browser.open(url)
            notice = lambda: browser.evaluate("document.getElementById('notice-text').textContent")
            wait_until(lambda: notice().startswith(expected), 10, f'{what} the page says "{notice()}"')
            print(f'{what}: "{notice()}"')
        finally:
            browser.quit()


if __name__ == '__main__':
    main()
