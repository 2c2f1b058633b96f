#include "raw.h"
#include "render.h"

#include <QFile>
#include <QGuiApplication>
#include <QtEndian>

#include <cstdio>

namespace {

bool opaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 255)
                return false;
        }
    }
    return true;
}

// Writes 32-bit words in the byte order the program's machine reads them in,
// which the building machine need not share in a cross build.
bool writeWords(QFile &out, const void *words, qsizetype count, bool bigEndian)
{
    QByteArray bytes(count * qsizetype(sizeof(quint32)), Qt::Uninitialized);
    if (bigEndian)
        qToBigEndian<quint32>(words, count, bytes.data());
    else
        qToLittleEndian<quint32>(words, count, bytes.data());
    return out.write(bytes) == bytes.size();
}

} // namespace

// Draws one SVG picture at a size in pixels, on a screen of a density (device
// pixels per pixel), into a raw file that the program shows without decoding
// anything, with its words in the byte order (big or little) of the machine
// the program runs on.
// usage: mindora_prerender IN.svg WIDTH HEIGHT DENSITY big|little OUT
int main(int argc, char *argv[])
{
    // The pictures are drawn as the program draws them, in a GUI application,
    // but the build needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 7 || (args[5] != u"big" && args[5] != u"little")) {
        std::fprintf(stderr,
                     "usage: mindora_prerender IN.svg WIDTH HEIGHT DENSITY big|little OUT\n");
        return 2;
    }
    const bool bigEndian = args[5] == u"big";
    // Rounded as Qt rounds a size times a density.
    QImage image = renderSvg(args[1], QSize(args[2].toInt(), args[3].toInt()) * args[4].toDouble());
    if (image.isNull()) {
        std::fprintf(stderr, "mindora_prerender: cannot draw %s\n", qPrintable(args[1]));
        return 1;
    }
    // An opaque picture keeps its bytes but is marked opaque, so that Qt
    // copies it onto the window instead of blending it.
    if (opaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);

    const RawPictureHeader header{quint32(image.width()), quint32(image.height()),
                                  quint32(image.format()), 0};
    static_assert(sizeof header % sizeof(quint32) == 0);
    QFile out(args[6]);
    if (!out.open(QIODevice::WriteOnly) ||
        !writeWords(out, &header, sizeof header / sizeof(quint32), bigEndian) ||
        !writeWords(out, image.constBits(), image.sizeInBytes() / qsizetype(sizeof(quint32)),
                    bigEndian)) {
        std::fprintf(stderr, "mindora_prerender: cannot write %s\n", qPrintable(args[6]));
        return 1;
    }
    return 0;
}
