#pragma once
// The seventeen creature types as the artwork sees them: their colours, and the one table that turns
// every type text of the catalogue (variant spellings included) into one or two of them.
#include <cstdint>
#include <string_view>
#include <vector>

namespace art {

enum class Kind {
    Normal,
    Water,
    Psychic,
    Flying,
    Poison,
    Grass,
    Ground,
    Fighting,
    Fire,
    Bug,
    Electric,
    Ice,
    Rock,
    Ghost,
    Dark,
    Dragon,
    Steel,
};
inline constexpr int kKindCount = 17;

// 0xRRGGBB colours of a type: the body, its pale belly tone, its deep outline tone and an accent for
// the type's own marks (flames, leaves, sparks ...).
struct Colours {
    std::uint32_t main, light, deep, accent;
};

const Colours& ColoursOf(Kind kind);

// The kinds of a type text in code page 1251, primary first. Throws std::runtime_error naming the text
// (as UTF-8) when the table does not know it: a new spelling in the catalogue must be added here.
std::vector<Kind> KindsOf(std::string_view typeText);

// Every text the table knows, in code page 1251, for the tests and the tool's listing.
std::vector<std::string_view> KnownTypeTexts();

} // namespace art
