#include "Unit5.h"

#include "Unit1.h"
#include "Unit3.h"
#include "random.h"
#include "words.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <limits>
#include <utility>

using namespace mindora;

TFasoc *Fasoc = nullptr;

namespace {

constexpr QSize dugme{137, 33};
constexpr QSize dugmeOk{33, 33};
constexpr QSize dugmeKonacnog{233, 33};

// The answer buttons form a square round the final button; each "OK" sits
// outside the square beside its editor.
constexpr std::array<QPoint, brojKolona> mestaKolona{
    {{224, 320}, {370, 320}, {224, 400}, {370, 400}}};
constexpr std::array<QPoint, brojKolona> mestaOk{{{176, 320}, {520, 320}, {176, 400}, {520, 400}}};

// The diamond: A descends from the upper left towards the centre, B from the
// upper right, V rises from the lower left, G from the lower right.
QRect mestoPolja(int kolona, int red)
{
    const bool levo = kolona == 1 || kolona == 3;
    const bool gore = kolona <= 2;
    const int korak = red - 1;
    return {levo ? 104 + 30 * korak : 490 - 30 * korak, gore ? 160 + 40 * korak : 560 - 40 * korak,
            dugme.width(), dugme.height()};
}

// "a", "b", "v", "g": the stem of every control name of a column.
QString slovo(int kolona)
{
    return QString::fromStdString(slovaKolona[kolona]).toLower();
}

// The keyboard order.
constexpr const char *redTastature[]{
    "Button1", "a1",  "a2",  "a3",  "a4",    "konacno", "b1",      "b2",     "b3",
    "b4",      "v1",  "g1",  "v2",  "v3",    "v4",      "g2",      "g3",     "g4",
    "a",       "b",   "v",   "g",   "aedit", "bedit",   "vedit",   "gedit",  "oka",
    "okb",     "okv", "okg", "okk", "kedit", "ponovo",  "Button2", "resenje"};

// Enter is character 13, whichever key typed it (Return, keypad Enter, Ctrl+M).
bool jeEnter(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
           key.text() == QLatin1Char('\r');
}

void prepisi(QPushButton *button, const std::string &natpis)
{
    button->setText(QString::fromStdString(natpis));
}

// What an editor holds, as the board's UTF-8. The editor keeps a lone
// surrogate, typed by an input method or pasted, and UTF-8 has no form for it:
// Qt 6.4 writes "?", Qt 6.11 drops it, and either could turn a text
// that is not an answer into one. Here it becomes the replacement character
// U+FFFD on every Qt, which no answer holds.
std::string unosIz(const QString &text)
{
    QString valid = text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            valid[i] = QChar::ReplacementCharacter;
    }
    return valid.toStdString();
}

// Only a real difference is written back, so that the cursor and the undo
// history of an editor survive every mirroring of the board.
void prepisi(QLineEdit *edit, const std::string &unos)
{
    if (unosIz(edit->text()) != unos)
        edit->setText(QString::fromStdString(unos));
}

} // namespace

