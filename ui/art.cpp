#include "art.h"

#include "raw.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QResource>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

QString drawingPath(const QString &name, QSize pixels)
{
    return QStringLiteral(":/art/%1-%2x%3.px").arg(name).arg(pixels.width()).arg(pixels.height());
}

// A drawing of the build that a window shows where it lies in the program:
// its pixels' bytes.
struct Shown
{
    const uchar *bits;
    qsizetype size;
};

// Lets go of the program's pages that hold a drawing of the build, once it
// has served: they are read-only, so the system reads them back from the
// program's file, unchanged, if they are needed again, and until then they
// do not count in the program's memory. The title picture's 2 x drawing is
// 4.4 MiB.
void release(const Shown &drawing)
{
#ifdef __linux__
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto start = quintptr(drawing.bits);
    // Only the pages wholly inside the drawing.
    const quintptr begin = (start + page - 1) / page * page;
    const quintptr end = (start + quintptr(drawing.size)) / page * page;
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_DONTNEED);
#else
    Q_UNUSED(drawing);
#endif
}

// The big ones among them, whose pages the program lets go of once they are
// painted (artPainted): the title picture's, 1.1 MiB at 1 x and 4.4 MiB at
// 2 x. Small ones share their pages with others and are not worth the
// system call.
std::vector<Shown> &bigShown()
{
    static std::vector<Shown> shown;
    return shown;
}

constexpr qsizetype bigDrawing = 512 * 1024;

// The picture for a density of ratio device pixels per pixel, carrying the
// density it was drawn at: the build's drawing at this density; else the
// build's drawing of the density nearest above (2 x above 2), which
// PictureBox scales smoothly as it paints, so that no copy at this density
// stays in memory (the title's would be 2.4 MiB at 1.5 x, 9.7 MiB at 3 x);
// else the SVG drawn now.
QImage artImage(const QString &name, QSize size, qreal ratio)
{
    for (const qreal density : {ratio, ratio < 1 ? 1.0 : 2.0}) {
        const QSize pixels = size * density;
        QImage image = artDrawnAhead(name, pixels);
        if (image.isNull())
            continue;
        const uchar *bits = image.constBits();
        std::vector<Shown> &shown = bigShown();
        // Only the build's own bytes: a copy is the program's memory to keep.
        if (image.sizeInBytes() >= bigDrawing &&
            bits == QResource(drawingPath(name, pixels)).data() + sizeof(RawPictureHeader) &&
            std::none_of(shown.begin(), shown.end(),
                         [bits](const Shown &drawing) { return drawing.bits == bits; }))
            shown.push_back({bits, image.sizeInBytes()});
        image.setDevicePixelRatio(density);
        return image;
    }
    QImage image = artDrawnNow(name, size * ratio);
    image.setDevicePixelRatio(ratio);
    return image;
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

    // On a screen of a fractional density Qt asks for those sizes times the
    // density (20, 40, 80 and 160 at 1.25): an icon may be smaller than asked
    // for, so the largest drawing that fits goes to the window system, which
    // picks a size of its own among them anyway.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Normal && state == QIcon::Off) {
            QImage image = drawnWithin(size);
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
    // The largest of the build's drawings that fits: those at the sizes Qt
    // hands to the window system at 1 and 2 x.
    QImage drawnWithin(QSize size) const
    {
        for (const int side : {256, 128, 64, 32, 16}) {
            if (side <= size.width() && side <= size.height()) {
                QImage image = artDrawnAhead(name_, {side, side});
                if (!image.isNull())
                    return image;
            }
        }
        return {};
    }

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

// Our pictures (the SVGs, and the build's drawings: the title's, and the small
// ones at each density) are resources of a static library, named here for the
// linker to keep, and registered before anything asks for a picture.
static const int pictures = [] {
    Q_INIT_RESOURCE(art);
    Q_INIT_RESOURCE(art_drawn);
    Q_INIT_RESOURCE(art_drawn_1x);
    Q_INIT_RESOURCE(art_drawn_2x);
    Q_INIT_RESOURCE(art_drawn_1_25x);
    Q_INIT_RESOURCE(art_drawn_1_5x);
    Q_INIT_RESOURCE(art_drawn_1_75x);
    return 0;
}();

QImage artDrawnAhead(const QString &name, QSize pixels)
{
    const QResource resource(drawingPath(name, pixels));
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
    // The density is set on the image, which keeps sharing the build's bytes;
    // set on the pixmap, it would copy them.
    QImage image = artImage(name, size, ratio);
    // Handed over, not copied: the title picture alone is over a megabyte.
    // Not searched for transparent pixels either: the build marked the
    // opaque drawings opaque, and the search would read the rest at once.
    return QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
}

void artPainted(const QPixmap &picture)
{
    const uchar *bits = picture.toImage().constBits();
    for (const Shown &shown : bigShown()) {
        if (shown.bits == bits)
            release(shown);
    }
}

QIcon artIcon(const QString &name)
{
    return QIcon(new ArtIconEngine(name));
}
