# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A page's accessibility tree as the browser gives it to a screen reader,
and a screen reader's activation of one of its nodes: Chromium's through
the DevTools protocol of the Chromium that WebDriver drives, Firefox's and
WebKit's over AT-SPI, as Orca reads them. Both are read into the same nodes,
in the roles of Chromium's words."""

import time
from dataclasses import dataclass, field

import pyatspi

MARKS = ('disabled', 'checked', 'selected', 'focused')


@dataclass
class Node:
    role: str
    name: str
    marks: list
    element: object
    children: list = field(default_factory=list)

    def lines(self, depth=0):
        """The tree as text, a node a line, indented by depth."""
        marks = f' [{", ".join(self.marks)}]' if self.marks else ''
        yield f'{"  " * depth}{self.role} "{self.name}"{marks}'
        for child in self.children:
            yield from child.lines(depth + 1)

    def descendants(self):
        yield self
        for child in self.children:
            yield from child.descendants()

    def find(self, role, name=None):
        """The nodes of the role (and name, if given), in the tree's order."""
        return [node for node in self.descendants() if node.role == role and name in (None, node.name)]


class ChromiumTree:
    """The tree of the page of a Chromium that WebDriver drives."""

    def __init__(self, driver):
        self.driver = driver

    def read(self):
        """The page's tree, less the nodes that Chromium ignores and the
        boxes of text lines."""
        nodes = self.driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
        by_id = {node['nodeId']: node for node in nodes}

        def read(node, parent):
            # The boxes of a text's lines, which a screen reader reads as the
            # text.
            if node.get('role', {}).get('value') == 'InlineTextBox':
                return parent
            if node.get('ignored'):
                kept = parent
            else:
                properties = {p['name']: p['value'].get('value') for p in node.get('properties', [])}
                kept = Node(node.get('role', {}).get('value', ''), node.get('name', {}).get('value', ''),
                            [mark for mark in MARKS if properties.get(mark) not in (None, False, 'false')],
                            node.get('backendDOMNodeId', 0))
                if parent is not None:
                    parent.children.append(kept)
            for child in node.get('childIds', []):
                if child in by_id:
                    read(by_id[child], kept)
            return kept

        return read(nodes[0], None)

    def activate(self, node):
        """What a screen reader does to press a button or check a radio
        button: clicks its element."""
        element = self.driver.execute_cdp_cmd('DOM.resolveNode', {'backendNodeId': node.element})['object']
        self.driver.execute_cdp_cmd('Runtime.callFunctionOn', {
            'objectId': element['objectId'], 'functionDeclaration': 'function () { this.click(); }'})


class AtspiTree:
    """The tree of the page titled TITLE in the application of the name, on
    the session's accessibility bus."""

    # AT-SPI's roles in Chromium's words; a role left out keeps its name.
    ROLES = {'document web': 'RootWebArea', 'push button': 'button', 'radio button': 'radio',
             'list box': 'listbox', 'list item': 'option', 'panel': 'group', 'section': 'generic',
             'status bar': 'status'}
    # Where a page's document may be, below the application.
    ON_THE_WAY = {'application', 'frame', 'filler', 'panel', 'page tab list', 'page tab', 'scroll pane',
                  'internal frame'}

    STATES = ((pyatspi.STATE_CHECKED, 'checked'), (pyatspi.STATE_SELECTED, 'selected'),
              (pyatspi.STATE_FOCUSED, 'focused'))

    def __init__(self, application, title):
        self.application = application
        self.title = title

    def documents(self, node):
        role = node.getRoleName()
        if role == 'document web':
            if node.name == self.title and node.getState().contains(pyatspi.STATE_SHOWING):
                yield node
        elif role in self.ON_THE_WAY:
            for child in node:
                if child is not None:
                    yield from self.documents(child)

    def node(self, accessible):
        """The node of the accessible object and its children; the text of
        one that has no children is its child, as Chromium's static text
        is."""
        states = accessible.getState()
        marks = [] if states.contains(pyatspi.STATE_SENSITIVE) else ['disabled']
        marks += [mark for state, mark in self.STATES if states.contains(state)]
        role = accessible.getRoleName()
        node = Node(self.ROLES.get(role, role), accessible.name, sorted(marks, key=MARKS.index), accessible)
        node.children = [self.node(child) for child in accessible if child is not None]
        if not node.children and 'Text' in pyatspi.listInterfaces(accessible):
            text = accessible.queryText()
            words = ' '.join(text.getText(0, text.characterCount).split())
            if words:
                node.children.append(Node('StaticText', words, [], None))
        return node

    def read(self):
        """The page's tree: its document, or an empty one while there is
        none."""
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == self.application:
                for document in self.documents(application):
                    return self.node(document)
        return Node('RootWebArea', '', [], None)

    def activate(self, node):
        """What a screen reader does to press a button or check a radio
        button: the node's first action, the browser's click, once the
        browser tells of it (Firefox may tell of none for a moment)."""
        deadline = time.monotonic() + 10
        while (actions := node.element.queryAction()).nActions == 0:
            if time.monotonic() > deadline:
                raise RuntimeError(f'{node.role} "{node.name}" has no action')
            time.sleep(0.1)
        actions.doAction(0)
