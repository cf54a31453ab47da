#include "Demo.h"

#include "Cp1251.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace art {
namespace {

struct Row {
    int number;
    std::string_view type; // UTF-8
    int family;
    int stage;
};

constexpr Row kRows[] = {
    {1, "Травяной\\ Ядовитый", 1, 1},
    {2, "Травяной\\ Ядовитый", 1, 2},
    {3, "Травяной\\ Ядовитый", 1, 3},
    {4, "Огненый", 4, 1},
    {5, "Огненный", 4, 2},
    {6, "Огненый\\Летающий", 4, 3},
    {7, "Водный", 7, 1},
    {8, "Водный", 7, 2},
    {9, "Водный\\Дракон", 7, 3},
    {10, "Насекомое", 10, 1},
    {11, "Насекомое\\Летающий", 10, 2},
    {12, "Обычный\\Летающий", 12, 1},
    {13, "Обычный\\Летающий", 12, 2},
    {14, "Электрический", 14, 1},
    {15, "Электрический\\Стальной (только электрический в первом поколении игр)", 14, 2},
    {16, "Земляной", 16, 1},
    {17, "Земляной\\Каменный", 16, 2},
    {18, "Каменный\\Земляной", 18, 1},
    {19, "Каменный\\Земляной", 18, 2},
    {20, "Каменный\\Земляной", 18, 3},
    {152, "Призрачный\\Ядовитый", 152, 1},
    {153, "Призрачный\\Ядовитый", 152, 2},
    {154, "Психический", 154, 1},
    {155, "Психический", 154, 2},
    {156, "Боевой", 156, 1},
    {157, "Боевой", 156, 2},
    {158, "Ледяной\\Психический", 158, 1},
    {159, "Темный", 159, 1},
    {160, "Стальной\\Летающий", 160, 1},
    {161, "Драконий", 161, 1},
    {162, "Драконий", 161, 2},
    {163, "Драконий\\Летающий", 161, 3},
    {164, "Обычный", 164, 1},
    {165, "Водный", 164, 2},
    {166, "Электрический", 164, 2},
    {167, "Огненный", 164, 2},
    {168, "Ядовитый", 168, 1},
    {169, "Водный\\Ледяной", 169, 1},
    {170, "Насекомое\\Травяной", 170, 1},
    {171, "Стальной\\Земляной", 171, 1},
};

} // namespace

std::vector<SpeciesTraits> DemoSpecies() {
    std::vector<SpeciesTraits> out;
    for (const Row& r : kRows) {
        const auto type = cp1251::fromUtf8(r.type);
        if (!type)
            throw std::logic_error("demo type text outside code page 1251");
        out.push_back({r.number, *type, r.family, r.stage});
    }
    // The numbers between them as families of three, two and one stages, every known type in turn, so
    // that the demo fills a whole folder.
    const std::vector<std::string_view> types = KnownTypeTexts();
    std::size_t nextType = 0;
    int size = 3;
    auto taken = [&out](int n) {
        return std::any_of(out.begin(), out.end(), [n](const SpeciesTraits& s) { return s.number == n; });
    };
    for (int n = 1; n <= 251;) {
        if (taken(n)) {
            ++n;
            continue;
        }
        const std::string type(types[nextType++ % types.size()]);
        for (int stage = 1, family = n; stage <= size && n <= 251 && !taken(n); ++stage, ++n)
            out.push_back({n, type, family, stage});
        size = size == 1 ? 3 : size - 1;
    }
    std::sort(out.begin(), out.end(),
              [](const SpeciesTraits& a, const SpeciesTraits& b) { return a.number < b.number; });
    return out;
}

} // namespace art
