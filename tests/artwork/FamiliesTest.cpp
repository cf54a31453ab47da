// How the artwork places each species in its family: the family's size, the alternatives of a stage
// and the first stage whose types set the body plan.
#include "Families.h"
#include "Cp1251.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using art::Kind;

art::SpeciesTraits Row(int number, const char* utf8Type, int family, int stage) {
    return {number, *cp1251::fromUtf8(utf8Type), family, stage};
}

TEST(Families, PlaceEverySpeciesInItsFamily) {
    // A first stage numbered after its later stages, a stage with two alternatives, a lone species.
    const std::vector<art::SpeciesTraits> rows = {
        Row(25, "Электрический", 172, 2),  Row(26, "Электрический", 172, 3), Row(40, "Водный", 40, 1),
        Row(41, "Водный\\Ледяной", 40, 2), Row(42, "Огненный", 40, 2),       Row(172, "Обычный", 172, 1),
        Row(200, "Призрачный", 200, 1),
    };
    struct Expected {
        int stages, branch;
        std::vector<Kind> kinds, rootKinds;
    };
    const Expected expected[] = {
        {3, 0, {Kind::Electric}, {Kind::Normal}}, {3, 0, {Kind::Electric}, {Kind::Normal}},
        {2, 0, {Kind::Water}, {Kind::Water}},     {2, 0, {Kind::Water, Kind::Ice}, {Kind::Water}},
        {2, 1, {Kind::Fire}, {Kind::Water}},      {3, 0, {Kind::Normal}, {Kind::Normal}},
        {1, 0, {Kind::Ghost}, {Kind::Ghost}},
    };
    const std::vector<art::Portrait> portraits = art::MakePortraits(rows);
    ASSERT_EQ(portraits.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].number);
        const art::Portrait& p = portraits[i];
        EXPECT_EQ(p.number, rows[i].number);
        EXPECT_EQ(p.family, static_cast<std::uint32_t>(rows[i].family));
        EXPECT_EQ(p.stage, rows[i].stage);
        EXPECT_EQ(p.stages, expected[i].stages);
        EXPECT_EQ(p.branch, expected[i].branch);
        EXPECT_EQ(p.kinds, expected[i].kinds);
        EXPECT_EQ(p.rootKinds, expected[i].rootKinds);
    }
}

TEST(Families, StopAtAnUnknownTypeText) {
    EXPECT_THROW(art::MakePortraits({Row(1, "Обычный", 1, 1), Row(2, "Обычная", 1, 2)}), std::runtime_error);
}

} // namespace
