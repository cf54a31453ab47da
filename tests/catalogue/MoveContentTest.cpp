// Recomputes from the compiled move catalogue every count, form and variant the move list window states.
#include "MoveCatalogue.h"
#include "Moves.h"
#include "RowGuard.h"
#include "Vocabulary.h"

#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A blank before a hyphen and both before letters, letter case ignored.
int Rank(char c) {
    if (c == ' ')
        return 0;
    if (c == '-')
        return 1;
    return 2 + std::tolower(static_cast<unsigned char>(c));
}

bool Before(const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (Rank(a[i]) != Rank(b[i]))
            return Rank(a[i]) < Rank(b[i]);
    return a.size() < b.size();
}

// Latin letters with single blanks and hyphens between them.
bool NameForm(const std::string& name) {
    if (name.empty() || name.front() == ' ' || name.front() == '-' || name.back() == ' ' ||
        name.back() == '-')
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == ' ' || c == '-') {
            if (name[i - 1] == ' ' || name[i - 1] == '-')
                return false;
        } else if (!std::isalpha(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

TEST(MoveContent, HelpersKnowTheNameFormAndRankBlankBeforeHyphenBeforeLetters) {
    EXPECT_TRUE(NameForm("Ab Cd-Ef"));
    for (const char* bad : {"", "Ab  Cd", "Ab -Cd", " Ab", "Ab-", "Ab1", "Ab'c"})
        EXPECT_FALSE(NameForm(bad)) << bad;
    EXPECT_TRUE(Before("Ab Cd", "Ab-Cd"));
    EXPECT_TRUE(Before("Ab-Cd", "Abc"));
    EXPECT_TRUE(Before("ab", "AC"));
    EXPECT_TRUE(Before("Ab", "Abc"));
    EXPECT_FALSE(Before("AB", "ab"));
}

TEST(MoveContent, TheListHolds250UniqueNamesOfTheirFormInAscendingOrder) {
    const auto& moves = AllMoves();
    ASSERT_EQ(moves.size(), 250u);
    ASSERT_EQ(MoveCatalogue().items.size(), 250u);
    std::set<std::string> folded;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const std::string name(moves[i].name);
        SCOPED_TRACE("row " + std::to_string(i) + " " + name);
        EXPECT_EQ(MoveCatalogue().items[i], name);
        EXPECT_TRUE(NameForm(name));
        EXPECT_LE(name.size(), 12u);
        std::string lower;
        for (char c : name)
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(folded.insert(lower).second) << "equal to another name but for letter case";
        if (i > 0) {
            EXPECT_TRUE(Before(std::string(moves[i - 1].name), name)) << "after " << moves[i - 1].name;
        }
    }
}

TEST(MoveContent, TypesFollowTheTypeTableAndTheVariantRowsHoldTheirTextsByteForByte) {
    const std::map<std::size_t, std::string> variants = {{6, "Каменная"},
                                                         {16, "Темный (в первом поколении игр обычный)"},
                                                         {37, "???"},
                                                         {54, "Земляная"},
                                                         {74, "Обычный "},
                                                         {84, "Летающий (обычный в первом поколении игр)"},
                                                         {102, "Боевой (обычный в первом поколении игр)"},
                                                         {113, "Земляная"},
                                                         {151, "Психический "},
                                                         {221, "Травянной"},
                                                         {228, "Электрическая"},
                                                         {229, "Электрическая"},
                                                         {231, "Электричекая"},
                                                         {240, "Травяная"}};
    const std::map<std::string, int> expected = {
        {"Обычный", 106},     {"Психический", 17}, {"Боевой", 16}, {"Водный", 12},  {"Травяной", 11},
        {"Ядовитый", 9},      {"Земляной", 8},     {"Ледяной", 8}, {"Огненный", 8}, {"Летающий", 7},
        {"Насекомое", 7},     {"Призрачный", 7},   {"Темный", 5},  {"Драконий", 4}, {"Каменный", 4},
        {"Электрический", 4}, {"Стальной", 3}};
    std::map<std::string, int> counted;
    const auto& moves = AllMoves();
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const std::string type = U(moves[i].type);
        if (const auto v = variants.find(i); v != variants.end()) {
            EXPECT_EQ(type, v->second) << "row " << i;
            continue;
        }
        EXPECT_TRUE(IsTypeName(type)) << "row " << i << " \"" << type << "\"";
        ++counted[type];
    }
    EXPECT_EQ(counted, expected);
}

TEST(MoveContent, FiguresArePlainNumbersAnd112MovesHaveNoPower) {
    int noPower = 0;
    for (const Move& m : AllMoves()) {
        SCOPED_TRACE(m.name);
        EXPECT_TRUE(PlainNumber(m.pp)) << m.pp;
        EXPECT_TRUE(m.power == "---" || PlainNumber(m.power)) << m.power;
        noPower += m.power == "---";
        ASSERT_TRUE(PlainNumber(m.accuracy)) << m.accuracy;
        EXPECT_LE(std::stoi(std::string(m.accuracy)), 100);
    }
    EXPECT_EQ(noPower, 112);
}

TEST(MoveContent, DescriptionsAre179ParagraphsWithinTheirLimitsEachStoredOnce) {
    std::map<AnsiString, std::set<int>> indexesOf;
    for (const Move& m : AllMoves()) {
        SCOPED_TRACE(m.name);
        EXPECT_GE(m.description.size(), 14u); // one byte a character in code page 1251
        EXPECT_LE(m.description.size(), 244u);
        for (unsigned char c : m.description)
            ASSERT_GE(c, 0x20) << "a control character or line break";
        EXPECT_NE(m.description.front(), ' ');
        EXPECT_NE(m.description.back(), ' ');
        indexesOf[AnsiString(m.description)].insert(m.descriptionIndex);
    }
    EXPECT_EQ(indexesOf.size(), 179u);
    EXPECT_EQ(MoveDescriptionCount(), 179u);
    for (const auto& [text, indexes] : indexesOf)
        EXPECT_EQ(indexes.size(), 1u) << U(text) << " stored more than once";
}

TEST(MoveContent, ListBox1ClickMakes1250QueriesAndFiveTextsARowInTheirOrder) {
    int queries = 0;
    std::vector<int> rows;
    class Ignore : public AssignmentTarget {
        void Assign(const FieldAssignment&) override {}
    } ignore;
    RowGuardedAssign(
        MoveCatalogue(),
        [&](int row) {
            ++queries;
            rows.push_back(row);
            return false;
        },
        ignore);
    EXPECT_EQ(queries, 1250);
    ASSERT_EQ(rows.size(), 1250u);
    for (std::size_t k = 0; k < rows.size(); ++k)
        ASSERT_EQ(rows[k], static_cast<int>(k / 5));
    const std::vector<std::string> order = {"RichEdit1", "RichEdit2", "Edit3", "Edit4", "Edit5"};
    for (const CatalogueRecord& r : MoveCatalogue().records) {
        std::vector<std::string> targets;
        for (const FieldAssignment& f : r.fields) {
            EXPECT_EQ(f.kind, AssignKind::Text);
            targets.emplace_back(f.target);
        }
        ASSERT_EQ(targets, order);
    }
}

} // namespace
