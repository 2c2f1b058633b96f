#include "form.h"

#include "announce.h"
#include "picture.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A standard title bar and border, used to centre and fit a window before
// the window manager has told us its real frame.
constexpr QMargins standardFrame{8, 31, 8, 8};
// The windows' default font, a character height in pixels.
constexpr int defaultFont = 11;
// Below this the window would be too small to use; an area that leaves less
// (or no room at all) gets the window at this factor, its title bar on it.
constexpr qreal smallestFactor = 0.25;

QFont scaledFont(QFont font, qreal factor)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, qRound(font.pixelSize() * factor)));
    return font;
}

// The frame the window manager last gave one of our windows: it frames them
// all alike, so a window it has not framed yet is fitted for that one.
QMargins lastFrame = standardFrame;

// The monitor's work area, within the monitor: Qt 6.11 gives the area's
// offset from the monitor's corner in device pixels at a fractional scale,
// so that it reaches past the monitor's edge. A pixel shorter at its far
// edges where the density is fractional: there a window's edges, rounded to
// device pixels, can land up to a pixel further than they lie in pixels.
QRect workArea(const QScreen *screen)
{
    const QRect area = screen->availableGeometry().intersected(screen->geometry());
    const qreal density = screen->devicePixelRatio();
    return density == std::floor(density) ? area : area.adjusted(0, 0, -1, -1);
}

} // namespace

qreal Form::fittingFactor(QSize client, QMargins frame, QSize area)
{
    // A monitor that reports no area (one being unplugged) has nothing to fit.
    if (area.isEmpty() || client.isEmpty())
        return 1;
    const qreal across = qreal(area.width() - frame.left() - frame.right()) / client.width();
    const qreal down = qreal(area.height() - frame.top() - frame.bottom()) / client.height();
    return std::clamp(std::min(across, down), smallestFactor, qreal(1));
}

QRect Form::scaled(const QRect &designed, qreal factor)
{
    if (factor == 1)
        return designed;
    const int left = qRound(designed.x() * factor);
    const int top = qRound(designed.y() * factor);
    return {left, top, qRound((designed.x() + designed.width()) * factor) - left,
            qRound((designed.y() + designed.height()) * factor) - top};
}

qreal Form::factorOf(const QWidget *control)
{
    const auto *form = qobject_cast<const Form *>(control->window());
    return form ? form->factor() : 1;
}

Form::Form(const QString &title, QSize clientSize, const QColor &background)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      design_(clientSize), background_(background)
{
    setWindowTitle(title);
    // A screen reader knows the window by its title. Qt 6.9 and later take a
    // window's name from its native window, which a window not yet shown does
    // not have: named here, it is named from the start on every Qt.
    setAccessibleName(title);
    resize(clientSize);
    // The window paints its background itself: a palette is the desktop's to
    // change or reset at any moment (qt6ct's reload resets every widget's).
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(tahoma(defaultFont));
}

void Form::setVisible(bool visible)
{
    // A window that no other window opens: the start window, at the start.
    if (visible && !placed_)
        centreOn(QGuiApplication::primaryScreen());
    QWidget::setVisible(visible);
    // The native window exists from the first show on, and stays.
    if (visible && !watchingScreen_ && windowHandle()) {
        watchingScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &Form::fitToScreen);
    }
}

QMargins Form::frame() const
{
    return frame_.value_or(lastFrame);
}

qreal Form::factorOn(const QScreen *screen) const
{
    return fittingFactor(design_, frame(), workArea(screen).size());
}

void Form::drawAt(qreal factor, qreal density)
{
    factor_ = factor;
    resize(scaled(QRect(QPoint(), design_), factor).size());
    setFont(scaledFont(tahoma(defaultFont), factor));
    for (const Placed &placed : controls_)
        draw(placed);
    // The copies take their pictures from the controls that draw their own.
    const QList<PictureBox *> pictures = findChildren<PictureBox *>(Qt::FindDirectChildrenOnly);
    for (PictureBox *picture : pictures)
        picture->redraw(factor, density);
    for (PictureBox *picture : pictures)
        picture->recopy();
}

void Form::draw(const Placed &placed) const
{
    placed.control->setGeometry(scaled(placed.geometry, factor_));
    placed.control->setFont(scaledFont(placed.font, factor_));
    if (!placed.caption.isEmpty())
        fitCaption(placed.control, placed.caption);
}

