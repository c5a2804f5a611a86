#include "ProgramStyle.h"
#include "UTest.h"
#include "Unit2.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    useProgramStyle();

    TForm1 Form1;
    TForm2 Form2;
    Form1.setResultWindow(&Form2);
    Form1.show();
    return application.exec();
}
