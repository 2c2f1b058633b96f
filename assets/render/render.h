#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Draws an SVG picture scaled to fill a size in pixels. The build draws the
// windows' pictures ahead of time with this, and the program draws with it
// any size the build did not, so both give the same pixels.
QImage renderSvg(const QString &file, QSize pixels);

// The raw form in which the build stores a drawn picture: this header, then
// the rows, in the byte order of the machine that builds and runs it.
struct RawPictureHeader
{
    quint32 width;
    quint32 height;
    quint32 format; // a QImage::Format of 32 bits per pixel
    quint32 reserved;
};
