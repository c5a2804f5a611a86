// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit2.h"

#include "AfterFirstPaint.h"
#include "BringToFront.h"
#include "FormPlaces.h"
#include "Grade.h"
#include "NormalStateOnly.h"
#include "OnScreenPlacement.h"
#include "QuestionBank.h"
#include "VerdictLine.h"
#include "WindowSystem.h"
#include "ui_Unit2.h"

#include <QBackingStore>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

TForm2::TForm2(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    move(FormPlaces::resultWindow);
    keepOnScreen(*this);
    keepInNormalState(*this);
    // The question window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
}

TForm2::~TForm2() = default;

void TForm2::prepareOnceShown(QWidget &window)
{
    afterFirstPaint(window, *this, [this] { prepare(); });
}

// Polishes the window and its controls and, where the window system gains
// by it, creates its native window with the image Qt paints it into; then
// draws every line and grade the window can show once off the screen, in
// their fonts at the screen's scale, which has Qt load the fonts and make
// the images of their glyphs. Showing the window the first time would
// otherwise do all of it while the user waits.
void TForm2::prepare()
{
    ensurePolished();
    if (nativeWindowAheadOfShow()) {
        create();
        backingStore()->resize(size());
    }

    QImage image(ui->ListBox1->size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio());
    QPainter painter(&image);
    const auto draw = [&painter](const std::string &text) {
        painter.drawText(QPointF(0, painter.fontMetrics().ascent()), QString::fromStdString(text));
    };
    painter.setFont(ui->ListBox1->font());
    for (unsigned number = 1; number <= quiz::QuestionBank::Size; ++number) {
        const quiz::Question &question = quiz::QuestionBank::question(number);
        draw(quiz::VerdictLine(question, std::nullopt));
        for (unsigned variant = 1; variant <= quiz::VariantCount; ++variant)
            draw(quiz::VerdictLine(question, variant));
    }
    painter.setFont(ui->Label1->font());
    for (unsigned right = 0; right <= quiz::QuestionBank::Size; ++right)
        draw(quiz::GradeCaption(std::uint8_t(right)));
}

void TForm2::showResultWindow()
{
    // With the keyboard, so that Escape closes it.
    bringToFront(*this);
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
