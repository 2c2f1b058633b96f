#include "picture.h"

#include "art.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(const QString &name, QWidget *parent) : QLabel(parent)
{
    setObjectName(name);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::showArt(const QString &name, QSize size)
{
    art_ = name;
    artSize_ = size;
    source_ = nullptr;
    setPixmap(art(name, size));
}

void PictureBox::copyPicture(const PictureBox &source, const QString &name)
{
    setPixmap(source.pixmap());
    setAccessibleName(name);
    art_.clear();
    source_ = source.source_ ? source.source_ : &source;
}

void PictureBox::redraw(qreal factor, qreal density)
{
    if (!art_.isEmpty())
        setPixmap(factor == 1 ? art(art_, artSize_) : artFitted(art_, artSize_, factor, density));
}

void PictureBox::recopy()
{
    if (source_)
        setPixmap(source_->pixmap());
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
