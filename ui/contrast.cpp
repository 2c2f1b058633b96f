/*
 * Rates colour pairs by luminance, and by that rating keeps a wanted colour or replaces it.
 */
#include "contrast.h"

#include <QFont>
#include <QFontInfo>

#include <algorithm>
#include <cmath>

namespace contrast {

namespace {

// An sRGB channel, 0 to 1, as linear light.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double ratio(const QColor &a, const QColor &b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    // The 0.05 keeps the divisor above zero: black on black gives 0.05 / 0.05 = 1.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double neededFor(const QFont &font)
{
    // A font set in points has a pixelSize() of -1; QFontInfo gives pixels either way.
    const int pixels = QFontInfo(font).pixelSize();
    return pixels >= 24 || (font.bold() && pixels >= 19) ? largeText : text;
}

QColor legible(const QColor &wanted, const QColor &background, double needed)
{
    if (ratio(wanted, background) >= needed)
        return wanted;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // The better of the two reaches at least about 4.58, the square root of 21, so 4.5 is met on
    // every background; on navy, white gets about 16 and black 1.3.
    return ratio(black, background) >= ratio(white, background) ? black : white;
}

} // namespace contrast
