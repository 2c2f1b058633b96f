#include "Unit1.h"
#include "ahead.h"
#include "application.h"
#include "platform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    requestQtPlatform(argc, argv); // X11 where a desktop offers it beside Wayland
    readFontConfigurationAhead();
    QApplication application(argc, argv);
    const SessionBusAhead sessionBus;
    const Forms forms(Forms::Others::AfterFirstFrame);
    Mindora->show();
    return QApplication::exec();
}
