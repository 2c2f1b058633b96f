#include "captions.h"

#include "contrast.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <utility>

namespace {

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

Caption::Caption(const QString &text, const QColor &background, std::optional<QColor> fixed,
                 QWidget *parent)
    : QLabel(text, parent), background_(background), fixed_(std::move(fixed))
{
}

QColor Caption::colour() const
{
    return fixed_ ? *fixed_
                  : contrast::legible(palette().color(QPalette::WindowText), background_,
                                      contrast::neededFor(font()));
}

void Caption::paintEvent(QPaintEvent *)
{
    // As QLabel draws a plain text, in the colour chosen now.
    QPainter painter(this);
    painter.setPen(colour());
    painter.drawText(
        contentsRect(),
        QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextForceLeftToRight, text());
}
