// The artwork's one table from type texts to the creature kinds that colour the pictures.
#include "Kinds.h"
#include "Species.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using art::Kind;

TEST(TypeColours, ReadNamesVariantsAndPairs) {
    struct Case {
        const char* utf8;
        std::vector<Kind> kinds;
    };
    const Case cases[] = {
        {"Обычный", {Kind::Normal}},
        {"Насекомое", {Kind::Bug}},
        {"Водный\\Летающий", {Kind::Water, Kind::Flying}},
        {"Летающий\\Водный", {Kind::Flying, Kind::Water}},
        {"Травяной\\ Ядовитый", {Kind::Grass, Kind::Poison}},
        {"Огненый", {Kind::Fire}},
        {"Огненый\\Летающий", {Kind::Fire, Kind::Flying}},
        {"Электрический\\Стальной (только электрический в первом поколении игр)",
         {Kind::Electric, Kind::Steel}},
        {"Водный\\Дракон", {Kind::Water, Kind::Dragon}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(art::KindsOf(*cp1251::fromUtf8(c.utf8)), c.kinds);
    }
}

TEST(TypeColours, RefuseTextsTheyDoNotKnow) {
    const char* unknown[] = {"",
                             "Каменная",
                             "Обычный ",
                             "Водный\\ Летающий",
                             "Огненный\\Огненный",
                             "Водный\\Летающий\\Ледяной",
                             "Водный\\",
                             "Дракон"};
    for (const char* text : unknown) {
        SCOPED_TRACE(text);
        EXPECT_THROW(art::KindsOf(*cp1251::fromUtf8(text)), std::runtime_error);
    }
}

TEST(TypeColours, KnowEveryTypeOfTheCatalogue) {
    for (const Species& s : AllSpecies()) {
        SCOPED_TRACE(s.numberText);
        EXPECT_NO_THROW(art::KindsOf(s.type));
    }
}

TEST(TypeColours, GiveEachKindColoursOfItsOwn) {
    std::set<std::uint32_t> mains;
    for (int k = 0; k < art::kKindCount; ++k)
        mains.insert(art::ColoursOf(static_cast<Kind>(k)).main);
    EXPECT_EQ(mains.size(), static_cast<std::size_t>(art::kKindCount));
}

} // namespace
