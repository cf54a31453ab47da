#pragma once
// Draws n nested one-pixel rings inside r, left and top in the top colour, right and bottom in the bottom
// colour (the top colour owns the top-left corner), and shrinks r by n. Every raised or sunken edge is drawn
// here.
#include "Canvas.h"

void DrawBevel(TCanvas& canvas, TRect& r, TColor topColor, TColor bottomColor, int width);
