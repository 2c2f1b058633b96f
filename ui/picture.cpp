#include "picture.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(const QString &name, const QRect &geometry, QWidget *parent) : QLabel(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    const QPixmap picture = pixmap();
    const qreal ratio = devicePixelRatio();
    if (picture.isNull() || picture.devicePixelRatio() == ratio) {
        QLabel::paintEvent(event);
    } else {
        // A drawing of another density, where the build drew none at this
        // one: scaled smoothly as it is painted, onto the whole device pixels
        // the picture covers, so that no copy at this density is kept.
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize pixels = picture.deviceIndependentSize().toSize() * ratio;
        painter.drawPixmap(QRectF(QPointF(), QSizeF(pixels) / ratio), picture,
                           QRectF(picture.rect()));
    }
}
