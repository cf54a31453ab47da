#include "SpeciesCatalogue.h"

#include "Species.h"
#include "SpeciesTable.h"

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

bool inList(int number, bool firstGeneration) {
    return (number <= kFirstGenerationLast) == firstGeneration;
}

// Straight from the compiled rows: the species themselves are made with the catalogue.
std::vector<AnsiString> BuildItems(bool firstGeneration) {
    std::vector<AnsiString> items;
    for (std::size_t i = 0; i < species_data::kRowCount; ++i) {
        const species_data::Row& row = species_data::kRows[i];
        if (inList(row.number, firstGeneration))
            items.push_back(SpeciesItem(row.number, row.russianName));
    }
    return items;
}

CatalogueList Build(const char* list, bool firstGeneration, const std::vector<AnsiString>& items) {
    CatalogueList c{"Form4", list, items, {}, {}};
    const std::vector<Species>& all = AllSpecies();
    const std::size_t rows = items.size();
    c.records.reserve(rows);
    c.ownTexts.reserve(rows); // the records view the picture names: they must not move
    for (const Species& s : all) {
        if (!inList(s.number, firstGeneration))
            continue;
        c.ownTexts.push_back("Images\\" + s.numberText + (firstGeneration ? ".bmp" : ".jpg"));
        c.records.push_back(RecordOf(s, c.ownTexts.back()));
    }
    return c;
}

} // namespace

const std::vector<AnsiString>& FirstGenerationItems() {
    static const std::vector<AnsiString> items = BuildItems(true);
    return items;
}

const std::vector<AnsiString>& SecondGenerationItems() {
    static const std::vector<AnsiString> items = BuildItems(false);
    return items;
}

const CatalogueList& FirstGenerationCatalogue() {
    static const CatalogueList list = Build("ListBox2", true, FirstGenerationItems());
    return list;
}

const CatalogueList& SecondGenerationCatalogue() {
    static const CatalogueList list = Build("ListBox1", false, SecondGenerationItems());
    return list;
}
