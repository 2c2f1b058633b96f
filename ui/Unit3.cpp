#include "Unit3.h"

#include "Unit1.h"
#include "Unit5.h"
#include "art.h"
#include "picture.h"
#include "words.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <array>

using namespace mindora;

TFTobrik *FTobrik = nullptr;

namespace {

constexpr int polje = 49;
// Rows of the grid and of the pegs; the check button travels by the same step.
constexpr int korakReda = 64;
constexpr int vrhProvere = 120;

QString ime(char slovo, int broj)
{
    return QString(QLatin1Char(slovo)) + QString::number(broj);
}

QString ime(char slovo, int red, int broj)
{
    return ime(slovo, red) + QString::number(broj);
}

} // namespace

TFTobrik::TFTobrik() : Form(QStringLiteral("Tobrik"), {734, 648}, boje::navy)
{
    addLabel(QStringLiteral("label1"), QStringLiteral("Tobrik"), {264, 24, 173, 58},
             tahoma(48, true), boje::yellow);

    // The templates come first so that every other control can start from a
    // copy of them; they stay hidden. Each carries the name its copies take.
    const auto predlozak = [this](const char *name, int top, QSize size, const QString &naziv) {
        auto *picture = addPicture(QString::fromLatin1(name), {632, top, polje, polje});
        picture->showArt(QString::fromLatin1(name), size);
        picture->setAccessibleName(naziv);
        picture->hide();
        return picture;
    };
    pitanje_ = predlozak("pitanje", 232, artSize::plocica, reci::nepoznato);
    tacno_ = predlozak("tacno", 296, artSize::kuglica, reci::tacno);
    delimicno_ = predlozak("delimicno", 360, artSize::kuglica, reci::delimicno);
    prazno_ = predlozak("prazno", 424, artSize::plocica, reci::prazno);

    for (int red = 1; red <= brojRedova; ++red) {
        const int top = 104 + korakReda * (red - 1);
        for (int k = 1; k <= brojPolja; ++k) {
            // The clicks of i11 … i64.
            auto *cell = addPicture(ime('i', red, k), {40 + 56 * (k - 1), top, polje, polje});
            cell->setAccessibleDescription(reci::mestoPolja.arg(red).arg(k));
            connect(cell, &PictureBox::clicked, this, [this, red, k] { obrisi(red, k); });
            polja_[red][k] = cell;
            auto *peg = addPicture(ime('p', red, k), {392 + 56 * (k - 1), top, polje, polje});
            peg->setAccessibleDescription(reci::mestoKlina.arg(red).arg(k));
            klinovi_[red][k] = peg;
            isprazniPolje(red, k);
            klinPitanje(red, k);
        }
    }
    for (int k = 1; k <= brojPolja; ++k) {
        resenje_[k] = addPicture(ime('z', k), {40 + 56 * (k - 1), 528, polje, polje});
        resenje_[k]->setAccessibleDescription(reci::mestoResenja.arg(k));
        isprazniResenje(k);
    }

    // Neighbours overlap by one pixel outside their pictures; each is made
    // after (above) its left neighbour, so the pixel goes to the right one,
    // whose picture starts there. The keys 1 to 6 pick them in this order.
    const std::array<void (TFTobrik::*)(), brojSimbola> klikovi{
        &TFTobrik::itobrikClick, &TFTobrik::itrefClick, &TFTobrik::ipikClick,
        &TFTobrik::ihercClick,   &TFTobrik::ikaroClick, &TFTobrik::izvezdaClick};
    for (int n = 1; n <= brojSimbola; ++n) {
        const QString name = reci::simbol(n);
        auto *tile = addPicture(QLatin1Char('i') + name, {392 + 48 * (n - 1), 528, polje, polje});
        tile->showArt(name, artSize::plocica);
        tile->setAccessibleName(name);
        tile->setAccessibleDescription(reci::taster.arg(n));
        tile->setToolTip(QStringLiteral("%1 (%2)").arg(name).arg(n));
        connect(tile, &PictureBox::clicked, this, klikovi[n - 1]);
        paleta_[n] = tile;
    }

    res_ =
        addLabel(QStringLiteral("res"), QStringLiteral("Rešenje:"), {40, 488, 104, 33}, tahoma(27));
    res_->hide();

    provera_ = addButton(QStringLiteral("provera"), QStringLiteral("PROVERI"),
                         {280, vrhProvere, 75, 25}, tahoma(11));
    provera_->hide();
    auto *button2 = addButton(QStringLiteral("Button2"), QStringLiteral("Rešenje"),
                              {40, 600, 75, 25}, tahoma(11));
    auto *button3 = addButton(QStringLiteral("Button3"), QStringLiteral("Sledeća>"),
                              {176, 600, 75, 25}, tahoma(11));
    auto *reset = addButton(QStringLiteral("reset"), QStringLiteral("Ponovo"), {392, 600, 75, 25},
                            tahoma(11));
    auto *button1 = addButton(QStringLiteral("Button1"), QStringLiteral("Početna"),
                              {600, 600, 75, 25}, tahoma(11));
    connect(provera_, &QPushButton::clicked, this, &TFTobrik::proveraClick);
    connect(button2, &QPushButton::clicked, this, &TFTobrik::Button2Click);
    connect(button3, &QPushButton::clicked, this, &TFTobrik::Button3Click);
    connect(reset, &QPushButton::clicked, this, &TFTobrik::resetClick);
    connect(button1, &QPushButton::clicked, this, &TFTobrik::Button1Click);
    summaryOnF1([this] { return reci::sazetak(runda_); });

    setTabOrder(button1, provera_);
    setTabOrder(provera_, reset);
    setTabOrder(reset, button2);
    setTabOrder(button2, button3);
}

