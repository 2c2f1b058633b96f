#include "art.h"

#include "raw.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QResource>

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// Sixteen bytes, and eight 16-bit words, of whatever vector unit the
// machine has (SSE2, NEON, ...).
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Words = std::uint16_t __attribute__((vector_size(16)));
using Pairs = std::uint64_t __attribute__((vector_size(16)));

// The first eight bytes of a vector, widened to words.
Words low(Bytes v)
{
    const Bytes zero{};
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    return Words(
        __builtin_shufflevector(v, zero, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
#else
    return Words(
        __builtin_shufflevector(zero, v, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
#endif
}

// The last eight bytes of a vector, widened to words.
Words high(Bytes v)
{
    const Bytes zero{};
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    return Words(__builtin_shufflevector(v, zero, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14,
                                         30, 15, 31));
#else
    return Words(__builtin_shufflevector(zero, v, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14,
                                         30, 15, 31));
#endif
}

// Words below 256, narrowed back to bytes: those of a, then those of b.
Bytes narrow(Words a, Words b)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    return __builtin_shufflevector(Bytes(a), Bytes(b), 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22,
                                   24, 26, 28, 30);
#else
    return __builtin_shufflevector(Bytes(a), Bytes(b), 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23,
                                   25, 27, 29, 31);
#endif
}

// Where an output pixel samples its source along one axis: between the
// source pixel first and the next, with weights out of 256.
struct Tap
{
    int first;
    std::uint16_t weight[2];
};

// Linear interpolation at the centres of the output pixels, which span the
// source exactly.
std::vector<Tap> taps(int from, int to)
{
    std::vector<Tap> result(to);
    for (int i = 0; i < to; ++i) {
        const double centre = (i + 0.5) * from / to - 0.5;
        int first = int(std::floor(centre));
        double next = centre - first;
        if (first < 0) {
            first = 0;
            next = 0;
        } else if (first > from - 2) {
            first = from - 2;
            next = 1;
        }
        const auto weight = std::uint16_t(std::lround(next * 256));
        result[i] = {first, {std::uint16_t(256 - weight), weight}};
    }
    return result;
}

// A drawing of 32 bits per pixel (premultiplied, or opaque) at another size:
// each output pixel interpolates the 2 x 2 source pixels around its centre.
// From the build's 2 x drawing of the title picture to 1.25, 1.5 and 1.75 x
// this keeps 44, 42 and 40 dB of PSNR against the SVG drawn at that size;
// QImage's smooth scaling, no sharper, takes three times the instructions.
QImage resampled(const QImage &source, QSize pixels)
{
    if (source.width() < 2 || source.height() < 2)
        return source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const std::vector<Tap> across = taps(source.width(), pixels.width());
    const std::vector<Tap> down = taps(source.height(), pixels.height());
    std::vector<Words> acrossWeights(across.size());
    for (std::size_t i = 0; i < across.size(); ++i) {
        const std::uint16_t a = across[i].weight[0], b = across[i].weight[1];
        acrossWeights[i] = Words{a, a, a, a, b, b, b, b};
    }

    QImage result(pixels, source.format());
    const std::uint8_t *from = source.constBits();
    std::uint8_t *to = result.bits();
    const qsizetype fromLine = source.bytesPerLine(), toLine = result.bytesPerLine();
    const int rowBytes = source.width() * 4;
    const int width = pixels.width();

    // Each source row pair interpolated down into row, then across. What the
    // loops read lies in locals, which the compiler keeps in registers.
    std::vector<std::uint8_t> buffer(rowBytes);
    std::uint8_t *row = buffer.data();
    const Tap *downTaps = down.data();
    const Tap *acrossTaps = across.data();
    const Words *weights = acrossWeights.data();
    for (int y = 0; y < pixels.height(); ++y) {
        const std::uint8_t *top = from + downTaps[y].first * fromLine;
        const std::uint8_t *bottom = top + fromLine;
        const std::uint16_t upper = downTaps[y].weight[0], lower = downTaps[y].weight[1];
        int x = 0;
        for (; x + 16 <= rowBytes; x += 16) {
            Bytes a, b;
            std::memcpy(&a, top + x, 16);
            std::memcpy(&b, bottom + x, 16);
            const Bytes mixed = narrow((low(a) * upper + low(b) * lower + 128) >> 8,
                                       (high(a) * upper + high(b) * lower + 128) >> 8);
            std::memcpy(row + x, &mixed, 16);
        }
        for (; x < rowBytes; ++x)
            row[x] = std::uint8_t((top[x] * upper + bottom[x] * lower + 128) >> 8);

        // Two output pixels at a time, each from its two source pixels,
        // weighed, then added.
        std::uint8_t *out = to + y * toLine;
        const auto weighed = [&](int i) {
            std::uint64_t pair;
            std::memcpy(&pair, row + acrossTaps[i].first * 4, 8);
            return low(Bytes(Pairs{pair, 0})) * weights[i];
        };
        int i = 0;
        for (; i + 2 <= width; i += 2) {
            const Words a = weighed(i), b = weighed(i + 1);
            const Words sum = (__builtin_shufflevector(a, b, 0, 1, 2, 3, 8, 9, 10, 11) +
                               __builtin_shufflevector(a, b, 4, 5, 6, 7, 12, 13, 14, 15) + 128) >>
                              8;
            const Bytes two = narrow(sum, sum);
            std::memcpy(out + i * 4, &two, 8);
        }
        if (i < width) {
            const Words a = weighed(i);
            const Words sum =
                (a + __builtin_shufflevector(a, a, 4, 5, 6, 7, 0, 1, 2, 3) + 128) >> 8;
            const Bytes one = narrow(sum, sum);
            std::memcpy(out + i * 4, &one, 4);
        }
    }
    return result;
}

// Lets go of the program's pages that hold a drawing of the build, once it
// has served: they are read-only, so the system reads them back from the
// program's file, unchanged, if they are needed again, and until then they
// do not count in the program's memory. The title picture's 2 x drawing is
// 4.4 MiB.
void release(const QString &name, QSize pixels)
{
#ifdef __linux__
    const QResource resource(drawingPath(name, pixels));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return;
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto start = quintptr(resource.data());
    // Only the pages wholly inside the drawing.
    const quintptr begin = (start + page - 1) / page * page;
    const quintptr end = (start + quintptr(resource.size())) / page * page;
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_DONTNEED);
#else
    Q_UNUSED(name);
    Q_UNUSED(pixels);
#endif
}

// A drawing of the build that a window shows where it lies in the program.
struct Shown
{
    const uchar *bits;
    QString name;
    QSize pixels;
};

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

// The picture at a density of ratio device pixels per pixel.
QImage artImage(const QString &name, QSize size, qreal ratio)
{
    const QSize pixels = size * ratio;
    QImage image = artDrawnAhead(name, pixels);
    if (!image.isNull()) {
        const uchar *bits = image.constBits();
        std::vector<Shown> &shown = bigShown();
        if (image.sizeInBytes() >= bigDrawing &&
            bits == QResource(drawingPath(name, pixels)).data() + sizeof(RawPictureHeader) &&
            std::none_of(shown.begin(), shown.end(),
                         [bits](const Shown &drawing) { return drawing.bits == bits; }))
            shown.push_back({bits, name, pixels});
        return image;
    }
    // The build draws every picture at 1 and 2 x, and the small ones at the
    // common fractional scales too; at other densities its drawing nearest
    // above is interpolated down, or its 2 x drawing up. (Handed over as it
    // is, QLabel would scale it itself, with QImage's smooth scaling, at
    // every paint of a new size.)
    const qreal drawn = ratio < 1 ? 1 : 2;
    const QSize drawnPixels = size * drawn;
    QImage drawing = artDrawnAhead(name, drawnPixels);
    if (drawing.isNull())
        return artDrawnNow(name, pixels);
    image = resampled(drawing, pixels);
    drawing = QImage();
    release(name, drawnPixels);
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
    QImage image = artImage(name, size, ratio);
    // Set on the image, which keeps sharing the build's bytes; set on the
    // pixmap, it would copy them.
    image.setDevicePixelRatio(ratio);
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
            release(shown.name, shown.pixels);
    }
}

QIcon artIcon(const QString &name)
{
    return QIcon(new ArtIconEngine(name));
}
