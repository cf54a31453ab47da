#include "ShortCut.h"

AnsiString ShortCutText(TShortCut shortCut) {
    return shortCut.IsNone() ? AnsiString() : AnsiString("Alt+") + shortCut.digit;
}
