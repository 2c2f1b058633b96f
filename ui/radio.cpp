#include "radio.h"

#include "boje.h"

#include <QPainter>

namespace {

// The circle's box: a ring 2 pixels wide round a line of navy round a face
// 12 pixels across.
constexpr int side = 18;
constexpr qreal ringWidth = 2;
constexpr qreal face = 12;
constexpr qreal dot = 6;

} // namespace

QRect RadioButton::circle() const
{
    return {0, (height() - side) / 2, side, side};
}

void RadioButton::paintEvent(QPaintEvent *)
{
    const QRectF box = circle();
    const QPointF centre = box.center();
    const auto round = [&](qreal diameter) {
        return QRectF(centre - QPointF(diameter, diameter) / 2, QSizeF(diameter, diameter));
    };
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(boje::white);
    painter.drawEllipse(round(face));
    if (isChecked()) {
        painter.setBrush(boje::black);
        painter.drawEllipse(round(dot));
    }
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(boje::yellow, ringWidth));
        painter.drawEllipse(round(side - ringWidth));
    }
}
