// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit2.h"

#include "IdleTime.h"
#include "OnScreenPlacement.h"
#include "QuestionBank.h"
#include "ResultTextRehearsal.h"
#include "ui_Unit2.h"

#include <QBackingStore>
#include <QKeyEvent>
#include <QPixmap>

TForm2::TForm2(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    move(447, 207);
    new OnScreenPlacement(*this);
    // The question window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
}

TForm2::~TForm2() = default;

void TForm2::prepareOnceShown(QWidget &window)
{
    whenIdleAfterFirstPaint(window, *this, [this] { prepare(); });
}

// Polishes the window and its controls, creates its native window with the
// image Qt paints it into (on X11 shared with the display server, which
// takes a round trip to it) and draws the grade once off the screen, which
// loads its large font: what showing the window the first time would
// otherwise do. The list is empty until then, so only the grade's place is
// drawn. Then lays out the lines the window can show, a question's verdicts
// at a time, and the grades last.
void TForm2::prepare()
{
    ensurePolished();
    create();
    backingStore()->resize(size());
    const QRect grade = ui->Label1->geometry();
    QPixmap drawn((QSizeF(grade.size()) * devicePixelRatioF()).toSize());
    drawn.setDevicePixelRatio(devicePixelRatioF());
    render(&drawn, QPoint(), QRegion(grade));
    constexpr int questions = int(quiz::QuestionBank::Size);
    inTurns(*this, questions + 1, [this](int turn) {
        if (turn < questions)
            rehearseVerdicts(*ui->ListBox1, unsigned(turn) + 1);
        else
            rehearseGrades(*ui->Label1);
        m_textsLaidOutAhead = turn == questions;
    });
}

void TForm2::showResultWindow()
{
    show();
    raise();
    // Keyboard focus follows, so Escape closes it and a screen reader reads it.
    activateWindow();
}

void TForm2::addResultRow(const std::string &row)
{
    ui->ListBox1->addItem(QString::fromStdString(row));
}

void TForm2::setGradeCaption(const std::string &caption)
{
    // The grade label grows to the right from its left edge to fit its text.
    ui->Label1->setText(QString::fromStdString(caption));
    ui->Label1->adjustSize();
}

// Escape closes the window as its close box does, which only hides it.
void TForm2::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}
