#pragma once

#include <QWidget>

#include <memory>

QT_BEGIN_NAMESPACE
namespace Ui {
class TForm2;
}
QT_END_NAMESPACE

// The result window: the verdict lines, one a row, and the grade. Closing it
// only hides it; the question window can bring it back.
class TForm2 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    void addResultRow(const QString &row);
    void setGradeCaption(const QString &caption);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<Ui::TForm2> ui;
};