void TFTobrik::FormShow()
{
    resetClick();
    // A fresh round: no button waits for Enter until the player fills a row
    // or moves the focus.
    setFocus(Qt::OtherFocusReason);
}

void TFTobrik::keyPressEvent(QKeyEvent *event)
{
    // Buttons pass on the keys they do not use, so these work wherever the
    // focus is in the window.
    const int key = event->key();
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        if (key >= Qt::Key_1 && key < Qt::Key_1 + brojSimbola) {
            paleta_[key - Qt::Key_1 + 1]->click();
            return;
        }
        if (key == Qt::Key_Backspace) {
            if (const int k = poslednjePopunjeno(runda_))
                polja_[runda_.pokusaj][k]->click();
            return;
        }
    }
    Form::keyPressEvent(event);
}

void TFTobrik::resetClick()
{
    novaRunda(runda_, prikaz());
    announce(reci::novaIgra);
}

void TFTobrik::proveraClick()
{
    const Provera provera = proveri(runda_, prikaz());
    announce(reci::posleProvere(runda_, provera));
}

void TFTobrik::Button2Click()
{
    otkrijResenje(runda_, prikaz());
    announce(reci::resenje(reci::simboli(runda_.kombinacija)));
}

void TFTobrik::obrisi(int red, int kolona)
{
    if (obrisiPolje(runda_, prikaz(), red, kolona))
        announce(reci::obrisano.arg(kolona));
}

void TFTobrik::itobrikClick()
{
    izaberiSimbol(runda_, prikaz(), Simbol::tobrik);
}

void TFTobrik::itrefClick()
{
    izaberiSimbol(runda_, prikaz(), Simbol::tref);
}

void TFTobrik::ipikClick()
{
    izaberiSimbol(runda_, prikaz(), Simbol::pik);
}

void TFTobrik::ihercClick()
{
    izaberiSimbol(runda_, prikaz(), Simbol::herc);
}

void TFTobrik::ikaroClick()
{
    izaberiSimbol(runda_, prikaz(), Simbol::karo);
}

void TFTobrik::izvezdaClick()
{
    izaberiSimbol(runda_, prikaz(), Simbol::zvezda);
}

void TFTobrik::Button1Click()
{
    switchTo(Mindora);
}

void TFTobrik::Button3Click()
{
    switchTo(Fasoc);
}

void TFTobrik::FormClose()
{
    Mindora->close();
}

// A symbol lands in a cell only on a pick, and is told, but for the pick that
// fills the row: PROVERI then shows and takes the focus, named by the whole
// row. A reader may speak a focus change ahead of what was told before it
// (Orca 48 does), so told too, that symbol could be heard after the row.
void TFTobrik::prikaziPolje(int red, int kolona, Simbol s)
{
    polja_[red][kolona]->copyPicture(simbol(s));
    bool popunjava = provera_->isHidden();
    for (int k = 1; k <= brojPolja; ++k)
        popunjava = popunjava && (k == kolona || runda_.izbor[k] != kod(Simbol::nijedan));
    if (!popunjava)
        announce(reci::simbol(kod(s)));
}

void TFTobrik::isprazniPolje(int red, int kolona)
{
    polja_[red][kolona]->copyPicture(*prazno_);
}

void TFTobrik::klinPitanje(int red, int k)
{
    klinovi_[red][k]->copyPicture(*pitanje_);
}

void TFTobrik::klinTacan(int red, int k)
{
    klinovi_[red][k]->copyPicture(*tacno_);
}

void TFTobrik::klinDelimican(int red, int k)
{
    klinovi_[red][k]->copyPicture(*delimicno_);
}

void TFTobrik::prikaziResenje(int k, Simbol s)
{
    resenje_[k]->copyPicture(simbol(s));
}

void TFTobrik::isprazniResenje(int k)
{
    resenje_[k]->copyPicture(*prazno_, reci::skriveno);
}

void TFTobrik::natpisResenja(bool vidljiv)
{
    res_->setVisible(vidljiv);
}

void TFTobrik::dugmeProvere(bool vidljivo)
{
    provera_->setVisible(vidljivo);
    // A full row waits for its check: Enter or Space checks it. A hidden
    // button hands the focus to the window (Form), not to "Ponovo".
    if (!vidljivo)
        return;
    // The button names the whole row, which a reader says as the focus comes
    // to it: that is how the pick that filled the row is heard. Its name, not
    // its description: Orca 48 keeps a description it has read for a while,
    // and says it again however it changed since.
    provera_->setAccessibleName(QStringLiteral("PROVERI: ") + reci::simboli(runda_.izbor));
    provera_->setFocus(Qt::OtherFocusReason);
}

void TFTobrik::spustiProveru()
{
    moveTo(provera_, designedGeometry(provera_).topLeft() + QPoint(0, korakReda));
}

void TFTobrik::vratiProveruNaPrviRed()
{
    moveTo(provera_, {designedGeometry(provera_).x(), vrhProvere});
}
