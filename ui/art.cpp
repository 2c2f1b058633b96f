#include "art.h"

#include "raw.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QResource>

#include <cstring>
#include <utility>

// The drawings are a resource of a static library: named here for the
// linker to keep, and registered before anything asks for a picture.
static const int drawings = [] {
    Q_INIT_RESOURCE(art_drawn);
    return 0;
}();

QImage artDrawnAhead(const QString &name, QSize size, qreal density)
{
    const QResource resource(QStringLiteral(":/art/%1-%2x%3@%4.px")
                                 .arg(name)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(density));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < qint64(sizeof(RawPictureHeader)))
        return {};
    RawPictureHeader header;
    std::memcpy(&header, resource.data(), sizeof header);
    const QSize pixels = size * density;
    const auto format = QImage::Format(header.format);
    const qint64 bytesPerLine = qint64(pixels.width()) * 4;
    if (header.width != quint32(pixels.width()) || header.height != quint32(pixels.height()) ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        resource.size() != qint64(sizeof header) + bytesPerLine * pixels.height())
        return {};
    const uchar *bits = resource.data() + sizeof header;
    QImage image(bits, pixels.width(), pixels.height(), bytesPerLine, format);
    // Pixels are read a word at a time; bytes that do not lie on a word
    // boundary are copied to memory that does.
    if (reinterpret_cast<quintptr>(bits) % alignof(QRgb))
        image = image.copy();
    // Set on the image, the density keeps it sharing the build's bytes; set
    // on a pixmap, it would copy them.
    image.setDevicePixelRatio(density);
    return image;
}

namespace {

// The build's drawing at a density, else its 2 x drawing (1 x below 1 x),
// whose sizes are the picture's size times a whole number.
QImage drawingAt(const QString &name, QSize size, qreal density)
{
    QImage image = artDrawnAhead(name, size, density);
    if (image.isNull())
        image = artDrawnAhead(name, size, density > 1 ? 2 : 1);
    return image;
}

// The picture drawn from its SVG, a null image without Qt's SVG plugin.
QImage fromSvg(const QString &name, QSize pixels)
{
    QImageReader reader(QStringLiteral(":/art/%1.svg").arg(name), "svg");
    reader.setAutoDetectImageFormat(false);
    reader.setScaledSize(pixels);
    return reader.read();
}

} // namespace

QPixmap art(const QString &name, QSize size)
{
    // Not searched for transparent pixels: the build marked the opaque
    // drawings opaque, and the search would read every byte at once.
    return QPixmap::fromImage(drawingAt(name, size, qGuiApp->devicePixelRatio()),
                              Qt::NoOpaqueDetection);
}

QPixmap artFitted(const QString &name, QSize size, qreal factor, qreal density)
{
    // The title, whose SVG would take longer to draw than the rest of the
    // start, is shown as at a density the build drew none at: a drawing that
    // a PictureBox scales smoothly as it paints, to the fitted size.
    if (!QResource(QStringLiteral(":/art/%1.svg").arg(name)).isValid())
        return QPixmap::fromImage(drawingAt(name, size, factor * density), Qt::NoOpaqueDetection);
    // The pictures the build draws at every density, whose edges would blur
    // scaled, are drawn from their SVG at the fitted size.
    const QSize pixels = (QSizeF(size) * factor * density).toSize().expandedTo({1, 1});
    QImage image = fromSvg(name, pixels);
    if (image.isNull())
        image = drawingAt(name, size, factor * density)
                    .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(density);
    return QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
}

QIcon artIcon(const QString &name)
{
    // Qt hands the window system each of the icon's sizes at the screen's
    // density: above 1 x it takes the next larger drawing and copies it to
    // mark its density, or scales it, and keeps those copies. The largest
    // drawing alone is handed over as it lies, and the window system scales
    // it to the sizes it shows.
    const bool dense = qGuiApp->devicePixelRatio() > 1;
    QIcon icon;
    for (const QSize size : artSize::ikona) {
        if (!dense || size == artSize::ikona.back())
            icon.addPixmap(QPixmap::fromImage(artDrawnAhead(name, size, 1)));
    }
    return icon;
}
