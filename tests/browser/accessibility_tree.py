# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A page's accessibility tree as Chromium gives it to a screen reader,
read through the DevTools protocol of the Chromium that WebDriver drives,
and a screen reader's activation of one of its nodes: the click that
Chromium sends to the node's element."""

from dataclasses import dataclass, field

MARKS = ('disabled', 'checked', 'selected', 'focused')


@dataclass
class Node:
    role: str
    name: str
    marks: list
    element: int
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


def accessibility_tree(driver):
    """The page's tree, less the nodes that Chromium ignores and the boxes
    of text lines."""
    nodes = driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
    by_id = {node['nodeId']: node for node in nodes}

    def read(node, parent):
        # The boxes of a text's lines, which a screen reader reads as the text.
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


def activate(driver, node):
    """What a screen reader does to press a button or check a radio button:
    clicks its element."""
    element = driver.execute_cdp_cmd('DOM.resolveNode', {'backendNodeId': node.element})['object']
    driver.execute_cdp_cmd('Runtime.callFunctionOn', {'objectId': element['objectId'],
                                                      'functionDeclaration': 'function () { this.click(); }'})
