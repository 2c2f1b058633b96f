#include "Unit1.h"
#include "application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    createStartWindow();
    Mindora->show();
    const int result = QApplication::exec();
    destroyForms();
    return result;
}
