#pragma once

#include "art_sizes.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// One of our pictures at one of its sizes in artSize, in device-independent
// pixels, for the screen's density: the build's drawing at that density, or,
// where the build drew none, its drawing at 2 x (at 1 x below 1 x), which a
// PictureBox scales as it paints.
QPixmap art(const QString &name, QSize size);

// The same picture for a window drawn smaller by a factor, on a screen of a
// density. A picture the build draws at every density (assets/CMakeLists.txt,
// SHARP) is drawn from its SVG at that size in device pixels, through Qt's
// SVG image plugin, loaded only here; where the plugin is missing, the
// build's drawing as art() picks it, scaled smoothly. The title is that drawing,
// which a PictureBox scales as it paints.
QPixmap artFitted(const QString &name, QSize size, qreal factor, qreal density);

// The window icon: a picture's drawings at the sizes artSize::ikona, or on a
// screen denser than 1 x its largest drawing alone.
QIcon artIcon(const QString &name);

// The build's drawing of a picture at a size in device-independent pixels on
// a screen of a density, carrying that density and sharing the program's
// bytes; a null image where the build drew none.
QImage artDrawnAhead(const QString &name, QSize size, qreal density);