void Form::fitToScreen()
{
    const QWindow *window = windowHandle();
    const QScreen *on = screen();
    // Until the window system has moved the window onto its new monitor (Qt
    // 6.8 names the monitor of a moved window first), its place is the old
    // one's: the move that follows fits it.
    if (!placed_ || !window || !on->geometry().contains(geometry().center()))
        return;
    // A window without a frame yet (or one the window manager draws none
    // around) is fitted for the frame the others have.
    if (const QMargins reported = window->frameMargins(); !reported.isNull())
        frame_ = lastFrame = reported;
    const qreal factor = factorOn(on);
    if (factor == factor_)
        return;
    // Drawn anew about its middle, and then moved, if need be, onto the
    // monitor's work area: its middle stays on the monitor it was moved to
    // (Qt gives a window the monitor its middle is on).
    const QSize before = size();
    drawAt(factor, on->devicePixelRatio());
    // As drawn, whether or not the window system has resized the window yet.
    const QSize after = scaled(QRect(QPoint(), design_), factor).size();
    const QPoint centred = pos() + QPoint((before.width() - 1) / 2 - (after.width() - 1) / 2,
                                          (before.height() - 1) / 2 - (after.height() - 1) / 2);
    const QRect area = workArea(on);
    const QSize outer = after.grownBy(frame());
    move(qBound(area.left(), centred.x(), area.x() + area.width() - outer.width()),
         qBound(area.top(), centred.y(), area.y() + area.height() - outer.height()));
}

// The window system reports a move, a new frame or a new monitor with one of
// these; the window is fitted to the monitor it is on now.
void Form::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    fitToScreen();
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitToScreen();
}

void Form::centreOn(QScreen *screen)
{
    placed_ = true;
    if (!screen)
        return;
    // The window belongs to that monitor from its creation, at the monitor's
    // density.
    setScreen(screen);
    if (const qreal factor = factorOn(screen); factor != factor_)
        drawAt(factor, screen->devicePixelRatio());
    const QSize outer = size().grownBy(frame());
    const QRect area = workArea(screen);
    const QPoint centred = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
    // On a screen smaller than the window the title bar stays on the screen,
    // so that the player can still drag the window.
    move(qMax(centred.x(), area.left()), qMax(centred.y(), area.top()));
}

void Form::showFrom(const Form &opener)
{
    // The monitor the player is using is the one of the window they opened
    // this one from; a hidden window still knows its monitor.
    if (!placed_)
        centreOn(opener.screen());
    show();
}

void Form::switchTo(Form *target)
{
    hide();
    target->showFrom(*this);
}

void Form::openBeside(Form *target)
{
    target->returnFocusTo_ = this;
    target->showFrom(*this);
    target->raise();
    target->activateWindow();
}

void Form::announce(const QString &text)
{
    if (!announcer_)
        announcer_ = new Announcer(this);
    announcer_->announce(text);
    emit announced(text);
}

void Form::summaryOnF1(std::function<QString()> summary)
{
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
            [this, summary = std::move(summary)] { announce(summary()); });
}

Caption *Form::addLabel(const QString &name, const QString &text, const QRect &geometry,
                        const QFont &font, std::optional<QColor> colour)
{
    auto *label = new Caption(text, background_, std::move(colour), this);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(label, geometry, text);
    return label;
}

QPushButton *Form::addButton(const QString &name, const QString &caption, const QRect &geometry,
                             const QFont &font)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setFont(font);
    place(button, geometry, caption);
    // Enter presses the focused button, as Space does, so the games can be
    // played from the keyboard.
    button->setAutoDefault(true);
    return button;
}

PictureBox *Form::addPicture(const QString &name, const QRect &geometry)
{
    auto *picture = new PictureBox(name, this);
    place(picture, geometry);
    return picture;
}

void Form::place(QWidget *control, const QRect &geometry)
{
    place(control, geometry, QString());
}

void Form::place(QWidget *control, const QRect &geometry, const QString &caption)
{
    controls_.push_back({control, geometry, control->font(), caption});
    draw(controls_.back());
}

QRect Form::designedGeometry(const QWidget *control) const
{
    const auto placed = std::find_if(controls_.begin(), controls_.end(),
                                     [control](const Placed &p) { return p.control == control; });
    return placed == controls_.end() ? QRect() : placed->geometry;
}

void Form::moveTo(QWidget *control, QPoint topLeft)
{
    for (Placed &placed : controls_) {
        if (placed.control == control) {
            placed.geometry.moveTopLeft(topLeft);
            control->setGeometry(scaled(placed.geometry, factor_));
            return;
        }
    }
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Form::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), background_);
}

void Form::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
    // The window manager would pass the focus to whichever window it likes;
    // the player goes back to where they opened this one, if it is still there.
    if (returnFocusTo_ && returnFocusTo_->isVisible())
        returnFocusTo_->activateWindow();
}

bool Form::focusNextPrevChild(bool next)
{
    // Qt passes the focus of a control that hides on to the next control in
    // the keyboard order, which then answers Enter and Space: a stray key
    // would press a button the player never chose, such as "Ponovo". The
    // window keeps the focus instead, until the player moves it.
    if (const QWidget *focused = focusWidget(); focused && focused != this && focused->isHidden()) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}
