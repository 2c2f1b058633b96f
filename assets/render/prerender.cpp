#include "raw.h"
#include "render.h"

#include <QFile>
#include <QGuiApplication>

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

} // namespace

// Draws one SVG picture at a size in pixels, on a screen of a density (device
// pixels per pixel), into a raw file that the program shows without decoding
// anything.
// usage: mindora_prerender IN.svg WIDTH HEIGHT DENSITY OUT
int main(int argc, char *argv[])
{
    // The pictures are drawn as the program draws them, in a GUI application,
    // but the build needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: mindora_prerender IN.svg WIDTH HEIGHT DENSITY OUT\n");
        return 2;
    }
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
    QFile out(args[5]);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char *>(&header), sizeof header) != sizeof header ||
        out.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()) !=
            image.sizeInBytes()) {
        std::fprintf(stderr, "mindora_prerender: cannot write %s\n", qPrintable(args[5]));
        return 1;
    }
    return 0;
}
