#include "SpeciesCatalogue.h"

#include "Species.h"

#include <algorithm>

namespace {

constexpr int kFirstGenerationLast = 151;

CatalogueRecord RecordOf(const Species& s, std::string_view picture) {
    CatalogueRecord r;
    r.fields.reserve(6 + s.description.size());
    r.fields.push_back({AssignKind::Picture, "Image1", picture});
    r.fields.push_back({AssignKind::Text, "Edit1", s.englishName});
    r.fields.push_back({AssignKind::Text, "Edit2", s.heightWeight});
    r.fields.push_back({AssignKind::Text, "Edit3", s.type});
    r.fields.push_back({AssignKind::Text, "Edit4", s.chain});
    if (s.descriptionForm == DescriptionForm::Text) {
        r.fields.push_back({AssignKind::Text, "RichEdit1", s.description.front()});
    } else {
        r.fields.push_back({AssignKind::Clear, "RichEdit1", {}});
        for (const std::string_view line : s.description)
            r.fields.push_back({AssignKind::Line, "RichEdit1", line});
    }
    return r;
}

CatalogueList Build(const char* list, bool firstGeneration) {
    CatalogueList c{"Form4", list, {}, {}, {}};
    const auto inList = [firstGeneration](const Species& s) {
        return (s.number <= kFirstGenerationLast) == firstGeneration;
    };
    const std::vector<Species>& all = AllSpecies();
    const auto rows = static_cast<std::size_t>(std::count_if(all.begin(), all.end(), inList));
    c.items.reserve(rows);
    c.records.reserve(rows);
    c.ownTexts.reserve(rows); // the records view the picture names: they must not move
    for (const Species& s : all) {
        if (!inList(s))
            continue;
        c.items.push_back(s.item);
        c.ownTexts.push_back("Images\\" + s.numberText + (firstGeneration ? ".bmp" : ".jpg"));
        c.records.push_back(RecordOf(s, c.ownTexts.back()));
    }
    return c;
}

} // namespace

const CatalogueList& FirstGenerationCatalogue() {
    static const CatalogueList list = Build("ListBox2", true);
    return list;
}

const CatalogueList& SecondGenerationCatalogue() {
    static const CatalogueList list = Build("ListBox1", false);
    return list;
}
