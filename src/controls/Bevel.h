#pragma once
// Draws n nested one-pixel rings inside r, left and top in the top colour, right and bottom in the bottom
// colour (the top colour owns the top-left corner), and shrinks r by n. Buttons and the skinned frame share
// it.
#include "Canvas.h"

void DrawBevel(TCanvas& canvas, TRect& r, TColor topColor, TColor bottomColor, int width);
