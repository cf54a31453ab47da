#pragma once
// A message box that the X server draws itself, for a display on which Qt's widgets cannot draw: the
// lines in a core font, black on white, with an OK button. It waits for the user, as a message box does:
// any key, a click on OK or the window manager's close ends it (so does a lost connection).
#include "Cp1251.h"

#include <vector>

struct TPlainNotice {
    AnsiString caption;
    std::vector<AnsiString> lines;
    // The same in plain ASCII, shown where the server has no font that holds the lines' letters.
    std::vector<AnsiString> asciiLines;
};

// Does nothing where the display does not open.
void ShowPlainNotice(const TPlainNotice& notice);
