// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ProgramWindows.h"
#include "ReadableText.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
class QImage;
class QLabel;
class QListWidget;
class QRadioButton;
class QToolButton;
QT_END_NAMESPACE

// Both windows of the program, wired together as the program's entry wires
// them, with the question window shown, and the clicks a user makes on them.
class QuizWindows
{
public:
    QuizWindows();
    ~QuizWindows();

    TForm1 &questionWindow() const { return m_windows->Form1; }
    TForm2 &resultWindow() const { return m_windows->Form2; }

    template<typename Widget>
    Widget *questionControl(const QString &name) const
    {
        return control<Widget>(questionWindow(), name);
    }
    template<typename Widget>
    Widget *resultControl(const QString &name) const
    {
        return control<Widget>(resultWindow(), name);
    }

    QListWidget *questionList() const;
    QRadioButton *variant(unsigned k) const;
    QToolButton *questionButton(unsigned number) const;
    QToolButton *okButton() const;
    QListWidget *resultList() const;
    QLabel *gradeLabel() const;

    QStringList questionRows() const;
    QStringList resultRows() const;
    QList<unsigned> enabledQuestionButtons() const;

    void clickQuestionButton(unsigned number) const;
    void clickVariant(unsigned k) const;
    void clickOk() const;
    void answer(unsigned number, unsigned k) const;
    // Takes all twelve questions, each with the key's right variant.
    void answerAllRight() const;

    // Runs the application's event loop as the program does, with `action`
    // done first inside it, and returns its exit code, or stillRunning if
    // nothing ended it within a second.
    static int runTheProgram(const std::function<void()> &action);
    static constexpr int stillRunning = 42;

    static QString variantName(unsigned k);
    static QString questionButtonName(unsigned number);

private:
    template<typename Widget>
    static Widget *control(const QWidget &window, const QString &name)
    {
        auto *widget = window.findChild<Widget *>(name);
        if (!widget)
            qFatal("%s has no %s", qPrintable(window.objectName()), qPrintable(name));
        return widget;
    }

    std::unique_ptr<ProgramWindows> m_windows;
};

// A widget test of the program's windows: each test function starts with a
// fresh pair in the program's style.
class QuizWindowsTest : public QObject
{
    Q_OBJECT

protected:
    TForm1 &form1() const { return windows->questionWindow(); }
    TForm2 &form2() const { return windows->resultWindow(); }
    // The question window, and the result window when it is shown.
    QList<QWidget *> shownWindows() const;

    std::unique_ptr<QuizWindows> windows;

protected slots:
    void initTestCase();
    void init();
    void cleanup();
};

// What the window looks like on the screen: the pixels that Qt has painted
// for it.
QImage onScreen(QWidget &window);
// How many pixels two images of the same size differ in, or -1 if their
// sizes differ.
int differingPixels(const QImage &a, const QImage &b);

// The rows a list shows, top to bottom.
QStringList rowsOf(const QListWidget *list);

// Clicks the middle of a row of a list.
void clickRow(QListWidget *list, int row);
