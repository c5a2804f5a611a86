#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The forms must read as Qt Designer writes them, one space an indent level,
# so that opening and saving one in Designer changes only what was edited.
# Usage: check-forms.sh FORM...
set -u
status=0
for form in "$@"; do
    if ! XMLLINT_INDENT=' ' xmllint --format "$form" | diff -u "$form" - >&2; then
        echo "FAIL: $form is not laid out as Designer writes it (diff above)" >&2
        status=1
    fi
done
exit $status
