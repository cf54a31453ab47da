#include "Families.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace art {

std::vector<Portrait> MakePortraits(const std::vector<SpeciesTraits>& rows) {
    struct Family {
        int stages = 0;
        const SpeciesTraits* root = nullptr;
    };
    std::map<int, Family> families;
    for (const SpeciesTraits& r : rows) {
        Family& f = families[r.family];
        f.stages = std::max(f.stages, r.stage);
        // The first stage is the species the family is named after, or failing that its lowest stage.
        if (!f.root || r.number == r.family || (f.root->number != r.family && r.stage < f.root->stage))
            f.root = &r;
    }
    std::map<std::pair<int, int>, int> seenAtStage; // (family, stage) -> species drawn so far
    std::vector<Portrait> out;
    out.reserve(rows.size());
    for (const SpeciesTraits& r : rows) {
        const Family& f = families.at(r.family);
        Portrait p;
        p.number = r.number;
        p.kinds = KindsOf(r.type);
        p.rootKinds = KindsOf(f.root->type);
        p.family = static_cast<std::uint32_t>(r.family);
        p.stage = r.stage;
        p.stages = f.stages;
        p.branch = seenAtStage[{r.family, r.stage}]++;
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace art
