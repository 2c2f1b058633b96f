#include "form.h"

#include "announce.h"
#include "contrast.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace {

// A standard title bar and border, used to centre a window before the
// window manager has told us its real frame.
constexpr QMargins standardFrame{8, 31, 8, 8};

// Where a caption is drawn: a label's contents, a button's face inside its
// frame with a pixel to spare on each side.
QRect captionRoom(const QWidget *control)
{
    if (qobject_cast<const QPushButton *>(control)) {
        const int frame =
            control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control) + 1;
        return control->rect().marginsRemoved({frame, frame, frame, frame});
    }
    return static_cast<const QLabel *>(control)->contentsRect();
}

// The layout's boxes are drawn for Wine's Tahoma, which sets a few captions a
// pixel or two wider than their boxes: such a caption is set up to half a
// pixel tighter per letter rather than have a letter cut off. Where Tahoma is
// missing the face Qt falls back on is wider still, and a caption that does
// not fit even so takes the largest size below the layout's at which it does.
void fitCaption(QWidget *control, const QString &text)
{
    const QRect room = captionRoom(control);
    const auto fits = [&](const QFont &font) {
        const QFontMetrics metrics(font);
        return metrics.boundingRect(text).width() <= room.width() &&
               metrics.height() <= room.height();
    };
    if (fits(control->font()))
        return;
    for (const qreal spacing : {-0.25, -0.5}) {
        QFont font = control->font();
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        if (fits(font)) {
            control->setFont(font);
            return;
        }
    }
    QFont font = control->font();
    while (font.pixelSize() > 1 && !fits(font))
        font.setPixelSize(font.pixelSize() - 1);
    control->setFont(font);
}

QStringList &tahomaFamilies()
{
    static QStringList families{QStringLiteral("Tahoma")};
    return families;
}

} // namespace

void loadTahoma(const QString &file)
{
    static bool tried = false;
    if (std::exchange(tried, true))
        return;
    // Only the regular face: fonts-wine's tahomabd.ttf spaces its letters for
    // bold but draws them thin, so bold captions read as light, spread-out
    // text. Qt emboldens the regular face instead.
    const int id = QFontDatabase::addApplicationFont(file);
    for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
        if (!tahomaFamilies().contains(family))
            tahomaFamilies().prepend(family);
    }
}

QFont tahoma(int pixelHeight, bool bold)
{
    QFont font;
    font.setFamilies(tahomaFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

Form::Form(const QString &title, QSize clientSize, const QColor &background)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint)
{
    setWindowTitle(title);
    // A screen reader knows the window by its title. Qt 6.9 and later take a
    // window's name from its native window, which a window not yet shown does
    // not have: named here, it is named from the start on every Qt.
    setAccessibleName(title);
    resize(clientSize);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
    setAutoFillBackground(true);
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

QLabel *Form::addLabel(const QString &name, const QString &text, const QRect &geometry,
                       const QFont &font, const QColor &color)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, color);
    label->setPalette(colours);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitCaption(label, text);
    return label;
}

QLabel *Form::addLabel(const QString &name, const QString &text, const QRect &geometry,
                       const QFont &font)
{
    QLabel *label = addLabel(name, text, geometry, font, palette().color(QPalette::WindowText));
    keepLegible(label, {{QPalette::WindowText, QPalette::Window, contrast::neededFor(font)}});
    return label;
}

void Form::keepLegible(QWidget *control, std::vector<Legible> rules)
{
    applyLegible(control, rules);
    legible_.emplace_back(control, std::move(rules));
}

namespace {

// What the style fills a checked radio button's circle with around the
// pixels drawn in that colour role: each style has its own (Fusion its Base,
// Breeze its highlight, a third opaque, over the window), so it is found on
// the circle as drawn, once in black and once in white. None where the style
// does not draw the role.
std::optional<QColor> checkedFillBeneath(const QRadioButton &button, const QPalette &colours,
                                         QPalette::ColorGroup group, QPalette::ColorRole role)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Sunken |
                      QStyle::State_Off);
    option.state |= QStyle::State_On;
    if (group == QPalette::Disabled)
        option.state &= ~QStyle::State_Enabled;
    if (group == QPalette::Inactive)
        option.state &= ~QStyle::State_Active;
    const QRect indicator =
        button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button);
    // A pixel of the window round the circle, so that the fill's edge has
    // neighbours too.
    option.rect = QRect(QPoint(1, 1), indicator.size());
    const auto draw = [&](const QColor &colour) {
        QImage image(indicator.size() + QSize(2, 2), QImage::Format_RGB32);
        image.fill(colours.color(group, QPalette::Window));
        option.palette = colours;
        option.palette.setColor(group, role, colour);
        option.palette.setCurrentColorGroup(group);
        QPainter painter(&image);
        // No widget: its animations (Breeze's) would draw a dot half-grown.
        button.style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter);
        return image;
    };
    const QImage black = draw(Qt::black);
    const QImage white = draw(Qt::white);
    const auto changes = [&](int x, int y) {
        return black.valid(x, y) && black.pixel(x, y) != white.pixel(x, y);
    };
    // The most common of the pixels that touch the role's own and do not
    // change with it.
    std::map<QRgb, int> beneath;
    for (int y = 0; y < black.height(); ++y) {
        for (int x = 0; x < black.width(); ++x) {
            if (changes(x, y))
                continue;
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    touches = touches || changes(x + dx, y + dy);
            }
            if (touches)
                ++beneath[black.pixel(x, y)];
        }
    }
    if (beneath.empty())
        return std::nullopt;
    return QColor(
        std::ranges::max_element(beneath, {}, &std::pair<const QRgb, int>::second)->first);
}

} // namespace

void Form::applyLegible(QWidget *control, const std::vector<Legible> &rules) const
{
    // The window's palette is the desktop's, but for its fixed background.
    const QPalette &desktop = palette();
    QPalette colours = control->palette();
    for (const Legible &rule : rules) {
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor wanted = desktop.color(group, rule.role);
            std::optional<QColor> against = colours.color(group, rule.against);
            if (rule.against == checkedFill)
                against = checkedFillBeneath(*qobject_cast<QRadioButton *>(control), colours, group,
                                             rule.role);
            colours.setColor(group, rule.role,
                             against ? contrast::legible(wanted, *against, rule.needed) : wanted);
        }
    }
    control->setPalette(colours);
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

void Form::changeEvent(QEvent *event)
{
    // The desktop's palette changed (its scheme, light or dark), or it came
    // to this window; the window's own background stays.
    if (event->type() == QEvent::PaletteChange) {
        for (const auto &[control, rules] : legible_) {
            if (control)
                applyLegible(control, rules);
        }
    }
    QWidget::changeEvent(event);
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
