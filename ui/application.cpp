#include "application.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "art.h"

#include <QApplication>
#include <QIcon>

Forms::Forms()
{
    // The artwork lives in a static library; name it so the linker keeps it.
    Q_INIT_RESOURCE(art);
    // The application name, not a display name: Qt would append a display
    // name to every window title.
    QApplication::setApplicationName(QStringLiteral("Mindora"));
    // Lets docks and taskbars match the windows with the installed entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(MINDORA_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/mindora.svg")));
    loadTahoma();

    Mindora = (mindora_ = std::make_unique<TMindora>()).get();
    Igre = (igre_ = std::make_unique<TIgre>()).get();
    FTobrik = (ftobrik_ = std::make_unique<TFTobrik>()).get();
    Fasoc = (fasoc_ = std::make_unique<TFasoc>()).get();
    opis = (opis_ = std::make_unique<Topis>()).get();

    // Each window bears the name of its instance, as its controls do theirs.
    Mindora->setObjectName(QStringLiteral("Mindora"));
    Igre->setObjectName(QStringLiteral("Igre"));
    FTobrik->setObjectName(QStringLiteral("FTobrik"));
    Fasoc->setObjectName(QStringLiteral("Fasoc"));
    opis->setObjectName(QStringLiteral("opis"));
}

Forms::~Forms()
{
    // No window outlives its instance's name: the names go first, and the
    // members then destroy the windows in the reverse order of creation.
    opis = nullptr;
    Fasoc = nullptr;
    FTobrik = nullptr;
    Igre = nullptr;
    Mindora = nullptr;
}
