#include "ProgramStyle.h"

#include <QApplication>
#include <QStyleFactory>

void useProgramStyle()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}
