# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The exam that the tests hold the program to, read from tests/exam.txt as
tests/Exam.cpp reads it: each question's rows, captions, right variant and
point size, what the result window says of the answers, and the answers
that the end-to-end runs give."""

from dataclasses import dataclass, field
from pathlib import Path

EXAM_FILE = Path(__file__).resolve().parent / "exam.txt"


@dataclass
class Question:
    number: int
    rows: list = field(default_factory=list)
    variants: list = field(default_factory=list)
    right_variant: int = 0
    list_font_size: int | None = None


def _barred(text):
    if len(text) < 2 or text[0] != "|" or text[-1] != "|":
        raise ValueError(f"not a text between bars: {text!r}")
    return text[1:-1].split("|")


def _lines(path):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line and not line.startswith("#"):
            word, _, rest = line.partition(" ")
            yield number, line, word, rest


def questions(path=EXAM_FILE):
    """The twelve questions, in order."""
    exam = []
    for number, line, word, rest in _lines(path):
        if word == "question":
            exam.append(Question(int(rest)))
        elif not exam:
            continue
        elif word == "size":
            exam[-1].list_font_size = None if rest == "-" else int(rest)
        elif word == "right":
            exam[-1].right_variant = int(rest)
        elif word == "row":
            (row,) = _barred(rest)
            exam[-1].rows.append(row)
        elif word == "variants":
            exam[-1].variants = _barred(rest)
        else:
            raise ValueError(f"{path}:{number}: an unknown field: {line}")
    if [question.number for question in exam] != list(range(1, 13)):
        raise ValueError(f"{path} does not hold questions 1 to 12 in order")
    return exam


def _result_field(word, kind, path=EXAM_FILE):
    for _, _, field_word, rest in _lines(path):
        field_kind, _, text = rest.partition(" ")
        if field_word == word and field_kind == kind:
            return text
    raise ValueError(f"{path} has no {word} {kind}")


def title(window):
    """The title of "question-window" or "result-window"."""
    (text,) = _barred(_result_field("title", window))
    return text


def answers(kind):
    """The variants, one a question, of "answers KIND": whole-test or
    screenshots."""
    return [int(variant) for variant in _result_field("answers", kind).split()]


def verdict_line(number, chosen):
    """The result window's line for question NUMBER with variant CHOSEN, or
    None for no answer."""
    question = questions()[number - 1]
    kind = "none" if chosen is None else "right" if chosen == question.right_variant else "wrong"
    (line,) = _barred(_result_field("verdict", kind))

    def cited(k):
        return f"{k}) {question.variants[k - 1]}"
    return line.format(n=number, given=cited(chosen) if kind == "wrong" else "",
                       right=cited(question.right_variant))


def grade(right_answers):
    """The school grade for a count of right answers."""
    for _, _, word, rest in _lines(EXAM_FILE):
        fields = rest.split()
        if word == "grade" and fields[0] != "caption" and int(fields[1]) <= right_answers <= int(fields[2]):
            return int(fields[0])
    raise ValueError(f"{EXAM_FILE} gives no grade for {right_answers} right answers")


def grade_caption(right_answers):
    """The grade's line for a count of right answers."""
    (line,) = _barred(_result_field("grade", "caption"))
    return line.format(grade=grade(right_answers))
