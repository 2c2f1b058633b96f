#include "radio.h"

#include "boje.h"
#include "form.h"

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
    // Drawn at its window's factor, as the window's other controls are.
    const int scaledSide = qRound(side * Form::factorOf(this));
    return {0, (height() - scaledSide) / 2, scaledSide, scaledSide};
}

void RadioButton::paintEvent(QPaintEvent *)
{
    const QRectF box = circle();
    const QPointF centre = box.center();
    const qreal factor = box.width() / side;
    const auto round = [&](qreal diameter) {
        diameter *= factor;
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
        painter.setPen(QPen(boje::yellow, ringWidth * factor));
        painter.drawEllipse(round(side - ringWidth));
    }
}
