#pragma once
// What start-up says on a display whose colour depth is too low for the windows: one line for standard
// error, and the lines of the message box in Russian (code page 1251) and in plain ASCII.
#include "Cp1251.h"

#include <string>
#include <vector>

// depth: the display's bits per pixel; least: the fewest that show the windows.
std::string ShallowDisplayLine(int depth, int least);
std::vector<AnsiString> ShallowDisplayNotice(int depth, int least);
std::vector<AnsiString> ShallowDisplayAsciiNotice(int depth, int least);
