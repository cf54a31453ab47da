#pragma once
// A picture as a Qt icon, for window and application icons.
#include "Canvas.h"

#include <QIcon>

QIcon ToQIcon(const TRgbImage& image);
