#pragma once
// The seventeen type names every catalogue shares, and the UTF-8 form the content tests compare in.
#include "Cp1251.h"

#include <algorithm>
#include <iterator>
#include <string>

inline const char* const kTypeNames[] = {
    "Обычный",  "Водный",     "Психический", "Летающий",  "Ядовитый",      "Травяной",
    "Земляной", "Боевой",     "Огненный",    "Насекомое", "Электрический", "Ледяной",
    "Каменный", "Призрачный", "Темный",      "Драконий",  "Стальной"};

inline bool IsTypeName(const std::string& s) {
    return std::find(std::begin(kTypeNames), std::end(kTypeNames), s) != std::end(kTypeNames);
}

inline std::string U(const AnsiString& s) {
    return cp1251::toUtf8(s);
}
