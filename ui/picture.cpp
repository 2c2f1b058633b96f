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
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    const qreal ratio = devicePixelRatio();
    QPainter painter(this);
    if (picture.devicePixelRatio() == ratio) {
        // Pixel for pixel. Qt 6.8's label asks for its picture again at its
        // size rounded to whole pixels, which scales a picture drawn at a
        // size that is not.
        painter.drawPixmap(QPointF(), picture);
    } else {
        // A drawing of another density, where the build drew none at this
        // one: scaled smoothly as it is painted, onto the whole device pixels
        // the picture covers, so that no copy at this density is kept.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize pixels = (picture.deviceIndependentSize() * ratio).toSize();
        painter.drawPixmap(QRectF(QPointF(), QSizeF(pixels) / ratio), picture,
                           QRectF(picture.rect()));
    }
}
