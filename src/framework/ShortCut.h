#pragma once
// A key that presses a windowless control from the keyboard: Alt with a key of the main digit row. The
// row is the same key on every layout, even where a layout puts other characters on it.
#include "Cp1251.h"

struct TShortCut {
    char digit = 0; // '0' to '9'; 0 for none
    bool IsNone() const { return digit == 0; }
    bool operator==(const TShortCut&) const = default;
};

inline TShortCut AltDigit(char digit) {
    return {digit};
}

// As the desktop writes it, "Alt+2"; empty for none.
AnsiString ShortCutText(TShortCut shortCut);
