#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that each font cut for the page has a glyph for every character
that the windows draw: the exam's rows and captions, every verdict line,
every grade's line and the titles. A character without one would show as
a box in the browser alone.

Usage: fonts-hold-the-exam.py FONT..."""

import sys
from pathlib import Path

from fontTools.ttLib import TTFont

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import exam  # noqa: E402


def drawn_texts():
    for question in exam.questions():
        for row in question.rows:
            yield f"question {question.number}'s row {row!r}", row
        for k, caption in enumerate(question.variants, 1):
            yield f"question {question.number}'s variant {k}", caption
        for chosen in (None, 1, 2, 3, 4):
            yield f"question {question.number}'s verdict", exam.verdict_line(question.number, chosen)
    for right in range(13):
        yield f"the grade's line for {right} right", exam.grade_caption(right)
    for window in ("question-window", "result-window"):
        yield f"the {window}'s title", exam.title(window)


def main(fonts):
    failed = False
    for font in fonts:
        glyphs = TTFont(font).getBestCmap()
        for where, text in drawn_texts():
            missing = sorted({c for c in text if not c.isspace() and ord(c) not in glyphs})
            if missing:
                print(f"FAIL: {Path(font).name} has no glyph for {''.join(missing)!r} of {where}", file=sys.stderr)
                failed = True
    if failed:
        return 1
    print(f"the {len(fonts)} cut fonts hold every character that the windows draw")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
