#include "form.h"

#include "announce.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>

#include <utility>

namespace {

// A standard title bar and border, used to centre a window before the
// window manager has told us its real frame.
constexpr QMargins standardFrame{8, 31, 8, 8};

} // namespace

Form::Form(const QString &title, QSize clientSize, const QColor &background)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      background_(background)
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
    setFont(tahoma(11));
}

void Form::setVisible(bool visible)
{
    // A window that no other window opens: the start window, at the start.
    if (visible && !placed_)
        centreOn(QGuiApplication::primaryScreen());
    QWidget::setVisible(visible);
}

void Form::centreOn(QScreen *screen)
{
    placed_ = true;
    if (!screen)
        return;
    // The window belongs to that monitor from its creation, at the monitor's
    // density.
    setScreen(screen);
    const QSize outer = size().grownBy(standardFrame);
    const QRect area = screen->availableGeometry();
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
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitCaption(label, text);
    return label;
}

QPushButton *Form::addButton(const QString &name, const QString &caption, const QRect &geometry,
                             const QFont &font)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(font);
    fitCaption(button, caption);
    // Enter presses the focused button, as Space does, so the games can be
    // played from the keyboard.
    button->setAutoDefault(true);
    return button;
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
