#pragma once

#include "boje.h"
#include "captions.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class Announcer;
class PictureBox;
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
//
// A window is drawn as designed wherever its frame fits the work area of its
// monitor (panels and taskbars left out). Where it does not, the whole window
// is drawn smaller by one factor, the largest at which it fits: every control
// the window places here, every font and picture, and the client area. The
// windows place and move their controls in designed coordinates, and Form
// maps them. The factor is chosen as the window is first placed and again
// when it moves to another monitor; what the player does with the frame
// afterwards does not change it.
class Form : public QWidget
{
    Q_OBJECT

public:
    Form(const QString &title, QSize clientSize, const QColor &background);

    // The background the window paints, whatever the desktop's palette.
    const QColor &background() const { return background_; }

    void setVisible(bool visible) override;

    // How large the window is drawn against its design: 1, or below 1 where
    // the design does not fit its monitor.
    qreal factor() const { return factor_; }
    // The factor of the window a control is on; 1 off a Form.
    static qreal factorOf(const QWidget *control);
    // The largest factor, up to 1, at which a client area of that size,
    // drawn smaller by it, fits with a frame of those margins in the area.
    static qreal fittingFactor(QSize client, QMargins frame, QSize area);
    // A rectangle of the designed client area drawn at a factor: its edges
    // rounded, so that controls that touch as designed still touch.
    static QRect scaled(const QRect &designed, qreal factor);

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
    PictureBox *addPicture(const QString &name, const QRect &geometry);
    // Places a control the window made itself, in the font it has now.
    void place(QWidget *control, const QRect &geometry);
    // Where a placed control stands in the design, and a move within it.
    QRect designedGeometry(const QWidget *control) const;
    void moveTo(QWidget *control, QPoint topLeft);

    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A control as designed: its place, its font, and the caption fitted
    // to it (none for a control without one).
    struct Placed
    {
        QWidget *control;
        QRect geometry;
        QFont font;
        QString caption;
    };

    // Shows this window as opened from opener.
    void showFrom(const Form &opener);
    void centreOn(QScreen *screen);
    void place(QWidget *control, const QRect &geometry, const QString &caption);
    // Puts a control where, and in the font, the factor draws it.
    void draw(const Placed &placed) const;
    // Draws the whole window at a factor, its pictures at a density.
    void drawAt(qreal factor, qreal density);
    // The factor at which the window fits a monitor.
    qreal factorOn(const QScreen *screen) const;
    // Draws the window at the factor of the monitor it is on, with the
    // frame the window system reports, if that is not the factor it has.
    void fitToScreen();

    QSize design_;
    qreal factor_ = 1;
    // The frame the factor leaves room for: the one the window system has
    // reported for this window, else the one it gave the last window framed,
    // else a standard one.
    QMargins frame() const;
    std::optional<QMargins> frame_;
    std::vector<Placed> controls_;
    QColor background_;
    bool placed_ = false;
    bool watchingScreen_ = false;
    // The window that opened this one beside itself, to be focused again
    // when this one closes.
    QPointer<Form> returnFocusTo_;
    Announcer *announcer_ = nullptr;
};
