// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a screen reader reads of the test in a browser. The program draws
// its windows on a canvas, which a screen reader cannot read, and tells the
// page, in its "programtree" events, every window and control with its
// role, name, states and place. Each becomes an element of the same role
// (ARIA), name and states, laid over the canvas where the control is drawn,
// unseen and letting the mouse and fingers through to the canvas. The
// control that has the keyboard in the program has the page's focus, and
// the keys typed there go on to the program; a screen reader's activation of
// an element (a click on it) is the program's activation of the control.
'use strict';

// A key event of the same type, place, repeat and modifiers as EVENT, by
// the name KEY (EVENT's own unless given), that bubbles and can be
// cancelled: a key handed on to the program's canvas.
function keyEventLike(event, key = event.key) {
    return new KeyboardEvent(event.type, {
        key, code: event.code, location: event.location, repeat: event.repeat, shiftKey: event.shiftKey,
        ctrlKey: event.ctrlKey, altKey: event.altKey, metaKey: event.metaKey, bubbles: true, cancelable: true,
    });
}

// What a screen reader on the desktop hears of the program's changes that
// the focus does not bring: a question's text once it is shown, and a
// question button that comes open. PREVIOUS and NODES are two trees told
// one after the other; a window shown anew is left to the focus, which
// moves into it.
function announcements(previous, nodes) {
    const before = new Map();
    const walk = (tree, visit) => (tree || []).forEach(node => {
        visit(node);
        walk(node.children, visit);
    });
    walk(previous, node => before.set(node.id, node));
    const rows = listbox => (listbox.children || []).map(option => option.name.trim()).filter(Boolean);
    const said = [];
    for (const window of nodes) {
        if (!before.has(window.id))
            continue;
        walk([window], node => {
            const earlier = before.get(node.id);
            if (!earlier)
                return;
            const shown = node.role === 'listbox' ? rows(node) : [];
            if (shown.length && shown.join('\n') !== rows(earlier).join('\n'))
                said.push(shown.join(' '));
            if (node.role === 'button' && earlier.disabled && !node.disabled)
                said.push(node.name + ' открыт');
        });
    }
    return said.join('. ');
}

// Usage: mirrorTheProgram(SCREEN, MIRROR, ANNOUNCEMENTS, ACTIVATE), where
// SCREEN is the program's canvas, MIRROR the element that holds the mirror
// over it, ANNOUNCEMENTS a live region for what changes away from the
// focus, and ACTIVATE(id) the program's activation of the control of that
// id.
function mirrorTheProgram(screen, mirror, announced, activate) {
    const elements = new Map();
    // Roles whose name is their element's own text, and not a label.
    const namedByText = new Set(['', 'option']);
    // What a question's blank row reads as, for an option needs a name.
    const blankRow = 'пустая строка';

    function show(element, node, parentPlace) {
        const [x, y, width, height] = node.place;
        element.style.left = (x - parentPlace[0]) + 'px';
        element.style.top = (y - parentPlace[1]) + 'px';
        element.style.width = width + 'px';
        element.style.height = height + 'px';
        const attributes = {
            'role': node.role || null,
            'aria-label': node.role === 'option' && !node.name.trim() ? blankRow
                : namedByText.has(node.role) ? null : node.name,
            'aria-disabled': node.disabled ? 'true' : null,
            'aria-checked': node.checkable || node.role === 'radio' ? String(Boolean(node.checked)) : null,
            'aria-selected': node.role === 'option' ? String(Boolean(node.selected)) : null,
            'tabindex': node.focusable ? '-1' : null,
        };
        for (const [name, value] of Object.entries(attributes)) {
            if (value === null)
                element.removeAttribute(name);
            else if (element.getAttribute(name) !== value)
                element.setAttribute(name, value);
        }
        const text = namedByText.has(node.role) ? node.name : '';
        if (!node.children && element.textContent !== text)
            element.textContent = text;
    }

    // Lays the nodes into the parent element in their order, each child
    // placed from its parent's corner; returns the node that has the
    // keyboard, if one of them has it.
    function lay(nodes, parent, parentPlace, seen) {
        let focused = null;
        let before = parent.firstElementChild;
        for (const node of nodes) {
            let element = elements.get(node.id);
            if (!element) {
                element = document.createElement('div');
                element.dataset.control = node.id;
                elements.set(node.id, element);
            }
            seen.add(node.id);
            if (element !== before)
                parent.insertBefore(element, before);
            before = element.nextElementSibling;
            show(element, node, parentPlace);
            if (node.focused)
                focused = element;
            const inside = lay(node.children || [], element, node.place, seen);
            focused = inside || focused;
        }
        while (before) {
            const next = before.nextElementSibling;
            before.remove();
            before = next;
        }
        return focused;
    }

    // The element of the control that has the program's keyboard.
    let focused = null;
    // The page's focus is there, unless the user has put it elsewhere on the
    // page: it is on the page itself (which Firefox tells as the page's root
    // element), the canvas or the mirror.
    function followTheProgramsFocus() {
        const pageFocus = document.activeElement;
        const onNoOtherElement = [null, document.body, document.documentElement, screen].includes(pageFocus)
            || mirror.contains(pageFocus);
        if (focused && focused.isConnected && pageFocus !== focused && onNoOtherElement)
            focused.focus({ preventScroll: true });
    }

    let told = [];
    window.addEventListener('programtree', function (event) {
        const seen = new Set();
        const tree = JSON.parse(event.detail);
        const news = announcements(told, tree);
        told = tree;
        if (news)
            announced.textContent = news;
        focused = lay(tree, mirror, [0, 0], seen);
        for (const id of [...elements.keys()]) {
            if (!seen.has(id))
                elements.delete(id);
        }
        followTheProgramsFocus();
    });
    // A page that gets the keyboard back, from the browser's address bar or
    // another window, gives it to that control again, and a screen reader
    // says which control it is.
    window.addEventListener('focus', followTheProgramsFocus);

    mirror.addEventListener('click', function (event) {
        const element = event.target.closest('[data-control]');
        if (element)
            activate(Number(element.dataset.control));
    });

    // Keys typed on an element are the program's, as they are on its canvas.
    function handOnTheKey(event) {
        event.stopPropagation();
        if (!screen.dispatchEvent(keyEventLike(event)))
            event.preventDefault();
    }
    mirror.addEventListener('keydown', handOnTheKey);
    mirror.addEventListener('keyup', handOnTheKey);

    // The canvas shows what the mirror tells.
    screen.setAttribute('aria-hidden', 'true');
}
