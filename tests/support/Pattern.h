#pragma once
// A known, non-black pattern painted beneath the controls under test, so that tests can tell what a
// control drew from what lies beneath it.
#include "GraphicControl.h"

constexpr Rgb32 kPatternA = 0xFF20C040, kPatternB = 0xFFC02080;
inline Rgb32 patternAt(int x, int y) {
    return (x + y) % 2 ? kPatternA : kPatternB;
}

class Pattern : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    void Paint() override {
        ++paints;
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                Canvas().SetPixel(x, y, patternAt(Left() + x, Top() + y));
    }
    int paints = 0;
};
