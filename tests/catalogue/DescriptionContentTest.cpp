// Recomputes from the compiled catalogue every count, form and deviation the description window states.
#include "DescriptionCatalogue.h"
#include "RowGuard.h"
#include "Species.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

const CatalogueList& C() {
    return DescriptionCatalogue();
}

TEST(DescriptionContent, TwoHundredFiftyOneItemsNamedAfterTheSpeciesCatalogue) {
    EXPECT_EQ(C().window, "Form3");
    EXPECT_EQ(C().list, "ListBox1");
    ASSERT_EQ(C().items.size(), 251u);
    ASSERT_EQ(C().records.size(), 251u);
    ASSERT_EQ(AllSpecies().size(), 251u);
    for (std::size_t i = 0; i < 251; ++i) {
        const AnsiString& item = C().items[i];
        SCOPED_TRACE(item);
        char number[8];
        std::snprintf(number, sizeof number, "%03zu", i + 1);
        // The one deviation: row 49 ends with a blank the species window's name does not have.
        const AnsiString expected =
            AnsiString(number) + " - " + AnsiString(AllSpecies()[i].englishName) + (i == 49 ? " " : "");
        EXPECT_EQ(item, expected);
        EXPECT_LE(item.size(), 20u);
        EXPECT_EQ(item.back() == ' ', i == 49);
    }
}

TEST(DescriptionContent, EveryRecordGivesBothRichEditsOneEnglishParagraphInItsRange) {
    std::set<AnsiString> seen;
    for (std::size_t i = 0; i < C().records.size(); ++i) {
        SCOPED_TRACE("species " + std::to_string(i + 1));
        const std::vector<FieldAssignment>& f = C().records[i].fields;
        ASSERT_EQ(f.size(), 2u);
        EXPECT_EQ(f[0].kind, AssignKind::Text);
        EXPECT_EQ(f[0].target, "RichEdit1");
        EXPECT_EQ(f[1].kind, AssignKind::Text);
        EXPECT_EQ(f[1].target, "RichEdit2");
        const AnsiString first(f[0].value);
        const AnsiString second(f[1].value);
        if (i < 151) {
            EXPECT_GE(first.size(), 82u) << first;
            EXPECT_LE(first.size(), 103u) << first;
        } else {
            EXPECT_EQ(first, "");
        }
        EXPECT_GE(second.size(), 79u) << second;
        EXPECT_LE(second.size(), 111u) << second;
        for (const AnsiString* text : {&first, &second}) {
            for (unsigned char c : *text)
                EXPECT_TRUE(c >= 0x20 && c < 0x7F)
                    << "not a Latin letter or sign: " << int(c) << " in " << *text;
            if (!text->empty()) {
                EXPECT_NE(text->front(), ' ') << *text;
                EXPECT_NE(text->back(), ' ') << *text;
                EXPECT_TRUE(seen.insert(*text).second) << "twice: " << *text;
            }
        }
    }
    EXPECT_EQ(seen.size(), 151u + 251u);
}

TEST(DescriptionContent, TheHandlerAsksOncePerAssignmentInRowOrder) {
    struct Recorder : AssignmentTarget {
        void Assign(const FieldAssignment& a) override {
            done.push_back(AnsiString(a.target) + "=" + AnsiString(a.value));
        }
        std::vector<AnsiString> done;
    } target;
    for (int selected : {0, 151, 250}) {
        target.done.clear();
        std::vector<int> asked;
        RowGuardedAssign(
            C(),
            [&](int row) {
                asked.push_back(row);
                return row == selected;
            },
            target);
        ASSERT_EQ(asked.size(), 502u);
        for (std::size_t k = 0; k < asked.size(); ++k)
            ASSERT_EQ(asked[k], static_cast<int>(k / 2));
        const auto& f = C().records[static_cast<std::size_t>(selected)].fields;
        EXPECT_EQ(target.done, (std::vector<AnsiString>{"RichEdit1=" + AnsiString(f[0].value),
                                                        "RichEdit2=" + AnsiString(f[1].value)}));
    }
}

} // namespace
