#pragma once
// Where a drawing left its ink: the tests compare such boxes rather than single pixels, so that a
// change of font hinting does not fail them while a misplaced text does.
#include "Types.h"

#include <algorithm>
#include <functional>

// The smallest rectangle of area holding every pixel for which isInk(x, y) holds; empty when none.
inline TRect InkBox(const TRect& area, const std::function<bool(int x, int y)>& isInk) {
    TRect box{area.Right, area.Bottom, area.Left, area.Top};
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if (isInk(x, y))
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
    return box.IsEmpty() ? TRect{} : box;
}
