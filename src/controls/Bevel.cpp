#include "Bevel.h"

void DrawBevel(TCanvas& canvas, TRect& r, TColor topColor, TColor bottomColor, int width) {
    canvas.Pen.Width = 1;
    --r.Bottom;
    --r.Right;
    while (width > 0) {
        --width;
        canvas.Pen.Color = topColor;
        const TPoint top[] = {{r.Left, r.Bottom}, {r.Left, r.Top}, {r.Right, r.Top}};
        canvas.Polyline(top);
        canvas.Pen.Color = bottomColor;
        const TPoint bottom[] = {{r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left - 1, r.Bottom}};
        canvas.Polyline(bottom);
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
    ++r.Bottom;
    ++r.Right;
}
