// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace quiz {

// What the quiz needs of the result window: showing it, its list of verdicts
// and its grade label.
class ResultWindowControls
{
public:
    virtual ~ResultWindowControls() = default;

    // Shows the window without blocking the question window.
    virtual void showResultWindow() = 0;
    virtual void addResultRow(const std::string &row) = 0;
    virtual void setGradeCaption(const std::string &caption) = 0;
};

} // namespace quiz
