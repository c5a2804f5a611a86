#include "ProgramStyle.h"
#include "UTest.h"
#include "Unit2.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Lets Wayland desktops match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.pascalquiz.pascalquiz"));
    useProgramStyle();

    TForm1 Form1;
    TForm2 Form2;
    Form1.setResultWindow(&Form2);
    Form1.show();
    return application.exec();
}
