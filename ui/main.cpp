#include "UTest.h"
#include "Unit2.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The windows are laid out to the pixel; Fusion draws the same on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    TForm1 Form1;
    TForm2 Form2;
    Form1.setResultWindow(&Form2);
    Form1.show();
    return application.exec();
}
