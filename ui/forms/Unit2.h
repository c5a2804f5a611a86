// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ResultWindowControls.h"

#include <QWidget>

#include <memory>

QT_BEGIN_NAMESPACE
namespace Ui {
class TForm2;
}
QT_END_NAMESPACE

// The result window: the verdict lines, one a row, and the grade. Closing it
// only hides it; the question window can bring it back.
class TForm2 : public QWidget, public quiz::ResultWindowControls
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    // Once `window` has first been painted, makes this window ready to be
    // shown at once, in the time the program then waits for the user.
    void prepareOnceShown(QWidget &window);

    void showResultWindow() override;
    void addResultRow(const std::string &row) override;
    void setGradeCaption(const std::string &caption) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void prepare();

    std::unique_ptr<Ui::TForm2> ui;
};
