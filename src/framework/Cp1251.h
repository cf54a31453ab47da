#pragma once
// The program's texts are single-byte code page 1251 strings. Sources and data stay in UTF-8; this one
// table turns them into code page 1251 (at compile time for literals, at build time for the catalogue
// data) and back into Unicode where a text reaches the screen or the clipboard.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using AnsiString = std::string;

namespace cp1251 {

// Unicode code points of bytes 0x80..0xFF; 0 marks the one unassigned byte (0x98).
inline constexpr char16_t kHigh[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr char32_t toUnicode(unsigned char c) {
    return c < 0x80 ? c : kHigh[c - 0x80];
}

// The byte for a code point, or -1 where code page 1251 has none.
constexpr int fromUnicode(char32_t u) {
    if (u < 0x80)
        return static_cast<int>(u);
    if (u >= 0x0410 && u <= 0x044F) // А..я, the bulk of the texts, lie in one run from 0xC0
        return 0xC0 + static_cast<int>(u - 0x0410);
    for (int i = 0; i < 128; ++i)
        if (kHigh[i] != 0 && kHigh[i] == u)
            return 0x80 + i;
    return -1;
}

// Decodes one UTF-8 sequence at s[i], advancing i; returns -1 for malformed input, including over-long
// forms (C0 89 would otherwise smuggle a tab into a text) and surrogates.
constexpr long decodeUtf8(std::u8string_view s, std::size_t& i) {
    const unsigned char c = s[i++];
    if (c < 0x80)
        return c;
    const int extra = c >= 0xF8 ? -1 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + extra > s.size())
        return -1;
    long u = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const unsigned char d = s[i++];
        if ((d & 0xC0) != 0x80)
            return -1;
        u = (u << 6) | (d & 0x3F);
    }
    constexpr long kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (u < kSmallest[extra] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF))
        return -1;
    return u;
}

// UTF-8 to code page 1251; nullopt when a character has no byte there or the input is malformed.
std::optional<AnsiString> fromUtf8(std::string_view utf8);
// Code page 1251 to UTF-8 (the unassigned byte becomes U+FFFD).
std::string toUtf8(std::string_view text);

template <std::size_t N> struct Literal {
    char data[N]{};
    std::size_t size = 0;
    constexpr operator std::string_view() const { return {data, size}; }
    operator AnsiString() const { return AnsiString(data, size); }
};

} // namespace cp1251

// A UTF-8 source literal as code page 1251 bytes, converted by the compiler; a character that code page
// 1251 cannot hold stops the build.
template <std::size_t N> consteval cp1251::Literal<N> cp(const char8_t (&utf8)[N]) {
    cp1251::Literal<N> out;
    std::u8string_view s(utf8, N - 1);
    for (std::size_t i = 0; i < s.size();) {
        const long u = cp1251::decodeUtf8(s, i);
        const int b = u < 0 ? -1 : cp1251::fromUnicode(static_cast<char32_t>(u));
        if (b < 0)
            throw "character outside code page 1251";
        out.data[out.size++] = static_cast<char>(b);
    }
    return out;
}
