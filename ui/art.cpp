#include "art.h"

#include "raw.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QResource>

#include <cstring>

#include <utility>

namespace {

QImage artImage(const QString &name, QSize pixels)
{
    QImage image = artDrawnAhead(name, pixels);
    return image.isNull() ? artDrawnNow(name, pixels) : image;
}

// An icon that hands the window system the build's drawings: finding Qt's
// SVG icon plugin and drawing the SVG icon at the four sizes Qt sends to the
// window system cost every start some 12 million instructions, a fifth of a
// bare Qt window's whole start. Anything else (other sizes, modes and
// states) the SVG icon answers, as before.
class ArtIconEngine : public QIconEngine
{
public:
    explicit ArtIconEngine(const QString &name) : name_(name) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Normal && state == QIcon::Off) {
            QImage image = artDrawnAhead(name_, size);
            if (!image.isNull())
                return QPixmap::fromImage(std::move(image));
        }
        return svg().pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        svg().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return svg().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }

    QIconEngine *clone() const override { return new ArtIconEngine(name_); }

    QString key() const override { return QStringLiteral("mindora-art"); }

private:
    QIcon &svg()
    {
        if (svg_.isNull())
            svg_ = QIcon(QStringLiteral(":/art/%1.svg").arg(name_));
        return svg_;
    }

    QString name_;
    QIcon svg_;
};

} // namespace

QImage artDrawnAhead(const QString &name, QSize pixels)
{
    const QResource resource(
        QStringLiteral(":/art/%1-%2x%3.px").arg(name).arg(pixels.width()).arg(pixels.height()));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < qint64(sizeof(RawPictureHeader)))
        return {};
    RawPictureHeader header;
    std::memcpy(&header, resource.data(), sizeof header);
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
    return reinterpret_cast<quintptr>(bits) % alignof(QRgb) ? image.copy() : image;
}

QImage artDrawnNow(const QString &name, QSize pixels)
{
    // Through Qt's SVG image plugin rather than a link to Qt's SVG library,
    // whose loading alone would add 2 % to every start; the plugin loads it
    // only on a screen whose density the build drew nothing for.
    QImageReader reader(QStringLiteral(":/art/%1.svg").arg(name));
    reader.setScaledSize(pixels);
    return reader.read();
}

QPixmap art(const QString &name, QSize size)
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QImage image = artImage(name, size * ratio);
    // Set on the image, which keeps sharing the build's bytes; set on the
    // pixmap, it would copy them.
    image.setDevicePixelRatio(ratio);
    // Handed over, not copied: the title picture alone is over a megabyte.
    return QPixmap::fromImage(std::move(image));
}

QIcon artIcon(const QString &name)
{
    return QIcon(new ArtIconEngine(name));
}
