// Creatures of different families must not share an outline: a reader tells a turtle from a snail and a
// bat from a songbird by the shape alone.
#include "PictureFiles.h"
#include "Species.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Intersection over union of two creature masks.
double Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0, either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i] ? 1 : 0;
        either += a[i] || b[i] ? 1 : 0;
    }
    return either == 0 ? 1.0 : static_cast<double>(both) / either;
}

TEST(Silhouettes, DifferentFamiliesHardlyEverShareAnOutline) {
    constexpr double kAlike = 0.9;
    constexpr int kAllowedPairs = 0;
    struct Shape {
        int number, family;
        std::vector<bool> mask;
    };
    std::vector<Shape> shapes;
    for (const Species& s : AllSpecies())
        shapes.push_back({s.number, s.family, pictures::CreatureMask(pictures::DecodedPicture(s.number))});
    int alike = 0;
    std::string pairs;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            if (shapes[i].family == shapes[j].family)
                continue;
            const double o = Overlap(shapes[i].mask, shapes[j].mask);
            if (o > kAlike) {
                ++alike;
                char line[48];
                std::snprintf(line, sizeof line, " %03d/%03d %.3f", shapes[i].number, shapes[j].number, o);
                pairs += line;
            }
        }
    EXPECT_LE(alike, kAllowedPairs) << alike << " pairs of different families look alike:" << pairs;
}

} // namespace
