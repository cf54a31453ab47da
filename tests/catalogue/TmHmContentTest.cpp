// Recomputes from the compiled TM/HM lists every count and form the TM/HM window states.
#include "MoveCatalogue.h"
#include "Moves.h"
#include "RowGuard.h"
#include "TmHm.h"
#include "Vocabulary.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> RowTexts(int hms) {
    std::vector<std::string> rows;
    char text[16]; // room for any int, so the compiler sees no truncation
    for (int i = 1; i <= 50; ++i) {
        std::snprintf(text, sizeof text, "TM%02d", i);
        rows.push_back(text);
    }
    for (int i = 1; i <= hms; ++i) {
        std::snprintf(text, sizeof text, "HM%02d", i);
        rows.push_back(text);
    }
    return rows;
}

std::vector<std::string> Numbers(const std::vector<TmHm>& list) {
    std::vector<std::string> numbers;
    for (const TmHm& t : list)
        numbers.emplace_back(t.number);
    return numbers;
}

TEST(TmHmContent, TheListsRunFromTM01ToHM05AndHM07) {
    EXPECT_EQ(Numbers(FirstTmHm()), RowTexts(5));
    EXPECT_EQ(Numbers(SecondTmHm()), RowTexts(7));
    EXPECT_EQ(FirstTmHmCatalogue().items, RowTexts(5));
    EXPECT_EQ(SecondTmHmCatalogue().items, RowTexts(7));
}

TEST(TmHmContent, EveryEntryTeachesAMoveOfTheListADifferentOneWithinEachList) {
    std::map<AnsiString, const Move*> moves;
    for (const Move& m : AllMoves())
        moves[AnsiString(m.name)] = &m;
    int sameMove = 0, sameMoveNewText = 0, ownText = 0, entries = 0;
    for (const auto* list : {&FirstTmHm(), &SecondTmHm()}) {
        std::set<AnsiString> taught;
        for (const TmHm& t : *list) {
            const AnsiString move(t.move);
            SCOPED_TRACE(AnsiString(t.number) + " " + move);
            ASSERT_TRUE(moves.count(move)) << "no such move";
            EXPECT_TRUE(taught.insert(move).second) << "taught twice";
            ownText += t.description != moves[move]->description;
            ++entries;
        }
    }
    for (std::size_t i = 0; i < FirstTmHm().size(); ++i) {
        const TmHm& first = FirstTmHm()[i];
        const TmHm& second = SecondTmHm()[i];
        if (first.move == second.move) {
            ++sameMove;
            sameMoveNewText += first.description != second.description;
        }
    }
    // Usually the same move under the same number, worded anew; mostly not the move list's words.
    EXPECT_GT(sameMove, 27);
    EXPECT_LT(sameMove, 55);
    EXPECT_GT(sameMoveNewText * 2, sameMove);
    EXPECT_GT(ownText * 2, entries);
}

TEST(TmHmContent, TypesAreTheListsOwnNamesAndCountAsTheTypeTableSays) {
    const std::set<std::string> firstNames = {
        "Обычный",  "Психический", "Боевой",   "Водный",   "Земляной", "Электрический", "Ледяной",
        "Летающий", "Травяной",    "Драконий", "Каменный", "Огненный", "Ядовитый"};
    std::set<std::string> secondNames = firstNames;
    secondNames.erase("Каменный");
    secondNames.insert({"Призрачный", "Стальной", "Темный", "Насекомое"});
    const std::map<std::string, int> expected = {
        {"Обычный", 47},      {"Психический", 9}, {"Водный", 7},   {"Земляной", 7}, {"Боевой", 6},
        {"Электрический", 6}, {"Ледяной", 5},     {"Травяной", 4}, {"Огненный", 4}, {"Летающий", 3},
        {"Ядовитый", 3},      {"Призрачный", 2},  {"Драконий", 2}, {"Стальной", 2}, {"Насекомое", 1},
        {"Каменный", 1},      {"Темный", 1}};
    std::map<std::string, int> counted;
    const auto used = [&](const std::vector<TmHm>& list, bool second) {
        std::set<std::string> names;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string type = U(list[i].type);
            if (second && i == 2) {
                EXPECT_EQ(type, "???");
            } else if (second && i == 3) {
                EXPECT_EQ(type, "Камменный");
            } else {
                names.insert(type);
                ++counted[type];
            }
        }
        return names;
    };
    EXPECT_EQ(used(FirstTmHm(), false), firstNames);
    EXPECT_EQ(used(SecondTmHm(), true), secondNames);
    EXPECT_EQ(counted, expected);
}

TEST(TmHmContent, FiguresArePlainNumbersAndPowerIsAbsentIn20And22Records) {
    const auto noPower = [&](const std::vector<TmHm>& list) {
        int count = 0;
        for (const TmHm& t : list) {
            SCOPED_TRACE(t.number);
            EXPECT_TRUE(PlainNumber(t.pp)) << t.pp;
            EXPECT_TRUE(t.power == "---" || PlainNumber(t.power)) << t.power;
            EXPECT_TRUE(PlainNumber(t.accuracy) && std::stoi(std::string(t.accuracy)) <= 100) << t.accuracy;
            count += t.power == "---";
        }
        return count;
    };
    EXPECT_EQ(noPower(FirstTmHm()), 20);
    EXPECT_EQ(noPower(SecondTmHm()), 22);
}

TEST(TmHmContent, DescriptionsAreParagraphsOf20To209Characters) {
    for (const auto* list : {&FirstTmHm(), &SecondTmHm()})
        for (const TmHm& t : *list) {
            SCOPED_TRACE(t.number);
            EXPECT_GE(t.description.size(), 20u);
            EXPECT_LE(t.description.size(), 209u);
            for (unsigned char c : t.description)
                ASSERT_GE(c, 0x20) << "a control character or line break";
        }
}

TEST(TmHmContent, EachHandlerAsksOnlyItsListSixTimesARowInTheFieldsOrder) {
    class Ignore : public AssignmentTarget {
        void Assign(const FieldAssignment&) override {}
    } ignore;
    const std::vector<std::string> order = {"RichEdit1", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
    for (const auto& [list, queriesExpected] :
         {std::pair{&FirstTmHmCatalogue(), 330}, std::pair{&SecondTmHmCatalogue(), 342}}) {
        std::vector<int> rows;
        RowGuardedAssign(
            *list,
            [&](int row) {
                rows.push_back(row);
                return false;
            },
            ignore);
        ASSERT_EQ(static_cast<int>(rows.size()), queriesExpected) << list->list;
        for (std::size_t k = 0; k < rows.size(); ++k)
            ASSERT_EQ(rows[k], static_cast<int>(k / 6));
        for (const CatalogueRecord& r : list->records) {
            std::vector<std::string> targets;
            for (const FieldAssignment& f : r.fields)
                targets.emplace_back(f.target);
            ASSERT_EQ(targets, order);
        }
    }
}

} // namespace
