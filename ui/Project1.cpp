#include "Unit1.h"
#include "application.h"
#include "platform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    requestQtPlatform(argc, argv); // X11 where a desktop offers it beside Wayland
    QApplication application(argc, argv);
    const Forms forms(Forms::Others::AfterFirstFrame);
    Mindora->show();
    return QApplication::exec();
}
