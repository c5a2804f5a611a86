// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QuestionWindowControls.h"
#include "QuizFlow.h"
#include "ResultWindowControls.h"

#include <QWidget>

#include <memory>

QT_BEGIN_NAMESPACE
namespace Ui {
class TForm1;
}
class QRadioButton;
class QToolButton;
QT_END_NAMESPACE

// The question window: the current question, its four variants, the twelve
// question buttons and Ok. Each click is handed to the quiz, which fills and
// empties the window through its controls' operations, and fills and shows
// the result window once question 12 has been checked.
class TForm1 : public QWidget, private quiz::QuestionWindowControls
{
    Q_OBJECT

public:
    explicit TForm1(quiz::ResultWindowControls &resultWindow, QWidget *parent = nullptr);
    ~TForm1() override;

    // The state of the test behind the window, for reading.
    const quiz::QuizFlow &quiz() const { return m_quiz; }

    // Ok, which checks the answer and, once the test is over, brings back
    // the result window.
    QWidget &okButton() const;

private slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton16Click();
    void ListBox1Click();

private:
    void FormCreate();

    void clearQuestionList() override;
    void addQuestionRow(const std::string &row) override;
    void selectFirstQuestionRow() override;
    void setQuestionFontSize(int pointSize) override;
    void setVariantCaption(unsigned variant, const std::string &caption) override;
    void setVariantChecked(unsigned variant, bool checked) override;
    bool isVariantChecked(unsigned variant) const override;
    void setQuestionButtonEnabled(unsigned number, bool enabled) override;

    QRadioButton *variantButton(unsigned variant) const;
    QToolButton *questionButton(unsigned number) const;

    std::unique_ptr<Ui::TForm1> ui;
    quiz::QuizFlow m_quiz;
};
