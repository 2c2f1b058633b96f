#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Draws an SVG picture scaled to fill a size in pixels, as the program drew
// its pictures before the build drew them: the build draws them with this.
QImage renderSvg(const QString &file, QSize pixels);
