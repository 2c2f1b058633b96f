#include "Unit1.h"

#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "art.h"
#include "forms.h"
#include "picture.h"
#include "steps.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

TMindora *Mindora = nullptr;

TMindora::TMindora() : Form(QStringLiteral("Mindora"), {658, 648}, boje::navy)
{
    // The title picture, kept in proportion, fills its box's width from the
    // top-left corner.
    auto *image1 = addPicture(QStringLiteral("Image1"), {-8, 88, 665, 465});
    image1->showArt(QStringLiteral("naslov"), artSize::naslov);
    image1->setAccessibleName(QStringLiteral("Mindora"));
    startupMark("title picture");

    addLabel(QStringLiteral("Label1"), QStringLiteral("Maturski rad"), {176, 5, 351, 77},
             tahoma(64), boje::yellow);
    auto *button1 = addButton(QStringLiteral("Button1"), QStringLiteral("Nova igra"),
                              {264, 512, 129, 57}, tahoma(27));
    auto *button2 = addButton(QStringLiteral("Button2"), QStringLiteral("Izbor igara"),
                              {104, 544, 121, 57}, tahoma(21));
    auto *button3 = addButton(QStringLiteral("Button3"), QStringLiteral("O maturskom"),
                              {432, 544, 121, 57}, tahoma(19));
    connect(button1, &QPushButton::clicked, this, &TMindora::Button1Click);
    connect(button2, &QPushButton::clicked, this, &TMindora::Button2Click);
    connect(button3, &QPushButton::clicked, this, &TMindora::Button3Click);

    setTabOrder(button1, button2);
    setTabOrder(button2, button3);
    button1->setFocus();
}

// A button can be pressed before the start window's first frame (by an
// assistive tool, or while the window is not yet mapped), before the other
// windows are built: each makes sure they exist first.
void TMindora::Button1Click()
{
    Forms::ensureOthers();
    switchTo(FTobrik);
}

void TMindora::Button2Click()
{
    Forms::ensureOthers();
    switchTo(Igre);
}

void TMindora::Button3Click()
{
    Forms::ensureOthers();
    openBeside(opis);
}

void TMindora::FormClose()
{
    // The program ends with its main window, even while About is open.
    QCoreApplication::quit();
}
