// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Loads the test into the page through Qt's loader, from the folder that
// the site's release.json names, shows how much of it has come while it
// loads (the program is megabytes), and says in plain words what stops it:
// a page opened from a file, a browser without WebAssembly or WebGL, a
// file missing, spoilt or cut short, a load that stalls, or the end of the
// test, which closing the question window brings; and asks before the page
// is left while a test runs.
'use strict';

(function () {
    // The release's folder, which this script lies in with the program.
    const ownFolder = new URL('.', document.currentScript.src).pathname.split('/').slice(-2).join('/');
    const notice = document.getElementById('notice');
    const noticeText = document.getElementById('notice-text');
    const progress = document.getElementById('progress');
    const again = document.getElementById('again');
    const screen = document.getElementById('screen');
    const mirror = document.getElementById('mirror');
    document.getElementById('heading').hidden = false;
    const testEnded = 'Тест окончен. Чтобы пройти его снова, обновите страницу или нажмите кнопку ниже.';

    // While a test runs, leaving the page or loading it again would lose its
    // answers: the browser asks first, until the test has ended.
    function keepTheTest(event) {
        event.preventDefault();
        event.returnValue = '';
    }

    function say(text, { loading = false, offerAgain = false } = {}) {
        window.removeEventListener('beforeunload', keepTheTest);
        noticeText.textContent = text;
        progress.hidden = !loading;
        again.hidden = !offerAgain;
        notice.hidden = false;
        screen.hidden = true;
        mirror.hidden = true;
    }

    // What of the two the program needs the browser lacks, if anything.
    function missingTechnology() {
        if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
            return 'WebAssembly';
        const probe = document.createElement('canvas');
        if (!(probe.getContext('webgl') || probe.getContext('experimental-webgl')))
            return 'WebGL';
        return null;
    }

    // What stops a load, each in a sentence for the teacher: what happened
    // and what to do.
    const loadFailures = {
        missing: address => 'Тест не загрузился: сервер не отдал файл ' + address
            + '; скопируйте на сервер всю папку теста и обновите страницу.',
        spoilt: address => 'Тест не загрузился: файл ' + address
            + ' на сервере испорчен; скопируйте папку теста на сервер заново и обновите страницу.',
        broken: 'Тест не загрузился: связь с сервером прервалась; проверьте сеть и обновите страницу.',
        stalled: 'Тест не загружается: уже 20 секунд с сервера ничего не приходит; '
            + 'проверьте сеть и попробуйте ещё раз.',
        other: 'Тест не загрузился: браузер не смог запустить программу теста; обновите страницу, '
            + 'а если это повторится, откройте её в свежей версии Chrome, Firefox, Edge или Safari.',
    };
    let loadFailed = false;
    // Says why the load stopped, the first reason seen, and returns what
    // never settles: Qt's loader is left waiting, for its own words for a
    // failure are English, and its handling of one throws an error of its
    // own (Qt 6.4).
    function stopTheLoad(text) {
        if (!loadFailed)
            say(text, { offerAgain: true });
        loadFailed = true;
        return new Promise(function () {});
    }
    // A load that receives nothing for this long is taken for stalled.
    const stallSeconds = 20;
    function stallWatch() {
        const timer = setTimeout(function () {
            stopTheLoad(loadFailures.stalled);
        }, stallSeconds * 1000);
        return function () {
            clearTimeout(timer);
        };
    }

    // The program's WebAssembly, counted as it arrives against its size,
    // which release.json gives: a server that compresses it on the way
    // tells only its compressed length. Without the size, a length the
    // server gives of the bytes as they are read counts; with neither, the
    // bar only shows that it loads.
    const fetchWhole = window.fetch.bind(window);
    let programSizes = {};
    window.fetch = function (resource, options) {
        const address = new URL(String(resource), document.baseURI).href;
        let answered = stallWatch();
        return fetchWhole(resource, options).then(function (response) {
            answered();
            if (!response.ok)
                return stopTheLoad(loadFailures.missing(address));
            const name = address.split('/').pop();
            const length = programSizes[name]
                || (response.headers.get('Content-Encoding') ? 0 : Number(response.headers.get('Content-Length')));
            const counted = name.endsWith('.wasm') && response.body && length > 0;
            if (!counted)
                return response;
            let received = 0;
            const reader = response.body.getReader();
            const body = new ReadableStream({
                pull(controller) {
                    answered = stallWatch();
                    return reader.read().then(function ({ done, value }) {
                        answered();
                        if (loadFailed)
                            return stopTheLoad();
                        if (done) {
                            if (programSizes[name] && received < length)
                                return stopTheLoad(loadFailures.broken);
                            controller.close();
                            return undefined;
                        }
                        received += value.byteLength;
                        progress.value = Math.min(received / length, 1);
                        controller.enqueue(value);
                        return undefined;
                    }, function () {
                        answered();
                        return stopTheLoad(loadFailures.broken);
                    });
                },
            });
            return new Response(body, { status: response.status, statusText: response.statusText,
                                        headers: response.headers });
        }, function () {
            answered();
            return stopTheLoad(loadFailures.broken);
        });
    };

    // Qt asks at its start about the clipboard's permissions and never looks
    // at the answers; WebKit knows neither name and refuses both. The
    // refusals are taken here, so that none is left with no one to handle it;
    // whoever asks still gets the answer as the browser gives it.
    if (navigator.permissions && typeof navigator.permissions.query === 'function') {
        const query = navigator.permissions.query.bind(navigator.permissions);
        navigator.permissions.query = function (descriptor) {
            const answer = query(descriptor);
            answer.catch(function () {});
            return answer;
        };
    }

    // On a touch screen Qt adds to the page an unseen text field of its own,
    // which calls up the on-screen keyboard: it is named, and kept in the
    // page's main region with everything else.
    const main = document.querySelector('main');
    new MutationObserver(function (changes) {
        for (const change of changes) {
            for (const added of change.addedNodes) {
                if (added.tagName === 'INPUT') {
                    added.setAttribute('aria-label', 'Ввод с экранной клавиатуры');
                    main.appendChild(added);
                }
            }
        }
    }).observe(document.body, { childList: true });

    // WebKit names Shift+Tab "Unidentified", though its code is still Tab;
    // Qt goes by the name and would drop the key, so it is handed on under
    // its name, as the other engines name it.
    function nameTheTabKey(event) {
        if (event.key !== 'Unidentified' || event.code !== 'Tab')
            return;
        event.stopImmediatePropagation();
        event.preventDefault();
        event.target.dispatchEvent(keyEventLike(event, 'Tab'));
    }
    window.addEventListener('keydown', nameTheTabKey, true);
    window.addEventListener('keyup', nameTheTabKey, true);

    // On a phone the page is laid out at least as large as the question
    // window with its frame and a margin, in the program's pixels, and the
    // browser shows it scaled down to the screen: the whole window, every
    // control within reach. The screen is measured at the browser's own
    // scale, which the layout's width does not change, and again when it
    // turns. Browsers on a computer keep their page's size and their zoom.
    const questionWindowWithMargin = { width: 480, height: 366 };
    const viewport = document.querySelector('meta[name="viewport"]');
    function fitThePageToTheScreen() {
        const shown = window.visualViewport;
        const width = shown.width * shown.scale;
        const height = shown.height * shown.scale;
        const needed = Math.ceil(Math.max(questionWindowWithMargin.width,
                                          questionWindowWithMargin.height * width / height));
        const content = needed > width ? 'width=' + needed : 'width=device-width, initial-scale=1';
        if (viewport.content !== content)
            viewport.content = content;
    }
    if (window.visualViewport) {
        fitThePageToTheScreen();
        window.visualViewport.addEventListener('resize', fitThePageToTheScreen);
    }

    // Qt frames, moves and closes its windows by the mouse alone: a finger
    // or a pen on the program's screen is handed on to it as the mouse, and
    // the touches themselves are kept from it, so that a tap is one click
    // (and a tap on a title bar's button works). A second finger is let go,
    // and a touch that the browser takes back lets the button go.
    function touchAsMouse(event) {
        if (event.target !== screen || event.pointerType === 'mouse')
            return;
        event.stopImmediatePropagation();
        event.preventDefault();
        if (!event.isPrimary)
            return;
        const cancelled = event.type === 'pointercancel';
        event.target.dispatchEvent(new PointerEvent(cancelled ? 'pointerup' : event.type, {
            pointerId: event.pointerId, pointerType: 'mouse', isPrimary: true, clientX: event.clientX,
            clientY: event.clientY, screenX: event.screenX, screenY: event.screenY, button: cancelled ? 0 : event.button,
            buttons: event.buttons, ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey,
            metaKey: event.metaKey, bubbles: event.bubbles, cancelable: event.cancelable, composed: event.composed,
        }));
    }
    for (const type of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'pointerenter', 'pointerleave'])
        window.addEventListener(type, touchAsMouse, true);
    function keepTouches(event) {
        if (event.target === screen)
            event.stopImmediatePropagation();
    }
    for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel'])
        window.addEventListener(type, keepTouches, true);

    document.getElementById('again-button').addEventListener('click', function () {
        window.location.reload();
    });
    // The program's word that its question window has closed.
    window.addEventListener('testended', function () {
        say(testEnded, { offerAgain: true });
    });
    screen.addEventListener('contextmenu', function (event) {
        event.preventDefault();
    });

    // A browser fetches nothing for a page opened from a file, so the test
    // would only fail to load.
    if (window.location.protocol === 'file:') {
        say('Тест открывается только с веб-сервера, не из файла. Скопируйте папку теста на сервер '
            + 'или запустите в ней «python3 -m http.server» и откройте http://localhost:8000/.');
        return;
    }
    const missing = missingTechnology();
    if (missing) {
        say('Этот браузер не может открыть тест: в нём нет ' + missing
            + '. Откройте страницу в свежей версии Chrome, Firefox, Edge или Safari.');
        return;
    }

    // A release, the program and this page alike, lies in a folder named by
    // what it holds, which index.html links and release.json names. A
    // browser may keep index.html, and so the release it links, for days;
    // release.json is asked for past its cache, and where it names another
    // release the page is loaded again, once, which has the browser ask for
    // index.html anew: a new release put on the server is what the next
    // visit loads, and never one release's page with another's program.
    const reloadedFor = 'pascal-quiz reloaded for';
    function programFolder() {
        const address = new URL('release.json', document.baseURI).href;
        return window.fetch('release.json', { cache: 'no-cache' }).then(function (response) {
            return response.json().catch(function () {
                return null;
            });
        }).then(function (release) {
            if (!release || typeof release.program !== 'string')
                return stopTheLoad(loadFailures.spoilt(address));
            if (release.program !== ownFolder && sessionStorage.getItem(reloadedFor) !== release.program) {
                sessionStorage.setItem(reloadedFor, release.program);
                window.location.reload();
                return new Promise(function () {});
            }
            sessionStorage.removeItem(reloadedFor);
            if (release.program === ownFolder)
                programSizes = release.sizes || {};
            return ownFolder;
        });
    }

    function loadScript(source) {
        return new Promise(function (resolve) {
            const script = document.createElement('script');
            script.src = source;
            script.onload = resolve;
            script.onerror = function () {
                stopTheLoad(loadFailures.missing(script.src));
            };
            document.body.appendChild(script);
        });
    }

    function start(folder) {
        const loader = QtLoader({
            path: folder,
            canvasElements: [screen],
            showLoader: function () {
                if (!loadFailed)
                    say('Тест загружается…', { loading: true });
            },
            showCanvas: function () {
                notice.hidden = true;
                screen.hidden = false;
                mirror.hidden = false;
                screen.focus();
                window.addEventListener('beforeunload', keepTheTest);
            },
            showError: function () {
                stopTheLoad(loadFailures.other);
            },
            showExit: function (crashed) {
                if (crashed)
                    say('Тест прервался из-за ошибки. Обновите страницу, чтобы начать его заново.', { offerAgain: true });
                else
                    say(testEnded, { offerAgain: true });
            },
        });
        mirrorTheProgram(screen, mirror, document.getElementById('announcements'), function (id) {
            loader.module().activateControl(id);
        });
        loader.loadEmscriptenModule('pascal-quiz');
    }

    say('Тест загружается…', { loading: true });
    programFolder().then(function (folder) {
        return loadScript(folder + 'qtloader.js').then(function () {
            start(folder);
        });
    });
})();
