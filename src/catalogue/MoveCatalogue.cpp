#include "MoveCatalogue.h"

#include "Moves.h"
#include "TmHm.h"

namespace {

CatalogueRecord Texts(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    CatalogueRecord r;
    r.fields.reserve(fields.size());
    for (const auto& [target, value] : fields)
        r.fields.push_back({AssignKind::Text, target, value});
    return r;
}

// Each entry's list row, the text it holds in the given member.
template <class Entry>
std::vector<AnsiString> itemsOf(const std::vector<Entry>& entries, std::string_view Entry::*row) {
    std::vector<AnsiString> items;
    items.reserve(entries.size());
    for (const Entry& e : entries)
        items.emplace_back(e.*row);
    return items;
}

CatalogueList BuildMoves() {
    CatalogueList c{"Form1", "ListBox1", MoveItems(), {}, {}};
    c.records.reserve(AllMoves().size());
    for (const Move& m : AllMoves()) {
        c.records.push_back(Texts({{"RichEdit1", m.description},
                                   {"RichEdit2", m.type},
                                   {"Edit3", m.pp},
                                   {"Edit4", m.power},
                                   {"Edit5", m.accuracy}}));
    }
    return c;
}

CatalogueList BuildTmHm(const char* list, const std::vector<TmHm>& entries,
                        const std::vector<AnsiString>& items) {
    CatalogueList c{"Form2", list, items, {}, {}};
    c.records.reserve(entries.size());
    for (const TmHm& t : entries) {
        c.records.push_back(Texts({{"RichEdit1", t.description},
                                   {"Edit1", t.move},
                                   {"Edit2", t.type},
                                   {"Edit3", t.pp},
                                   {"Edit4", t.power},
                                   {"Edit5", t.accuracy}}));
    }
    return c;
}

} // namespace

const std::vector<AnsiString>& MoveItems() {
    static const std::vector<AnsiString> items = itemsOf(AllMoves(), &Move::name);
    return items;
}

const std::vector<AnsiString>& FirstTmHmItems() {
    static const std::vector<AnsiString> items = itemsOf(FirstTmHm(), &TmHm::number);
    return items;
}

const std::vector<AnsiString>& SecondTmHmItems() {
    static const std::vector<AnsiString> items = itemsOf(SecondTmHm(), &TmHm::number);
    return items;
}

const CatalogueList& MoveCatalogue() {
    static const CatalogueList list = BuildMoves();
    return list;
}

const CatalogueList& FirstTmHmCatalogue() {
    static const CatalogueList list = BuildTmHm("ListBox1", FirstTmHm(), FirstTmHmItems());
    return list;
}

const CatalogueList& SecondTmHmCatalogue() {
    static const CatalogueList list = BuildTmHm("ListBox2", SecondTmHm(), SecondTmHmItems());
    return list;
}
