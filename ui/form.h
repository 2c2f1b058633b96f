#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class Announcer;
class QLabel;
class QPushButton;
class QScreen;

// The colours the windows are painted in.
namespace boje {
inline const QColor navy{0, 0, 128};
inline const QColor yellow{255, 255, 0};
inline const QColor white{255, 255, 255};
} // namespace boje

// Tahoma at a character height in pixels; a sans face where Tahoma is missing.
QFont tahoma(int pixelHeight, bool bold = false);

// Makes the Tahoma face of fonts-wine known to Qt even when fontconfig does
// not list it. Call before any window is built. The first call decides, so
// that a test can name a missing file and play a system without fonts-wine.
void loadTahoma(const QString &file = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));

// The frame that every window of the program shares: title, client size,
// background, default font, a title bar without a maximize box, centring on
// the first show, the show and close hooks of the windows, and what they tell
// a screen reader.
//
// A window is centred the first time it is shown: on the monitor of the
// window that opens it (switchTo, openBeside), or on the primary monitor when
// no window opens it. Shown again, it comes back where it was.
class Form : public QWidget
{
    Q_OBJECT

public:
    Form(const QString &title, QSize clientSize, const QColor &background);

    void setVisible(bool visible) override;

    // The one way the windows switch: this window hides first, then the target shows.
    void switchTo(Form *target);
    // Shows target beside this window and in front of it; closing target
    // gives the focus back to this window.
    void openBeside(Form *target);

signals:
    // Each text handed to the screen reader, in order.
    void announced(const QString &text);

protected:
    // Runs each time the window becomes visible (not when it is restored
    // from the taskbar).
    virtual void FormShow() {}
    // Runs when the player closes the window.
    virtual void FormClose() {}

    // Tells the screen reader what an action did, without moving the focus.
    // The announcer is made on the first announcement: the windows that never
    // speak, the start window among them, do without it.
    void announce(const QString &text);
    // F1 tells the screen reader what the game has been so far, wherever the
    // focus is in the window, and changes nothing.
    void summaryOnF1(std::function<QString()> summary);

    // Controls placed at fixed client-area positions, named by objectName.
    QLabel *addLabel(const QString &name, const QString &text, const QRect &geometry,
                     const QFont &font, const QColor &color);
    // A label in the desktop's text colour, kept legible on this window's
    // background.
    QLabel *addLabel(const QString &name, const QString &text, const QRect &geometry,
                     const QFont &font);
    QPushButton *addButton(const QString &name, const QString &caption, const QRect &geometry,
                           const QFont &font);

    // A colour of a control that must stand out against another of its
    // colours: the window's background, or one the rules before it set; or,
    // for a radio button, against whatever its style draws beneath that
    // colour when checked (the dot lies on Base in Fusion, on the highlight
    // over the window in Breeze).
    struct Legible
    {
        QPalette::ColorRole role;
        QPalette::ColorRole against;
        double needed;
    };
    static constexpr QPalette::ColorRole checkedFill = QPalette::NoRole;
    // The control takes the desktop's colours for these roles where they reach
    // the ratio needed, else the standard ones that do; worked out again at
    // every change of the desktop's palette, shown or hidden.
    void keepLegible(QWidget *control, std::vector<Legible> rules);

    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Shows this window as opened from opener.
    void showFrom(const Form &opener);
    void centreOn(QScreen *screen);
    void applyLegible(QWidget *control, const std::vector<Legible> &rules) const;

    // The controls whose colours follow the desktop's palette, and their rules.
    std::vector<std::pair<QPointer<QWidget>, std::vector<Legible>>> legible_;

    bool placed_ = false;
    // The window that opened this one beside itself, to be focused again
    // when this one closes.
    QPointer<Form> returnFocusTo_;
    Announcer *announcer_ = nullptr;
};
