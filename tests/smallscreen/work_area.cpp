// Prints the primary screen as Qt sees it, in its device-independent pixels:
// the whole screen, then the part that panels leave (its available
// geometry), then the desktop's scale. The small-screen test checks that Qt
// leaves its panel out.

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <cstdio>

int main(int argc, char **argv)
{
    const QGuiApplication app(argc, argv);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect whole = screen->geometry();
    const QRect available = screen->availableGeometry();
    std::printf("%d %d %d %d %d %d %d %d %g\n", whole.x(), whole.y(), whole.width(), whole.height(),
                available.x(), available.y(), available.width(), available.height(),
                screen->devicePixelRatio());
    return 0;
}
