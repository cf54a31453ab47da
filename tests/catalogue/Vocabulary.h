#pragma once
// The value vocabulary every catalogue shares: the seventeen type names and the plain number form; and
// the UTF-8 form the content tests compare in.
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

inline std::string U(std::string_view s) {
    return cp1251::toUtf8(s);
}

// A decimal above 0 without sign, unit, blank or leading zero.
inline bool PlainNumber(std::string_view s) {
    return !s.empty() && s[0] != '0' && s.find_first_not_of("0123456789") == std::string::npos;
}
