// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UTest.h"

#include "FormPlaces.h"
#include "GroupBoxNames.h"
#include "NormalStateOnly.h"
#include "OnScreenPlacement.h"
#include "ui_UTest.h"

#include <array>

TForm1::TForm1(quiz::ResultWindowControls &resultWindow, QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TForm1>())
    , m_quiz(*this, resultWindow)
{
    ui->setupUi(this);
    nameGroupBoxesByTheirTitles(*this);
    move(FormPlaces::questionWindow);
    keepOnScreen(*this);
    keepInNormalState(*this);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    m_quiz.resetRightCount();
}

void TForm1::SpeedButton1Click()
{
    m_quiz.ShowQuestion(1);
}
void TForm1::SpeedButton2Click()
{
    m_quiz.ShowQuestion(2);
}
void TForm1::SpeedButton3Click()
{
    m_quiz.ShowQuestion(3);
}
void TForm1::SpeedButton4Click()
{
    m_quiz.ShowQuestion(4);
}
void TForm1::SpeedButton5Click()
{
    m_quiz.ShowQuestion(5);
}
void TForm1::SpeedButton6Click()
{
    m_quiz.ShowQuestion(6);
}
void TForm1::SpeedButton7Click()
{
    m_quiz.ShowQuestion(7);
}
void TForm1::SpeedButton8Click()
{
    m_quiz.ShowQuestion(8);
}
void TForm1::SpeedButton9Click()
{
    m_quiz.ShowQuestion(9);
}
void TForm1::SpeedButton10Click()
{
    m_quiz.ShowQuestion(10);
}
void TForm1::SpeedButton11Click()
{
    m_quiz.ShowQuestion(11);
}
void TForm1::SpeedButton12Click()
{
    m_quiz.ShowQuestion(12);
}

void TForm1::SpeedButton16Click()
{
    m_quiz.CheckAnswer();
}

void TForm1::ListBox1Click()
{
    ui->ListBox1->repaint();
}

void TForm1::clearQuestionList()
{
    if (ui->ListBox1->count() == 0)
        return;
    ui->ListBox1->clear();
    // Emptying the list leaves its layout for later, and until then its rows
    // area still shows the rows. Laid out now, as showing rows lays it out,
    // the list is painted empty in the paint that shows the rest of the
    // click, and not a second time after it.
    ui->ListBox1->doItemsLayout();
}

void TForm1::addQuestionRow(const std::string &row)
{
    ui->ListBox1->addItem(QString::fromStdString(row));
}

void TForm1::selectFirstQuestionRow()
{
    ui->ListBox1->setCurrentRow(0);
}

void TForm1::setQuestionFontSize(int pointSize)
{
    QFont font = ui->ListBox1->font();
    font.setPointSize(pointSize);
    ui->ListBox1->setFont(font);
}

void TForm1::setVariantCaption(unsigned variant, const std::string &caption)
{
    QRadioButton *button = variantButton(variant);
    button->setText(QString::fromStdString(caption));
    // A screen reader names a variant by its caption, or by its number while
    // it has none.
    button->setAccessibleName(caption.empty() ? QStringLiteral("Вариант %1").arg(variant) : QString());
}

void TForm1::setVariantChecked(unsigned variant, bool checked)
{
    QRadioButton *button = variantButton(variant);
    if (checked || !button->isChecked()) {
        button->setChecked(checked);
        return;
    }
    // The checked button of a group refuses to uncheck itself, but Ok leaves
    // no variant chosen.
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

bool TForm1::isVariantChecked(unsigned variant) const
{
    return variantButton(variant)->isChecked();
}

void TForm1::setQuestionButtonEnabled(unsigned number, bool enabled)
{
    questionButton(number)->setEnabled(enabled);
}

QWidget &TForm1::okButton() const
{
    return *ui->SpeedButton16;
}

QRadioButton *TForm1::variantButton(unsigned variant) const
{
    const std::array buttons{ui->RB1, ui->RB2, ui->RB3, ui->RB4};
    return buttons.at(variant - 1);
}

QToolButton *TForm1::questionButton(unsigned number) const
{
    const std::array buttons{ui->SpeedButton1,
                             ui->SpeedButton2,
                             ui->SpeedButton3,
                             ui->SpeedButton4,
                             ui->SpeedButton5,
                             ui->SpeedButton6,
                             ui->SpeedButton7,
                             ui->SpeedButton8,
                             ui->SpeedButton9,
                             ui->SpeedButton10,
                             ui->SpeedButton11,
                             ui->SpeedButton12};
    return buttons.at(number - 1);
}
