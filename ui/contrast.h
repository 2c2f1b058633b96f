#pragma once

#include <QColor>

class QFont;

// Contrast as WCAG 2 measures it, for the colours drawn on the backgrounds the
// program fixes (the navy windows, About's white page) whatever the desktop's
// colour scheme.
namespace contrast {

// What text needs: 4.5:1, large text 3:1. Controls and focus indicators need
// 3:1 against what lies beside them.
inline constexpr double text = 4.5;
inline constexpr double largeText = 3.0;
inline constexpr double graphics = 3.0;

// 0 for black, 1 for white.
double relativeLuminance(const QColor &colour);
// From 1:1 (the same) to 21:1 (black and white), either way round.
double ratio(const QColor &a, const QColor &b);
// What text in that font needs: large from 24 pixels, or from 19 in bold.
double neededFor(const QFont &font);

// The colour the desktop wants where it reaches the ratio needed against the
// background; else the standard one that does: black or white, whichever
// stands out more (white on navy, black on white).
QColor legible(const QColor &wanted, const QColor &background, double needed);

} // namespace contrast
