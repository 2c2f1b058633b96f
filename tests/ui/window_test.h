#pragma once

// What the window tests share: the windows and their controls found by name,
// the player's clicks and keys, and the game boards read back from the
// controls.
//
// A helper that cannot do its part fails the running test function, never the
// whole program: it records the failure with its reason, and an action
// returns false, so that the test stops there with QVERIFY(klik(...)). A
// missing window is nullptr; a missing control is a stand-in that is never
// shown, so that the test stops at its next check instead of crashing.

#include "form.h"
#include "picture.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

class QLineEdit;

// Records a failure of the running test function at the caller's line, and
// returns false for the helper to pass on.
bool neuspeh(const QString &why, std::source_location where = std::source_location::current());

// --- Windows and controls ---

// The five windows, in the order Forms creates them.
QList<Form *> prozori();

// The window of that instance name; nullptr, and the test failed, when there
// is none.
Form *prozor(const QString &name);

// The instance names of the windows on screen, in the order above.
QStringList vidljivi();

// Fails the test: the window has no control of that name and kind.
void nemaKontrole(const QWidget *window, const QString &name, const char *kind);

// A control of that kind that belongs to no window and is never shown.
template <typename T> T *zamena()
{
    // Kept for the life of the program: a test may still hold it.
    static T *const standIn = [] {
        if constexpr (std::is_same_v<T, PictureBox>)
            return new PictureBox(QString(), nullptr);
        else if constexpr (std::is_same_v<T, QAbstractButton>)
            return static_cast<T *>(new QPushButton);
        else
            return new T;
    }();
    return standIn;
}

// The control of that name and kind on a window. A missing or renamed control
// fails the test with its name, and gives its stand-in rather than a null
// pointer.
template <typename T = QWidget> T *kontrola(const QWidget *window, const QString &name)
{
    if (auto *found = window->findChild<T *>(name))
        return found;
    nemaKontrole(window, name, T::staticMetaObject.className());
    return zamena<T>();
}

QPushButton *dugme(const QWidget *window, const QString &name);

// The name of the control with the keyboard focus; empty when none has it.
QString fokus();

QString tekst(std::string_view utf8);

// --- Captions ---

// The layout's boxes are drawn for Tahoma. Where fonts-wine is missing the
// program sets its captions in the desktop's sans-serif face instead; the
// checks of faces and sizes then expect that face, each caption at the
// largest size up to the layout's at which it fits, and say so once.
bool bezTahome();
// The face the captions are set in.
QString liceNatpisa();

// What a caption of one or more lines needs in that font.
QSize captionSize(const QFont &font, const QString &text);
// Fails the test, with what the caption needs and has, unless the control's
// caption fits its box in the control's font.
[[nodiscard]] bool natpisStaje(const QWidget *control);
// Fails the test unless a control that the layout sets at that size has its
// size: exactly in Tahoma; in the other face that size or, where its caption
// does not fit at it, the largest smaller one at which it fits.
[[nodiscard]] bool velicinaNatpisa(const QWidget *control, int pixels);

// --- Colours, measured on the pixels the windows draw ---

// The window as it is drawn, shown or hidden, at one device pixel per pixel.
QImage picture(QWidget *window);
// What a control covers of its window's picture: a label its box, a radio
// button its circle (the game's name is a label of its own).
QRect area(const QWidget *control);
// The contrast of the most contrasting pixel of the area against a colour.
double strongest(const QImage &image, const QRect &area, const QColor &against);
// Whether a pixel of the area is of that colour.
bool holds(const QImage &image, const QRect &area, const QColor &colour);
// What a control needs against the background it stands on: text by its
// size, a radio circle as a control.
double needed(const QWidget *control);
// Fails the test unless every label and radio button of the window stands
// out against the background the window paints, and the window's picture
// shows that background.
[[nodiscard]] bool legible(Form *window);

// --- Pictures ---

// Peak signal-to-noise ratio of a picture against the expected one, in dB
// (infinite where they are equal, 0 where their sizes differ).
double psnr(const QImage &picture, const QImage &expected);
// Whether a shared library whose file name starts so is loaded (Qt's SVG
// image plugin is libqsvg).
bool loaded(const QByteArray &library);

// --- The mouse ---

// Clicks a control as the player would: only one that is on screen.
[[nodiscard]] bool klik(QWidget *control);
[[nodiscard]] bool klik(const QWidget *window, const QString &button);

// Clicks a window's client area at a point in its coordinates, on whatever
// control lies there.
[[nodiscard]] bool klikNa(QWidget *window, QPoint point);

// --- The keyboard ---

// One key as the keyboard sends it: to the window that has the keyboard, and
// there to its focused control.
[[nodiscard]] bool taster(Qt::Key key, const QString &text = {},
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types one key per character (QTest::keyClicks passes only Latin-1, so č ć
// ž š đ would not arrive): a character outside the basic plane comes as its
// surrogate pair in one key, a lone surrogate as itself.
[[nodiscard]] bool kucaj(const QString &text);

[[nodiscard]] bool enter();

// Pastes through the clipboard with Ctrl+V.
[[nodiscard]] bool nalepi(const QString &text);

// --- The end of the program ---

// Runs the action inside QApplication::exec(), as main() runs the program,
// and says whether the program ended with it. quit() does nothing outside
// exec(), so the action runs inside it; a guard queued behind the action ends
// a loop still running with code 1, so that a window that fails to end the
// program fails the test instead of hanging it, and a close that must not end
// it is told apart without waiting. The program must end within the action
// itself, as QCoreApplication::quit() does on the main thread.
bool zavrsavaProgram(const std::function<void()> &action);

// --- Tobrik, read back from its picture controls ---

// The palette controls by symbol, 1 to 6.
extern const std::array<QString, 7> paleta;
// The hidden controls whose pictures the pegs and the empty tiles copy.
extern const QStringList predlosci;

PictureBox *slika(const QString &name);
// "i" + row + column, "p" + row + peg.
PictureBox *slika(char slovo, int r, int k);

// What a tile shows, told by the control whose picture it copied: '1' … '6'
// for a symbol, '0' for the empty tile, 'x' for anything else.
QChar znak(const PictureBox *tile);
// What a peg shows: 'R' red ball, 'G' grey ball, '?' question mark, 'x'
// anything else.
QChar klin(const PictureBox *peg);

QString red(int r);
QString klinovi(int r);
QString resenje();

// Picks palette symbols, given as digits.
[[nodiscard]] bool izaberi(int s);
[[nodiscard]] bool izaberi(const QString &symbols);

QPushButton *provera();
// Whether "Rešenje:" is shown.
bool natpisResenja();

// The hidden combination of the round on the Tobrik window, as digits.
QString kombinacija();

// --- Associations ---

// The columns' letters, as the controls are named.
extern const QStringList kolone;

// The catalogue puzzle on the Associations window's board; -1 for none.
int naTabli();

// The editor that lies under an answer button: a column's or "konacno".
QLineEdit *editorIspod(const QString &button);

// Leaves the window for the start window and comes back, as the player does.
[[nodiscard]] bool prekoPocetnog();

// --- The screen reader ---

// What a window tells the screen reader, from the moment this is made.
class Najave
{
public:
    explicit Najave(const QWidget *window);
    Najave(const Najave &) = delete;
    Najave &operator=(const Najave &) = delete;
    ~Najave();

    const QStringList &sve() const { return texts_; }
    // The last one; empty when nothing was told.
    QString poslednja() const { return texts_.isEmpty() ? QString() : texts_.constLast(); }
    void zaboravi() { texts_.clear(); }

private:
    QStringList texts_;
    QMetaObject::Connection connection_;
};
