#pragma once

#include "boje.h"
#include "captions.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class Announcer;
class QPushButton;
class QScreen;

// The frame that every window of the program shares: title, client size, the
// background it paints, default font, a title bar without a maximize box,
// centring on the first show, the show and close hooks of the windows, and
// what they tell a screen reader.
//
// A window is centred the first time it is shown: on the monitor of the
// window that opens it (switchTo, openBeside), or on the primary monitor when
// no window opens it. Shown again, it comes back where it was.
class Form : public QWidget
{
    Q_OBJECT

public:
    Form(const QString &title, QSize clientSize, const QColor &background);

    // The background the window paints, whatever the desktop's palette.
    const QColor &background() const { return background_; }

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
    // A label in a colour of the game's own, or without one in the desktop's
    // text colour, kept legible on this window's background.
    Caption *addLabel(const QString &name, const QString &text, const QRect &geometry,
                      const QFont &font, std::optional<QColor> colour = std::nullopt);
    QPushButton *addButton(const QString &name, const QString &caption, const QRect &geometry,
                           const QFont &font);

    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Shows this window as opened from opener.
    void showFrom(const Form &opener);
    void centreOn(QScreen *screen);

    QColor background_;
    bool placed_ = false;
    // The window that opened this one beside itself, to be focused again
    // when this one closes.
    QPointer<Form> returnFocusTo_;
    Announcer *announcer_ = nullptr;
};
