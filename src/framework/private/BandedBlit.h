#pragma once
// Copies source's rectangle from into the painter's rectangle to in bands of rows: Qt hands a blit of 96
// rows or more to its thread pool, whose wake-ups cost more than copying a control's few rows; bands of
// 40 rows stay on this thread up to a device pixel ratio of 2.
#include <QImage>
#include <QPainter>
#include <QRect>

void BlitInBands(QPainter& painter, const QRect& to, const QImage& source, const QRect& from);
