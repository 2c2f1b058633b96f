#include "Unit3.h"

#include "Unit1.h"
#include "Unit5.h"
#include "art.h"
#include "picture.h"

#include <QLabel>
#include <QPushButton>

#include <array>

using namespace mindora;

TFTobrik *FTobrik = nullptr;

namespace {

// The artwork of symbols 1 to 6; the palette control of each is "i" + name.
constexpr std::array<const char *, 6> simboli{"tobrik", "tref", "pik", "herc", "karo", "zvezda"};

constexpr QSize plocica{45, 45};
constexpr QSize kuglica{38, 40};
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
    // copy of them; they stay hidden.
    const auto predlozak = [this](const char *name, int top, QSize size) {
        auto *picture = new PictureBox(QString::fromLatin1(name), {632, top, polje, polje}, this);
        picture->setPixmap(art(QString::fromLatin1(name), size));
        picture->hide();
    };
    predlozak("pitanje", 232, plocica);
    predlozak("tacno", 296, kuglica);
    predlozak("delimicno", 360, kuglica);
    predlozak("prazno", 424, plocica);

    for (int red = 1; red <= brojRedova; ++red) {
        const int top = 104 + korakReda * (red - 1);
        for (int k = 1; k <= brojPolja; ++k) {
            // The clicks of i11 … i64.
            auto *cell =
                new PictureBox(ime('i', red, k), {40 + 56 * (k - 1), top, polje, polje}, this);
            connect(cell, &PictureBox::clicked, this,
                    [this, red, k] { obrisiPolje(runda_, prikaz(), red, k); });
            new PictureBox(ime('p', red, k), {392 + 56 * (k - 1), top, polje, polje}, this);
            isprazniPolje(red, k);
            klinPitanje(red, k);
        }
    }
    for (int k = 1; k <= brojPolja; ++k) {
        new PictureBox(ime('z', k), {40 + 56 * (k - 1), 528, polje, polje}, this);
        isprazniResenje(k);
    }

    // Neighbours overlap by one pixel outside their pictures; each is made
    // after (above) its left neighbour, so the pixel goes to the right one,
    // whose picture starts there.
    const std::array<void (TFTobrik::*)(), 6> klikovi{
        &TFTobrik::itobrikClick, &TFTobrik::itrefClick, &TFTobrik::ipikClick,
        &TFTobrik::ihercClick,   &TFTobrik::ikaroClick, &TFTobrik::izvezdaClick};
    for (int n = 1; n <= 6; ++n) {
        const QString name = QString::fromLatin1(simboli[n - 1]);
        auto *tile =
            new PictureBox(QLatin1Char('i') + name, {392 + 48 * (n - 1), 528, polje, polje}, this);
        tile->setPixmap(art(name, plocica));
        connect(tile, &PictureBox::clicked, this, klikovi[n - 1]);
    }

    res_ = addLabel(QStringLiteral("res"), QStringLiteral("Rešenje:"), {40, 488, 104, 33},
                    tahoma(27), palette().color(QPalette::WindowText));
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

    setTabOrder(button1, provera_);
    setTabOrder(provera_, reset);
    setTabOrder(reset, button2);
    setTabOrder(button2, button3);
}

PictureBox &TFTobrik::slika(const QString &name) const
{
    // Every name the round can ask for exists: it only asks for rows 1 to 6
    // and positions 1 to 4.
    return *findChild<PictureBox *>(name, Qt::FindDirectChildrenOnly);
}

PictureBox &TFTobrik::simbol(Simbol s) const
{
    return slika(QLatin1Char('i') + QString::fromLatin1(simboli[kod(s) - 1]));
}

void TFTobrik::FormShow()
{
    resetClick();
}

void TFTobrik::resetClick()
{
    novaRunda(runda_, prikaz());
}

void TFTobrik::proveraClick()
{
    proveri(runda_, prikaz());
}

void TFTobrik::Button2Click()
{
    otkrijResenje(runda_, prikaz());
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

void TFTobrik::prikaziPolje(int red, int kolona, Simbol s)
{
    slika(ime('i', red, kolona)).copyPicture(simbol(s));
}

void TFTobrik::isprazniPolje(int red, int kolona)
{
    slika(ime('i', red, kolona)).copyPicture(slika(QStringLiteral("prazno")));
}

void TFTobrik::klinPitanje(int red, int k)
{
    slika(ime('p', red, k)).copyPicture(slika(QStringLiteral("pitanje")));
}

void TFTobrik::klinTacan(int red, int k)
{
    slika(ime('p', red, k)).copyPicture(slika(QStringLiteral("tacno")));
}

void TFTobrik::klinDelimican(int red, int k)
{
    slika(ime('p', red, k)).copyPicture(slika(QStringLiteral("delimicno")));
}

void TFTobrik::prikaziResenje(int k, Simbol s)
{
    slika(ime('z', k)).copyPicture(simbol(s));
}

void TFTobrik::isprazniResenje(int k)
{
    slika(ime('z', k)).copyPicture(slika(QStringLiteral("prazno")));
}

void TFTobrik::natpisResenja(bool vidljiv)
{
    res_->setVisible(vidljiv);
}

void TFTobrik::dugmeProvere(bool vidljivo)
{
    provera_->setVisible(vidljivo);
}

void TFTobrik::spustiProveru()
{
    provera_->move(provera_->x(), provera_->y() + korakReda);
}

void TFTobrik::vratiProveruNaPrviRed()
{
    provera_->move(provera_->x(), vrhProvere);
}
