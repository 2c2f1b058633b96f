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
    const QPixmap picture = art(name, size);
    setPicture(picture, picture.deviceIndependentSize());
}

void PictureBox::copyPicture(const PictureBox &source, const QString &name)
{
    setPicture(source.picture_, source.shown_);
    setAccessibleName(name);
    art_.clear();
    source_ = source.source_ ? source.source_ : &source;
}

void PictureBox::redraw(qreal factor, qreal density)
{
    if (!art_.isEmpty())
        setPicture(factor == 1 ? art(art_, artSize_) : artFitted(art_, artSize_, factor, density),
                   QSizeF(artSize_) * factor);
}

void PictureBox::recopy()
{
    if (source_)
        setPicture(source_->picture_, source_->shown_);
}

void PictureBox::setPicture(const QPixmap &picture, QSizeF shown)
{
    // Kept here with the size it is shown at: in a window drawn smaller the
    // title is shown smaller than its drawing, which the label's own copy
    // cannot say. It is painted as it was given.
    shown_ = shown;
    picture_ = picture;
    // The label's own copy gives it its size and a screen reader its role.
    setPixmap(picture);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    const QPixmap &picture = picture_;
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    const qreal ratio = devicePixelRatio();
    QPainter painter(this);
    if (picture.devicePixelRatio() == ratio && picture.deviceIndependentSize() == shown_) {
        painter.drawPixmap(QPointF(), picture);
    } else {
        // A drawing of another density, where the build drew none at this
        // one, or of the title in a window drawn smaller: scaled smoothly as
        // it is painted, onto the whole device pixels the picture covers, so
        // that no copy at this density is kept.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize pixels = (shown_ * ratio).toSize();
        painter.drawPixmap(QRectF(QPointF(), QSizeF(pixels) / ratio), picture,
                           QRectF(picture.rect()));
    }
}