TFasoc::TFasoc() : Form(QStringLiteral("Asocijacije"), {753, 693}, boje::navy)
{
    // Made first, so that the first activation of the window focuses it.
    auto *button1 = addButton(QStringLiteral("Button1"), QStringLiteral("Početna"),
                              {536, 640, 75, 25}, tahoma(11));
    addLabel(QStringLiteral("Label1"), QStringLiteral("Asocijacije"), {240, 40, 258, 58},
             tahoma(48, true), boje::yellow);

    for (int kolona = 1; kolona <= brojKolona; ++kolona) {
        for (int red = 1; red <= brojPojmova; ++red) {
            const QString name = slovo(kolona) + QString::number(red);
            polja_[kolona][red] =
                addButton(name, name.toUpper(), mestoPolja(kolona, red), tahoma(11, true));
            // The clicks a1 … g4.
            connect(polja_[kolona][red], &QPushButton::clicked, this, [this, kolona, red] {
                otkrijPolje(tabla_, kolona, red);
                prikaziTablu();
                announce(QString::fromStdString(tabla_.natpisPolja[kolona][red]));
            });
        }
    }

    // Each editor lies beneath its button: hiding the button uncovers it,
    // and while covered it is still a keyboard stop.
    const auto editor = [this](const QString &name, const QString &naziv, const QRect &geometry,
                               QPushButton *cover) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(name);
        // An empty editor has nothing else a screen reader could say.
        edit->setAccessibleName(naziv);
        edit->setFont(tahoma(21));
        place(edit, geometry);
        // Answers are judged exactly as typed, so nothing may be cut off.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->installEventFilter(this);
        edit->stackUnder(cover);
        return edit;
    };

    const std::array<void (TFasoc::*)(), brojKolona> klikoviKolona{
        &TFasoc::aClick, &TFasoc::bClick, &TFasoc::vClick, &TFasoc::gClick};
    const std::array<void (TFasoc::*)(), brojKolona> klikoviOk{
        &TFasoc::okaClick, &TFasoc::okbClick, &TFasoc::okvClick, &TFasoc::okgClick};
    for (int kolona = 1; kolona <= brojKolona; ++kolona) {
        const QRect mesto{mestaKolona[kolona - 1], dugme};
        kolone_[kolona] = addButton(slovo(kolona), QString::fromStdString(slovaKolona[kolona]),
                                    mesto, tahoma(11, true));
        connect(kolone_[kolona], &QPushButton::clicked, this, klikoviKolona[kolona - 1]);
        editKolone_[kolona] = editor(slovo(kolona) + QStringLiteral("edit"),
                                     reci::nazivKolone(kolona), mesto, kolone_[kolona]);
        // The board always holds what the editor shows, so its own closing of
        // the other editors judges the texts the player sees.
        connect(editKolone_[kolona], &QLineEdit::textChanged, this,
                [this, kolona](const QString &text) { tabla_.unosKolone[kolona] = unosIz(text); });
        okKolone_[kolona] = addButton(QStringLiteral("ok") + slovo(kolona), QStringLiteral("OK"),
                                      {mestaOk[kolona - 1], dugmeOk}, tahoma(11));
        okKolone_[kolona]->setAccessibleName(reci::nazivKolone(kolona));
        okKolone_[kolona]->hide();
        connect(okKolone_[kolona], &QPushButton::clicked, this, klikoviOk[kolona - 1]);
    }

    const QRect mestoKonacnog{{248, 360}, dugmeKonacnog};
    konacno_ = addButton(QStringLiteral("konacno"), QString::fromUtf8(nepoznatoKonacno),
                         mestoKonacnog, tahoma(19));
    connect(konacno_, &QPushButton::clicked, this, &TFasoc::konacnoClick);
    kedit_ = editor(QStringLiteral("kedit"), reci::nazivKonacnog, mestoKonacnog, konacno_);
    connect(kedit_, &QLineEdit::textChanged, this,
            [this](const QString &text) { tabla_.unosKonacnog = unosIz(text); });
    okk_ =
        addButton(QStringLiteral("okk"), QStringLiteral("OK"), {{496, 360}, dugmeOk}, tahoma(11));
    okk_->setAccessibleName(reci::nazivKonacnog);
    okk_->hide();
    connect(okk_, &QPushButton::clicked, this, &TFasoc::okkClick);

    auto *button2 = addButton(QStringLiteral("Button2"), QStringLiteral("<Predhodna"),
                              {40, 640, 75, 25}, tahoma(11));
    auto *resenje = addButton(QStringLiteral("resenje"), QStringLiteral("Rešenje"),
                              {160, 640, 75, 25}, tahoma(11));
    auto *ponovo = addButton(QStringLiteral("ponovo"), QStringLiteral("Ponovo"), {640, 640, 75, 25},
                             tahoma(11));
    connect(button1, &QPushButton::clicked, this, &TFasoc::Button1Click);
    connect(button2, &QPushButton::clicked, this, &TFasoc::Button2Click);
    connect(resenje, &QPushButton::clicked, this, &TFasoc::resenjeClick);
    connect(ponovo, &QPushButton::clicked, this, &TFasoc::ponovoClick);
    summaryOnF1([this] { return reci::sazetak(tabla_); });

    QWidget *prethodni = nullptr;
    for (const char *name : redTastature) {
        auto *control = findChild<QWidget *>(QString::fromLatin1(name));
        if (prethodni)
            setTabOrder(prethodni, control);
        prethodni = control;
    }
}

void TFasoc::FormShow()
{
    random_generator::reseedFromClock();
    ponovoClick();
}

void TFasoc::FormClose()
{
    Mindora->close();
}

bool TFasoc::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const std::array<std::pair<QObject *, bool (TFasoc::*)(const QKeyEvent &)>, brojKolona + 1>
            editori{{{editKolone_[1], &TFasoc::aeditKeyPress},
                     {editKolone_[2], &TFasoc::beditKeyPress},
                     {editKolone_[3], &TFasoc::veditKeyPress},
                     {editKolone_[4], &TFasoc::geditKeyPress},
                     {kedit_, &TFasoc::keditKeyPress}}};
        for (const auto &[editor, keyPress] : editori) {
            if (watched == editor)
                return (this->*keyPress)(*static_cast<QKeyEvent *>(event));
        }
    }
    return Form::eventFilter(watched, event);
}

