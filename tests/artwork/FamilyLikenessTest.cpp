// The members of a family as the pictures show them: on one background, each later stage larger than
// the one before.
#include "PictureFiles.h"
#include "Species.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
            tolerance)
            return false;
    return true;
}

int CreatureArea(const pictures::Pixels& p) {
    const std::vector<bool> mask = pictures::CreatureMask(p);
    return static_cast<int>(std::count(mask.begin(), mask.end(), true));
}

std::map<int, std::vector<const Species*>> Families() {
    std::map<int, std::vector<const Species*>> out;
    for (const Species& s : AllSpecies())
        out[s.family].push_back(&s);
    return out;
}

TEST(FamilyLikeness, LaterStagesAreLarger) {
    std::map<int, int> area;
    for (const Species& s : AllSpecies())
        area[s.number] = CreatureArea(pictures::DecodedPicture(s.number));
    for (const auto& [family, members] : Families())
        for (const Species* earlier : members)
            for (const Species* later : members)
                if (later->stage == earlier->stage + 1) {
                    EXPECT_GT(area[later->number], area[earlier->number])
                        << earlier->number << " (stage " << earlier->stage << ") and " << later->number;
                }
}

// 16-bit files keep five or six bits a channel, so a background may lie a few steps off.
TEST(FamilyLikeness, MembersShareTheirBackground) {
    for (const auto& [family, members] : Families()) {
        const std::uint32_t first = pictures::DecodedPicture(members.front()->number).rgb.front();
        for (const Species* s : members)
            EXPECT_TRUE(Near(pictures::DecodedPicture(s->number).rgb.front(), first, 8))
                << s->number << " and " << members.front()->number;
    }
}

} // namespace
