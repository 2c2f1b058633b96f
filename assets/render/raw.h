#pragma once

#include <QtGlobal>

// The raw form in which the build stores a drawn picture: this header, then
// the rows, every 32-bit word in the byte order of the machine that runs the
// program (which, in a cross build, is not the one that draws it).
struct RawPictureHeader
{
    quint32 width;
    quint32 height;
    quint32 format; // a QImage::Format of 32 bits per pixel
    quint32 reserved;
};
