#pragma once

// What the window tests share: the windows and their controls found by name,
// the player's clicks and keys, and the game boards read back from the
// controls.

#include "form.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <string>
#include <string_view>

class PictureBox;
class QLineEdit;
class QPushButton;

// --- Windows and controls ---

// The five windows, in the order createForms() creates them.
QList<Form *> prozori();

// The window of that instance name.
Form *prozor(const QString &name);

// The instance names of the windows on screen, in the order above.
QStringList vidljivi();

// Ends the test: the window has no control of that name and kind.
[[noreturn]] void nemaKontrole(const QWidget *window, const QString &name, const char *kind);

// The control of that name and kind on a window. A missing or renamed control
// ends the test with its name rather than as a null pointer.
template <typename T = QWidget> T *kontrola(const QWidget *window, const QString &name)
{
    auto *found = window->findChild<T *>(name);
    if (!found)
        nemaKontrole(window, name, T::staticMetaObject.className());
    return found;
}

QPushButton *dugme(const QWidget *window, const QString &name);

// The name of the control with the keyboard focus; empty when none has it.
QString fokus();

QString tekst(std::string_view utf8);

// --- The mouse ---

// Clicks a control as the player would: only one that is on screen.
void klik(QWidget *control);
void klik(const QWidget *window, const QString &button);

// Clicks a window's client area at a point in its coordinates, on whatever
// control lies there.
void klikNa(QWidget *window, QPoint point);

// --- The keyboard ---

// One key as the keyboard sends it: to the window that has the keyboard, and
// there to its focused control.
void taster(Qt::Key key, const QString &text = {},
            Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types one key per character (QTest::keyClicks passes only Latin-1, so č ć
// ž š đ would not arrive): a character outside the basic plane comes as its
// surrogate pair in one key, a lone surrogate as itself.
void kucaj(const QString &text);

void enter();

// Pastes through the clipboard with Ctrl+V.
void nalepi(const QString &text);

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
void izaberi(int s);
void izaberi(const QString &symbols);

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
void prekoPocetnog();
