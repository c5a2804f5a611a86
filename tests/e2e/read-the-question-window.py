# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program over AT-SPI as a screen reader does: prints the
question window's accessible tree, checks the names and states of its
controls, presses question button 1 and a variant through their actions, and
checks that the question's row can be read and that the check was announced;
then takes the whole test so, reading every question's rows and captions
and the result window's verdicts and grade as the tests' exam gives them.
Exits 1 on the first thing that is not as it should be."""

import sys
import time
from pathlib import Path

import pyatspi
from gi.repository import GLib

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import exam  # the tests' exam, one folder up


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def find_application(name, seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.name == name:
                return application
        time.sleep(0.2)
    fail(f"no application named {name} on the accessibility bus")


def descendants(node):
    yield node
    for child in node:
        if child is not None:
            yield from descendants(child)


def print_tree(node, depth=0):
    states = node.getState()
    marks = [mark for state, mark in ((pyatspi.STATE_CHECKED, "checked"),
                                      (pyatspi.STATE_FOCUSED, "focused"))
             if states.contains(state)]
    if not states.contains(pyatspi.STATE_SENSITIVE):
        marks.append("disabled")
    suffix = f" [{', '.join(marks)}]" if marks else ""
    print(f"{'  ' * depth}{node.getRoleName()} \"{node.name}\"{suffix}")
    for child in node:
        if child is not None:
            print_tree(child, depth + 1)


def named(root, role, name):
    for node in descendants(root):
        if node.getRole() == role and node.name == name:
            return node
    fail(f"no control named \"{name}\" with role {role}")


def press(node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() in ("press", "click", "toggle"):
            actions.doAction(i)
            return
    fail(f"\"{node.name}\" has no press action")


def wait_until(condition, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return False


def main():
    application = find_application("pascal-quiz")
    windows = [child for child in application if child is not None and child.name == exam.title("question-window")]
    if not windows:
        fail(f"the application shows no window named {exam.title('question-window')}")
    window = windows[0]
    print_tree(window)

    button1 = named(window, pyatspi.ROLE_PUSH_BUTTON, "Вопрос 1")
    button2 = named(window, pyatspi.ROLE_PUSH_BUTTON, "Вопрос 2")
    if not button1.getState().contains(pyatspi.STATE_SENSITIVE):
        fail("question button 1 is not usable at the start")
    if button2.getState().contains(pyatspi.STATE_SENSITIVE):
        fail("question button 2 is usable at the start")
    named(window, pyatspi.ROLE_PUSH_BUTTON, "Ok: проверить ответ")
    question_list = named(window, pyatspi.ROLE_LIST, "Текст вопроса")
    for k in range(1, 5):
        named(window, pyatspi.ROLE_RADIO_BUTTON, f"Вариант {k}")

    announced = []
    pyatspi.Registry.registerEventListener(lambda event: announced.append(event),
                                           "object:state-changed:checked")

    press(button1)
    if not wait_until(lambda: question_list.childCount == 1):
        fail("the question list did not get its row")
    row = question_list.getChildAtIndex(0)
    print(f"row 1 of \"{question_list.name}\": \"{row.name}\"")
    first_row = exam.questions()[0].rows[0]
    if row.name != first_row:
        fail(f"the question row reads \"{row.name}\", not \"{first_row}\"")

    variant = named(window, pyatspi.ROLE_RADIO_BUTTON, "Nat")
    press(variant)
    GLib.timeout_add(2000, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    if not variant.getState().contains(pyatspi.STATE_CHECKED):
        fail("the variant \"Nat\" is not checked after its press")
    if not any(event.source.name == "Nat" and event.detail1 == 1 for event in announced):
        fail("no event announced that \"Nat\" was checked")
    print("announced: \"Nat\" checked")
    take_the_rest_of_the_test(application, window, question_list)
    print("PASS: the question window reads as it should over AT-SPI, and so does the whole test")


def take_the_rest_of_the_test(application, window, question_list):
    """Ok on question 1, then questions 2 to 12 each shown, read whole and
    answered right through the tree alone; then the result window's lines."""
    ok = named(window, pyatspi.ROLE_PUSH_BUTTON, "Ok: проверить ответ")
    questions = exam.questions()
    press(ok)
    for question in questions[1:]:
        button = named(window, pyatspi.ROLE_PUSH_BUTTON, f"Вопрос {question.number}")
        if not wait_until(lambda: button.getState().contains(pyatspi.STATE_SENSITIVE)):
            fail(f"question button {question.number} did not become usable")
        press(button)
        if not wait_until(lambda: [question_list.getChildAtIndex(i).name
                                   for i in range(question_list.childCount)] == question.rows):
            rows = [question_list.getChildAtIndex(i).name for i in range(question_list.childCount)]
            fail(f"question {question.number} reads {rows}, not {question.rows}")
        captions = [node.name for node in descendants(window) if node.getRole() == pyatspi.ROLE_RADIO_BUTTON]
        if captions != question.variants:
            fail(f"the variants of question {question.number} read {captions}, not {question.variants}")
        press(named(window, pyatspi.ROLE_RADIO_BUTTON, question.variants[question.right_variant - 1]))
        press(ok)
        print(f"question {question.number} read: {len(question.rows)} rows and {captions}")
    results = []
    if not wait_until(lambda: results.extend(child for child in application
                                             if child is not None and child.name == exam.title("result-window"))
                           or results):
        fail("the result window did not come after question 12")
    verdicts = named(results[0], pyatspi.ROLE_LIST, "Итоги по вопросам")
    expected = [exam.verdict_line(question.number, question.right_variant) for question in questions]
    lines = [verdicts.getChildAtIndex(i).name for i in range(verdicts.childCount)]
    if lines != expected:
        fail(f"the result window reads {lines}, not {expected}")
    named(results[0], pyatspi.ROLE_LABEL, exam.grade_caption(len(questions)))
    print(f"the result window read: {len(lines)} verdicts and \"{exam.grade_caption(len(questions))}\"")


main()
