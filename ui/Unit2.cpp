#include "Unit2.h"

#include "Unit1.h"
#include "Unit3.h"
#include "Unit5.h"

#include "radio.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>

TIgre *Igre = nullptr;

TIgre::TIgre() : Form(QStringLiteral("Izbor igara"), {503, 529}, boje::navy)
{
    addLabel(QStringLiteral("Label1"), QStringLiteral("Izaberite igru:"), {88, 64, 347, 58},
             tahoma(48, true), boje::yellow);

    rtobrik = new RadioButton(this);
    rtobrik->setObjectName(QStringLiteral("rtobrik"));
    place(rtobrik, {96, 200, 121, 25});
    rasoc = new RadioButton(this);
    rasoc->setObjectName(QStringLiteral("rasoc"));
    place(rasoc, {96, 264, 153, 33});
    auto *group = new QButtonGroup(this);
    group->addButton(rtobrik);
    group->addButton(rasoc);
    rtobrik->setChecked(true);
    // The labels beside the circles name the games on screen; a screen
    // reader gets the same names from the buttons themselves.
    rtobrik->setAccessibleName(QStringLiteral("Tobrik"));
    rasoc->setAccessibleName(QStringLiteral("Asocijacije"));

    // The labels lie over the radio buttons' boxes; they let the clicks
    // through so that a click on a game's name picks it.
    for (QLabel *label : {addLabel(QStringLiteral("Label2"), QStringLiteral("Tobrik"),
                                   {115, 195, 83, 33}, tahoma(27), boje::yellow),
                          addLabel(QStringLiteral("Label3"), QStringLiteral("Asocijacije"),
                                   {115, 263, 123, 33}, tahoma(27), boje::yellow)})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *button1 = addButton(QStringLiteral("Button1"), QStringLiteral("Izaberi"),
                              {88, 432, 105, 33}, tahoma(16));
    auto *button2 = addButton(QStringLiteral("Button2"), QStringLiteral("Početna"),
                              {304, 432, 97, 33}, tahoma(16));
    connect(button1, &QPushButton::clicked, this, &TIgre::Button1Click);
    connect(button2, &QPushButton::clicked, this, &TIgre::Button2Click);

    // Qt's Tab skips the unchecked button of an exclusive group, so only the
    // checked game is a keyboard stop; the arrow keys move between the two.
    setTabOrder(rtobrik, rasoc);
    setTabOrder(rasoc, button1);
    setTabOrder(button1, button2);
    rtobrik->setFocus();
}

void TIgre::Button1Click()
{
    // The group keeps exactly one game checked.
    switchTo(rtobrik->isChecked() ? static_cast<Form *>(FTobrik) : Fasoc);
}

void TIgre::Button2Click()
{
    switchTo(Mindora);
}

void TIgre::FormClose()
{
    Mindora->close();
}
