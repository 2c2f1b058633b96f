#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// One of our pictures (":/art/<name>.svg") at a size in device-independent
// pixels, sharp on high-density screens: the build's drawing of it where the
// build made one at the screen's density; else the build's drawing at the
// density nearest above (2 x above 2 x), carrying that density, for a
// PictureBox to scale as it paints; else drawn from the SVG now.
QPixmap art(const QString &name, QSize size);

// Tells that a control has painted a picture from art(). Where it shows a big
// drawing of the build where it lies in the program, the drawing's pages need
// not stay in memory until the next paint reads them again: the window
// keeps what was painted.
void artPainted(const QPixmap &picture);

// The program's icon, from the same pictures.
QIcon artIcon(const QString &name);

// The build's drawing of a picture at a size in device pixels, sharing the
// program's bytes; a null image where the build drew none at that size.
QImage artDrawnAhead(const QString &name, QSize pixels);

// A picture drawn from its SVG now, at a size in device pixels.
QImage artDrawnNow(const QString &name, QSize pixels);
