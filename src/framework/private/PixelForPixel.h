#pragma once
// What a painter does to the pixels it puts down, for drawing that bypasses it.
#include <QImage>
#include <QPainter>
#include <QRect>

// Whether the painter only moves what it draws, by whole pixels, so that kept pixels can stand in.
bool MovesByWholePixels(const QPainter& painter);
// Whether kept pixels put down by the painter are those pixels on its device: a raster surface, moved by
// whole pixels, at full opacity, drawn over what is there.
bool DrawsPixelForPixel(const QPainter& painter);
// The box of the pixels that are not zero in a 32-bit image: those unsmoothed glyphs set on a
// transparent canvas. Invalid when there are none.
QRect SetPixelBox(const QImage& image);
