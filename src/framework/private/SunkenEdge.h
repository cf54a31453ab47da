#pragma once
// The sunken two-pixel edge of a windowed control, inside r: an outer ring of the palette's dark (left,
// top) and light (right, bottom) and an inner ring of its shadow and midlight. The pixels are the style's
// sunken window panel at every device pixel ratio (one device pixel a ring on a dense screen), drawn as
// solid fills: the style strokes its rings as lines, which cost a field's whole repaint several times over.
#include <QPainter>
#include <QPalette>
#include <QRect>

class QAbstractScrollArea;

void DrawSunkenEdge(QPainter& painter, QRect r, const QPalette& palette);
// A scroll area's own paint event (not its viewport's): its frame drawn as the sunken edge. False, and
// nothing drawn, where the area paints itself: the corner between two bars is its own.
bool PaintSunkenFrame(QAbstractScrollArea& area);
