#pragma once
// The layouts name Windows faces; they are mapped here to installed faces with Cyrillic letters, set by
// pixel size with fixed hinting and no anti-aliasing, so pixels do not depend on the desktop's settings.
#include "Canvas.h"

#include <QFont>
#include <QFontMetrics>

QFont ToQFont(const TFont& font);
// The same for text that Qt draws on the screen itself (the windowed controls), at the screen's density.
QFont ToScreenQFont(const TFont& font);
QFontMetrics TextMetrics(const TFont& font);
