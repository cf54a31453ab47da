#include "ShallowDisplay.h"

#include <initializer_list>
#include <string_view>

namespace {

AnsiString join(std::initializer_list<std::string_view> parts) {
    AnsiString text;
    for (const std::string_view part : parts)
        text += part;
    return text;
}

// "бит" after a number, "бита" after 2, 3 and 4 (and 22, 23, ... but not 12 to 14).
constexpr auto kBit = cp(u8" бит");
constexpr auto kBitsFew = cp(u8" бита");
AnsiString bits(int n) {
    const int last = n % 10, tens = n % 100;
    const bool few = last >= 2 && last <= 4 && (tens < 12 || tens > 14);
    return join({std::to_string(n), few ? std::string_view(kBitsFew) : std::string_view(kBit)});
}

} // namespace

std::string ShallowDisplayLine(int depth, int least) {
    return "vimarel: cannot show the windows on this display: its colour depth is " + std::to_string(depth) +
           (depth == 1 ? " bit" : " bits") + ", and they need at least " + std::to_string(least) +
           " (16 or 24)";
}

std::vector<AnsiString> ShallowDisplayNotice(int depth, int least) {
    return {join({cp(u8"Глубина цвета этого экрана — "), bits(depth), cp(u8": окна программы")}),
            join({cp(u8"были бы на нём чёрными. Нужно не меньше "), bits(least), "."}),
            cp(u8"Выберите в настройках экрана 16 или 24 бита"), cp(u8"и запустите программу снова.")};
}

std::vector<AnsiString> ShallowDisplayAsciiNotice(int depth, int least) {
    return {"The colour depth of this display is " + std::to_string(depth) +
                (depth == 1 ? " bit:" : " bits:"),
            "the program's windows would be black on it.",
            "They need at least " + std::to_string(least) + " bits: choose 16 or 24 bits",
            "in the display settings and start the program again."};
}