void TFasoc::Button1Click()
{
    switchTo(Mindora);
}

void TFasoc::Button2Click()
{
    switchTo(FTobrik);
}

void TFasoc::ponovoClick()
{
    novaTabla(tabla_);
    prikaziTablu();
}

void TFasoc::ucitajAsocijaciju(int n)
{
    mindora::ucitajAsocijaciju(tabla_, n);
    prikaziTablu();
}

void TFasoc::resenjeClick()
{
    otkrijSve(tabla_);
    prikaziTablu();
    announce(reci::resenje(QString::fromStdString(tabla_.natpisKonacnog)));
}

void TFasoc::aClick()
{
    kolonaClick(1);
}

void TFasoc::bClick()
{
    kolonaClick(2);
}

void TFasoc::vClick()
{
    kolonaClick(3);
}

void TFasoc::gClick()
{
    kolonaClick(4);
}

void TFasoc::kolonaClick(int kolona)
{
    otvoriKolonu(tabla_, kolona);
    // The focus moves into the editor while the other editors are still
    // shown open, and away from the button before it is hidden.
    if (tabla_.kolonaOtvorena[kolona])
        editKolone_[kolona]->setFocus();
    prikaziTablu();
}

void TFasoc::konacnoClick()
{
    otvoriKonacno(tabla_);
    if (tabla_.konacnoOtvoreno)
        kedit_->setFocus();
    prikaziTablu();
}

void TFasoc::okaClick()
{
    okKoloneClick(1);
}

void TFasoc::okbClick()
{
    okKoloneClick(2);
}

void TFasoc::okvClick()
{
    okKoloneClick(3);
}

void TFasoc::okgClick()
{
    okKoloneClick(4);
}

// The pressed "OK" disappears; the focus goes to the answer button that
// takes its editor's place rather than wandering along the keyboard order.
void TFasoc::okKoloneClick(int kolona)
{
    zatvoriKolonu(tabla_, kolona);
    prikaziTablu();
    kolone_[kolona]->setFocus();
    announce(kolonaResena(tabla_, kolona) ? QString::fromStdString(tabla_.natpisKolone[kolona])
                                          : reci::netacno);
}

void TFasoc::okkClick()
{
    zatvoriKonacno(tabla_);
    prikaziTablu();
    konacno_->setFocus();
    announce(konacnoReseno(tabla_) ? QString::fromStdString(tabla_.natpisKonacnog) : reci::netacno);
}

bool TFasoc::aeditKeyPress(const QKeyEvent &key)
{
    return okNaEnter(key, &TFasoc::okaClick);
}

bool TFasoc::beditKeyPress(const QKeyEvent &key)
{
    return okNaEnter(key, &TFasoc::okbClick);
}

bool TFasoc::veditKeyPress(const QKeyEvent &key)
{
    return okNaEnter(key, &TFasoc::okvClick);
}

bool TFasoc::geditKeyPress(const QKeyEvent &key)
{
    return okNaEnter(key, &TFasoc::okgClick);
}

bool TFasoc::keditKeyPress(const QKeyEvent &key)
{
    return okNaEnter(key, &TFasoc::okkClick);
}

bool TFasoc::okNaEnter(const QKeyEvent &key, void (TFasoc::*ok)())
{
    if (!jeEnter(key))
        return false;
    (this->*ok)();
    return true;
}

void TFasoc::prikaziTablu()
{
    for (int kolona = 1; kolona <= brojKolona; ++kolona) {
        for (int red = 1; red <= brojPojmova; ++red)
            prepisi(polja_[kolona][red], tabla_.natpisPolja[kolona][red]);
        prepisi(kolone_[kolona], tabla_.natpisKolone[kolona]);
        kolone_[kolona]->setAccessibleName(
            kolonaResena(tabla_, kolona) ? QString() : reci::nazivKolone(kolona));
        kolone_[kolona]->setVisible(!tabla_.kolonaOtvorena[kolona]);
        okKolone_[kolona]->setVisible(tabla_.kolonaOtvorena[kolona]);
        prepisi(editKolone_[kolona], tabla_.unosKolone[kolona]);
    }
    prepisi(konacno_, tabla_.natpisKonacnog);
    konacno_->setAccessibleName(konacnoReseno(tabla_) ? QString() : reci::nazivKonacnog);
    konacno_->setVisible(!tabla_.konacnoOtvoreno);
    okk_->setVisible(tabla_.konacnoOtvoreno);
    prepisi(kedit_, tabla_.unosKonacnog);
}
