#include "Kinds.h"

#include "Cp1251.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

namespace art {
namespace {

constexpr std::array<Colours, kKindCount> kColours = {{
    {0xC9A77C, 0xF2E3C6, 0x6E5034, 0xE8D2A8}, // Normal: tan and cream
    {0x4F8FE0, 0xC4E2FA, 0x1C4588, 0xF4F4E8}, // Water: blue with white foam
    {0xE070B0, 0xF8D2E8, 0x86285F, 0xFFE05A}, // Psychic: magenta with a golden gem
    {0x8FA8E8, 0xE4EBFB, 0x3E5396, 0xF4F6FF}, // Flying: sky blue with white feathers
    {0x9A5BC0, 0xDCC4EC, 0x4C2266, 0xC8E04A}, // Poison: purple with acid green
    {0x5DB55A, 0xCDEDB8, 0x2A642B, 0xF27AA0}, // Grass: leaf green with pink blossom
    {0xC9A04E, 0xEEDCAE, 0x6E5020, 0x8A6A3A}, // Ground: ochre with brown earth
    {0xC0503C, 0xF0C8B8, 0x641E14, 0xF2D24A}, // Fighting: brick red with gold bands
    {0xF07A2A, 0xFFD88A, 0x9A3214, 0xFFD23A}, // Fire: orange with yellow flame
    {0xA8B832, 0xE6EEAA, 0x55600E, 0xD8F0F8}, // Bug: yellow-green with glassy wings
    {0xF5CE2A, 0xFFF2A8, 0x946E0A, 0x4AA8F0}, // Electric: yellow with blue sparks
    {0x8ED8E8, 0xE4F8FC, 0x2E7E9C, 0xFFFFFF}, // Ice: pale cyan with white crystal
    {0xA8956A, 0xDDD2B4, 0x54462A, 0x7E6E50}, // Rock: sandstone
    {0x7A68A8, 0xCFC6E8, 0x33285A, 0xB8F0E0}, // Ghost: violet with a pale glow
    {0x5A4A44, 0xA8968A, 0x221A16, 0xE05050}, // Dark: soot brown with red marks
    {0x6A5AE0, 0xCFC8FA, 0x2A2282, 0xF0A040}, // Dragon: indigo with amber horns
    {0xA8AEC0, 0xE6E8F0, 0x4E5468, 0x5A8AB0}, // Steel: grey metal with blue sheen
}};

// The type texts, converted to code page 1251 by the compiler.
constexpr auto kNormal = cp(u8"Обычный");
constexpr auto kWater = cp(u8"Водный");
constexpr auto kPsychic = cp(u8"Психический");
constexpr auto kFlying = cp(u8"Летающий");
constexpr auto kPoison = cp(u8"Ядовитый");
constexpr auto kGrass = cp(u8"Травяной");
constexpr auto kGround = cp(u8"Земляной");
constexpr auto kFighting = cp(u8"Боевой");
constexpr auto kFire = cp(u8"Огненный");
constexpr auto kBug = cp(u8"Насекомое");
constexpr auto kElectric = cp(u8"Электрический");
constexpr auto kIce = cp(u8"Ледяной");
constexpr auto kRock = cp(u8"Каменный");
constexpr auto kGhost = cp(u8"Призрачный");
constexpr auto kDark = cp(u8"Темный");
constexpr auto kDragon = cp(u8"Драконий");
constexpr auto kSteel = cp(u8"Стальной");
constexpr auto kFireOneN = cp(u8"Огненый");
constexpr auto kFireOneNFlying = cp(u8"Огненый\\Летающий");
constexpr auto kGrassBlankPoison = cp(u8"Травяной\\ Ядовитый");
constexpr auto kWaterDragonNoun = cp(u8"Водный\\Дракон");
constexpr auto kElectricSteelRemark =
    cp(u8"Электрический\\Стальной (только электрический в первом поколении игр)");

struct Entry {
    std::string_view text;
    Kind first;
    std::optional<Kind> second;
};

// Every type text of the catalogue. A combination "A\B" of two single names is read part by part; the
// texts that the data holds in another spelling stand here whole.
constexpr Entry kTable[] = {
    {kNormal, Kind::Normal, {}},
    {kWater, Kind::Water, {}},
    {kPsychic, Kind::Psychic, {}},
    {kFlying, Kind::Flying, {}},
    {kPoison, Kind::Poison, {}},
    {kGrass, Kind::Grass, {}},
    {kGround, Kind::Ground, {}},
    {kFighting, Kind::Fighting, {}},
    {kFire, Kind::Fire, {}},
    {kBug, Kind::Bug, {}},
    {kElectric, Kind::Electric, {}},
    {kIce, Kind::Ice, {}},
    {kRock, Kind::Rock, {}},
    {kGhost, Kind::Ghost, {}},
    {kDark, Kind::Dark, {}},
    {kDragon, Kind::Dragon, {}},
    {kSteel, Kind::Steel, {}},
    {kFireOneN, Kind::Fire, {}},
    {kFireOneNFlying, Kind::Fire, Kind::Flying},
    {kGrassBlankPoison, Kind::Grass, Kind::Poison},
    {kWaterDragonNoun, Kind::Water, Kind::Dragon},
    // The steel half is the later reading of these creatures; the picture keeps it.
    {kElectricSteelRemark, Kind::Electric, Kind::Steel},
};

const Entry* Find(std::string_view text) {
    for (const Entry& e : kTable)
        if (e.text == text)
            return &e;
    return nullptr;
}

} // namespace

const Colours& ColoursOf(Kind kind) {
    return kColours.at(static_cast<std::size_t>(kind));
}

std::vector<Kind> KindsOf(std::string_view typeText) {
    if (const Entry* whole = Find(typeText)) {
        if (whole->second)
            return {whole->first, *whole->second};
        return {whole->first};
    }
    const std::size_t slash = typeText.find('\\');
    if (slash != std::string_view::npos && typeText.find('\\', slash + 1) == std::string_view::npos) {
        const Entry* first = Find(typeText.substr(0, slash));
        const Entry* second = Find(typeText.substr(slash + 1));
        if (first && second && !first->second && !second->second && first->first != second->first)
            return {first->first, second->first};
    }
    throw std::runtime_error("unknown type text \"" + cp1251::toUtf8(typeText) + "\"");
}

std::vector<std::string_view> KnownTypeTexts() {
    std::vector<std::string_view> out;
    for (const Entry& e : kTable)
        out.push_back(e.text);
    return out;
}

} // namespace art
