#include "Cp1251.h"

namespace cp1251 {

std::optional<AnsiString> fromUtf8(std::string_view utf8) {
    std::u8string_view s(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size());
    AnsiString out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const long u = decodeUtf8(s, i);
        const int b = u < 0 ? -1 : fromUnicode(static_cast<char32_t>(u));
        if (b < 0)
            return std::nullopt;
        out.push_back(static_cast<char>(b));
    }
    return out;
}

std::string toUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (unsigned char c : text) {
        char32_t u = toUnicode(c);
        if (u == 0 && c != 0)
            u = 0xFFFD;
        if (u < 0x80) {
            out.push_back(static_cast<char>(u));
        } else if (u < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (u >> 6)));
            out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (u >> 12)));
            out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        }
    }
    return out;
}

} // namespace cp1251
