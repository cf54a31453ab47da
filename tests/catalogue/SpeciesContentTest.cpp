// Recomputes from the compiled catalogue every count, form and deviation the species window states.
#include "RowGuard.h"
#include "Species.h"
#include "SpeciesCatalogue.h"
#include "Vocabulary.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Numbers = std::set<int>;

// By number rather than position, so that a gap in the data shows as the species missing.
const Species& Number(int n) {
    const auto& all = AllSpecies();
    const auto found = std::find_if(all.begin(), all.end(), [n](const Species& s) { return s.number == n; });
    if (found == all.end())
        throw std::out_of_range("no species " + std::to_string(n));
    return *found;
}

// "003-004, 011" -> {3, 4, 11}
Numbers Ranges(const std::string& text) {
    Numbers out;
    for (std::size_t at = 0; at < text.size();) {
        int first = 0, last = 0, used = 0;
        if (std::sscanf(text.c_str() + at, "%d-%d%n", &first, &last, &used) != 2) {
            std::sscanf(text.c_str() + at, "%d%n", &first, &used);
            last = first;
        }
        for (int n = first; n <= last; ++n)
            out.insert(n);
        at += static_cast<std::size_t>(used);
        at = text.find_first_of("0123456789", at);
    }
    return out;
}

std::vector<std::string> Split(const std::string& text, const std::string& by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(by, start)) != std::string::npos; start = at + by.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

TEST(SpeciesContent, TheTwoListsHold151And100SpeciesInNumberOrder) {
    ASSERT_EQ(AllSpecies().size(), 251u);
    for (std::size_t i = 0; i < AllSpecies().size(); ++i) {
        const Species& s = AllSpecies()[i];
        EXPECT_EQ(s.number, static_cast<int>(i + 1));
        char digits[8];
        std::snprintf(digits, sizeof digits, "%03d", s.number);
        EXPECT_EQ(s.numberText, digits);
        const std::vector<AnsiString>& rows = i < 151 ? FirstGenerationItems() : SecondGenerationItems();
        EXPECT_EQ(rows.at(i < 151 ? i : i - 151), s.numberText + " - " + AnsiString(s.russianName));
    }
    EXPECT_EQ(FirstGenerationCatalogue().records.size(), 151u);
    EXPECT_EQ(FirstGenerationCatalogue().items.size(), 151u);
    EXPECT_EQ(SecondGenerationCatalogue().records.size(), 100u);
    EXPECT_EQ(SecondGenerationCatalogue().items.size(), 100u);
}

TEST(SpeciesContent, EveryRecordAssignsThePictureTheFourEditsAndTheDescription) {
    struct List {
        const CatalogueList& catalogue;
        int firstNumber;
        const char* extension;
    };
    const List lists[] = {{FirstGenerationCatalogue(), 1, ".bmp"},
                          {SecondGenerationCatalogue(), 152, ".jpg"}};
    for (const List& list : lists) {
        EXPECT_EQ(list.catalogue.window, "Form4");
        for (std::size_t row = 0; row < list.catalogue.records.size(); ++row) {
            const Species& s = Number(list.firstNumber + static_cast<int>(row));
            SCOPED_TRACE("species " + s.numberText);
            EXPECT_EQ(list.catalogue.items.at(row), s.numberText + " - " + AnsiString(s.russianName));
            const std::vector<FieldAssignment>& f = list.catalogue.records[row].fields;
            ASSERT_GE(f.size(), 6u);
            EXPECT_EQ(f[0].kind, AssignKind::Picture);
            EXPECT_EQ(f[0].target, "Image1");
            EXPECT_EQ(f[0].value, "Images\\" + s.numberText + list.extension);
            const std::string_view* texts[] = {&s.englishName, &s.heightWeight, &s.type, &s.chain};
            for (std::size_t k = 0; k < 4; ++k) {
                EXPECT_EQ(f[1 + k].kind, AssignKind::Text);
                EXPECT_EQ(f[1 + k].target, "Edit" + std::to_string(k + 1));
                EXPECT_EQ(f[1 + k].value, *texts[k]);
            }
            std::vector<std::string_view> description;
            if (f[5].kind == AssignKind::Text) {
                EXPECT_EQ(f.size(), 6u);
                description.emplace_back(f[5].value);
            } else {
                EXPECT_EQ(f[5].kind, AssignKind::Clear);
                EXPECT_EQ(f[5].value, "");
                for (std::size_t k = 6; k < f.size(); ++k) {
                    EXPECT_EQ(f[k].kind, AssignKind::Line);
                    description.emplace_back(f[k].value);
                }
            }
            for (std::size_t k = 5; k < f.size(); ++k)
                EXPECT_EQ(f[k].target, "RichEdit1");
            EXPECT_EQ(description, s.description);
        }
    }
    EXPECT_EQ(FirstGenerationCatalogue().list, "ListBox2");
    EXPECT_EQ(SecondGenerationCatalogue().list, "ListBox1");
}

TEST(SpeciesContent, DescriptionFormsFollowTheDistributionTable) {
    struct Form {
        int lines; // 0: one text
        const char* rows;
        std::size_t count;
    };
    const Form forms[] = {
        {1, "152-178, 180-200, 202-207, 209-210, 212-251", 96},
        {2, "179, 208, 211", 3},
        {3, "201", 1},
        {1, "104, 108, 114, 118-119, 126-128, 130-132, 134-149", 27},
        {2,
         "003-004, 011, 020, 029, 037, 053-054, 060-061, 070, 081-082, 084, 100-103, 105-107, 109-113, "
         "115-117, "
         "120-125, 129, 133, 150-151",
         39},
        {3, "001", 1},
        {0, "002, 005-010, 012-019, 021-028, 030-036, 038-052, 055-059, 062-069, 071-080, 083, 085-099", 84},
    };
    std::map<int, int> expected;
    for (const Form& form : forms) {
        const Numbers rows = Ranges(form.rows);
        EXPECT_EQ(rows.size(), form.count) << form.rows;
        for (int n : rows)
            EXPECT_TRUE(expected.emplace(n, form.lines).second) << n << " twice in the table";
    }
    ASSERT_EQ(expected.size(), 251u);
    for (const Species& s : AllSpecies()) {
        SCOPED_TRACE("species " + s.numberText);
        const int lines =
            s.descriptionForm == DescriptionForm::Text ? 0 : static_cast<int>(s.description.size());
        EXPECT_EQ(lines, expected[s.number]);
        if (s.descriptionForm == DescriptionForm::Text) {
            EXPECT_EQ(s.description.size(), 1u);
        }
    }
}

TEST(SpeciesContent, DescriptionsKeepTheirLengthLimitsAndAreEachTheirOwn) {
    std::set<AnsiString> seen;
    for (const Species& s : AllSpecies()) {
        SCOPED_TRACE("species " + s.numberText);
        AnsiString whole;
        for (const std::string_view part : s.description) {
            // One byte per character in code page 1251.
            EXPECT_LE(part.size(), s.descriptionForm == DescriptionForm::Text ? 243u : 245u);
            EXPECT_FALSE(part.empty());
            whole += AnsiString(part) + "\n";
        }
        EXPECT_TRUE(seen.insert(whole).second) << "the same description as another species";
    }
}

TEST(SpeciesContent, DescriptionsNameTheLandOstrelAndKeepClearOfKnownMistakes) {
    // Each phrase once slipped into a text: the program's title taken for the land's name, a calque of
    // "found themselves", an odd plural of a cub's name, a bite that swells instead of the skin round it.
    const char* const wrong[] = {"Вимарел", "находили себя",  "выдрёнков",
                                 "выдрят",  "укус распухает", "Пользовател"};
    int namesTheLand = 0;
    for (const Species& s : AllSpecies()) {
        SCOPED_TRACE("species " + s.numberText);
        std::string whole;
        for (const std::string_view part : s.description)
            whole += U(part) + "\n";
        for (const char* phrase : wrong)
            EXPECT_EQ(whole.find(phrase), std::string::npos) << phrase << " in: " << whole;
        namesTheLand += whole.find("Острел") != std::string::npos;
    }
    EXPECT_GT(namesTheLand, 0) << "no text names the land at all";
}

TEST(SpeciesContent, TypeNamesCountAsTheTypeTableSays) {
    const std::map<std::string, int> expected = {
        {"Обычный", 44},       {"Водный", 50},   {"Психический", 24}, {"Летающий", 38},  {"Ядовитый", 34},
        {"Травяной", 24},      {"Земляной", 24}, {"Боевой", 11},      {"Огненный", 18},  {"Насекомое", 22},
        {"Электрический", 17}, {"Ледяной", 10},  {"Каменный", 18},    {"Призрачный", 4}, {"Темный", 6},
        {"Драконий", 3},       {"Стальной", 4}};
    std::map<std::string, int> counted;
    for (const char* name : kTypeNames)
        counted[name] = 0;
    int twoTypes = 0;
    for (const Species& s : AllSpecies()) {
        const std::string type = U(s.type);
        twoTypes += type.find('\\') != std::string::npos;
        for (const std::string& part : Split(type, "\\"))
            if (IsTypeName(part))
                ++counted[part];
    }
    for (const auto& [name, count] : expected)
        EXPECT_EQ(counted[name], count) << name;
    EXPECT_EQ(twoTypes, 110);
    EXPECT_EQ(static_cast<int>(AllSpecies().size()) - twoTypes, 141);
}

TEST(SpeciesContent, TypeVariantsStandAtTheirNumbersAndEveryOtherTypeIsStandard) {
    std::map<int, std::string> variants;
    for (int n : {1, 2, 3})
        variants[n] = "Травяной\\ Ядовитый";
    for (int n : {58, 59, 136})
        variants[n] = "Огненый";
    variants[146] = "Огненый\\Летающий";
    for (int n : {81, 82})
        variants[n] = "Электрический\\Стальной (только электрический в первом поколении игр)";
    variants[230] = "Водный\\Дракон";
    for (const Species& s : AllSpecies()) {
        SCOPED_TRACE("species " + s.numberText);
        const std::string type = U(s.type);
        if (variants.count(s.number)) {
            EXPECT_EQ(type, variants[s.number]);
            continue;
        }
        const std::vector<std::string> parts = Split(type, "\\");
        EXPECT_LE(parts.size(), 2u) << type;
        for (const std::string& part : parts)
            EXPECT_TRUE(IsTypeName(part)) << type;
        if (parts.size() == 2) {
            EXPECT_NE(parts[0], parts[1]) << type;
        }
    }
}

TEST(SpeciesContent, HeightAndWeightAreStandardButForTheListedDeviations) {
    const std::string number = R"(\d+(,\d{1,3})?)";
    const auto form = [&](const char* height, const char* between, const char* weight, const char* end) {
        return std::regex(number + height + R"(\\)" + between + number + weight + end);
    };
    const std::regex standard = form(" м", "", " кг", "");
    std::map<int, std::regex> deviations;
    for (int n : {1, 2, 3, 61})
        deviations.emplace(n, form(" м", " ", " кг", "")); // a blank after the backslash
    for (int n : {17, 141})
        deviations.emplace(n, form(" м", "", " кг", " ")); // a trailing blank
    for (int n : {63, 89})
        deviations.emplace(n, form(" см", "", " кг", ""));
    deviations.emplace(92, form(" м", "", "кг", ""));
    for (const Species& s : AllSpecies()) {
        const std::string text = U(s.heightWeight);
        const auto deviation = deviations.find(s.number);
        EXPECT_TRUE(std::regex_match(text, deviation == deviations.end() ? standard : deviation->second))
            << s.numberText << ": \"" << text << "\"";
    }
}

TEST(SpeciesContent, TheBlankDeviationsAreKeptByteForByte) {
    // Each deviation's blank at its place, checked on the compiled code page 1251 bytes.
    const AnsiString grassPoison = cp(u8"Травяной\\ Ядовитый");
    for (int n : {1, 2, 3}) {
        EXPECT_EQ(Number(n).type, grassPoison) << n;
        EXPECT_NE(Number(n).heightWeight.find(AnsiString(cp(u8" м\\ "))), AnsiString::npos) << n;
    }
    EXPECT_NE(Number(61).heightWeight.find(AnsiString(cp(u8" м\\ "))), AnsiString::npos);
    for (int n : {17, 141}) {
        const std::string_view hw = Number(n).heightWeight;
        EXPECT_EQ(hw.substr(hw.size() - 4), AnsiString(cp(u8" кг "))) << n;
    }
    const std::string_view chain = Number(3).chain;
    ASSERT_GE(chain.size(), 3u);
    EXPECT_EQ(chain.front(), ' ');
    EXPECT_EQ(chain.back(), ' ');
    EXPECT_NE(chain[1], ' ');
    EXPECT_NE(chain[chain.size() - 2], ' ');
}

TEST(SpeciesContent, NoOtherFieldBeginsOrEndsInABlank) {
    const auto blankAtAnEnd = [](std::string_view s) {
        return !s.empty() && (s.front() == ' ' || s.back() == ' ');
    };
    for (const Species& s : AllSpecies()) {
        SCOPED_TRACE("species " + s.numberText);
        EXPECT_FALSE(blankAtAnEnd(s.russianName));
        EXPECT_FALSE(blankAtAnEnd(s.englishName));
        EXPECT_FALSE(blankAtAnEnd(s.type));
        if (s.number != 17 && s.number != 141) {
            EXPECT_FALSE(blankAtAnEnd(s.heightWeight));
        }
        if (s.number != 3) {
            EXPECT_FALSE(blankAtAnEnd(s.chain));
        }
        for (const std::string_view part : s.description)
            EXPECT_FALSE(blankAtAnEnd(part));
    }
}

// A capitalised Cyrillic word (a hyphen allowed), on the code page 1251 bytes: "А" to "Я" are 0xC0 to
// 0xDF, "а" to "я" 0xE0 to 0xFF, "Ё" 0xA8, "ё" 0xB8.
bool IsRussianName(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool capital = (c >= 0xC0 && c <= 0xDF) || c == 0xA8;
        const bool small = c >= 0xE0 || c == 0xB8;
        if (i == 0 ? !capital : !(small || capital || c == '-'))
            return false;
    }
    return !name.empty();
}

TEST(SpeciesContent, NamesAreOurOwnUniqueAndFitTheirLists) {
    const std::regex english("[A-Za-z][A-Za-z'-]*");
    std::set<AnsiString> russianNames, englishNames;
    for (const Species& s : AllSpecies()) {
        SCOPED_TRACE("species " + s.numberText);
        EXPECT_TRUE(std::regex_match(U(s.englishName), english)) << U(s.englishName);
        EXPECT_TRUE(IsRussianName(s.russianName)) << U(s.russianName);
        // The description window shows "NNN - " and the English name in 20 characters; its row 49 must
        // leave room for a trailing blank.
        EXPECT_LE(s.englishName.size(), s.number == 50 ? 13u : 14u) << U(s.englishName);
        EXPECT_TRUE(russianNames.emplace(s.russianName).second) << U(s.russianName) << " twice";
        EXPECT_TRUE(englishNames.emplace(s.englishName).second) << U(s.englishName) << " twice";
    }
}

TEST(SpeciesContent, FortyTwoSpeciesDoNotEvolveAnd202SaysWhy) {
    int none = 0;
    for (const Species& s : AllSpecies()) {
        const std::string chain = U(s.chain);
        if (s.number == 202)
            continue;
        if (chain == "Нет")
            ++none;
        else
            EXPECT_NE(chain.substr(0, 6), "Нет") << s.numberText << ": \"" << chain << "\"";
    }
    EXPECT_EQ(none, 42);
    const std::string remark = U(Number(202).chain);
    EXPECT_TRUE(std::regex_match(remark, std::regex(R"(Нет \([^()]+\))"))) << remark;
}

// The chain as the family shows it, the two deviations taken off.
std::string FamilyChain(const Species& s) {
    std::string chain = U(s.chain);
    if (s.number == 3)
        chain = chain.substr(1, chain.size() - 2);
    const std::string prefix = "Эволюция: ";
    if (s.number == 133) {
        EXPECT_EQ(chain.substr(0, prefix.size()), prefix);
        chain = chain.substr(prefix.size());
    }
    return chain;
}

bool DoesNotEvolve(const std::string& chain) {
    return chain.substr(0, 6) == "Нет";
}

TEST(SpeciesContent, FamiliesAreConsistentAndEachShowsOneChain) {
    std::map<int, std::vector<const Species*>> families;
    for (const Species& s : AllSpecies())
        families[s.family].push_back(&s);

    const std::regex way("ур\\. [1-9][0-9]*( \\((если защита больше|если атака больше|если защита и атака "
                         "одинаковы)\\))?|от счастья( \\((днем|ночью)\\))?|обмен( \\(держа ([A-Z][A-Za-z'-]*)"
                         "( [A-Za-z'-]+)*\\))?|[A-Z][A-Za-z'-]*( [A-Za-z'-]+)*");
    std::map<std::string, int> chainOwner;
    for (const auto& [family, members] : families) {
        SCOPED_TRACE("family " + std::to_string(family));
        ASSERT_TRUE(family >= 1 && family <= 251);
        const Species& first = Number(family);
        EXPECT_EQ(first.family, family) << "the family's first stage belongs to another family";
        EXPECT_EQ(first.stage, 1);
        std::map<std::string, int> stageOf;
        for (const Species* s : members) {
            EXPECT_TRUE(s->stage >= 1 && s->stage <= 3) << s->numberText;
            EXPECT_TRUE(s->stage > 1 || s == &first) << s->numberText << " is a second first stage";
            stageOf[U(s->russianName)] = s->stage;
        }
        const std::string chain = FamilyChain(first);
        for (const Species* s : members)
            EXPECT_EQ(FamilyChain(*s), chain) << s->numberText << " shows another chain than its family";
        if (DoesNotEvolve(chain)) {
            EXPECT_EQ(members.size(), 1u) << "a family that does not evolve has one member";
            continue;
        }
        EXPECT_TRUE(chainOwner.emplace(chain, family).second) << "the chain of family " << chainOwner[chain];

        // "A - way - B; B - way - C": every stage a member, one stage further than the one it comes from,
        // every branch written from a stage already named.
        std::set<std::string> named;
        const std::vector<std::string> branches = Split(chain, "; ");
        for (std::size_t b = 0; b < branches.size(); ++b) {
            const std::vector<std::string> tokens = Split(branches[b], " - ");
            ASSERT_TRUE(tokens.size() >= 3 && tokens.size() % 2 == 1) << chain;
            if (b == 0)
                EXPECT_EQ(tokens[0], U(first.russianName)) << chain;
            else
                EXPECT_TRUE(named.count(tokens[0])) << "branch from an unnamed stage: " << chain;
            named.insert(tokens[0]);
            for (std::size_t t = 1; t + 1 < tokens.size(); t += 2) {
                EXPECT_TRUE(std::regex_match(tokens[t], way)) << "way \"" << tokens[t] << "\" in " << chain;
                const std::string& from = tokens[t - 1];
                const std::string& to = tokens[t + 1];
                ASSERT_TRUE(stageOf.count(from) && stageOf.count(to))
                    << "a stage not of the family: " << chain;
                EXPECT_EQ(stageOf[to], stageOf[from] + 1) << from << " to " << to;
                named.insert(to);
            }
        }
        EXPECT_EQ(named.size(), members.size()) << "a member missing from " << chain;
    }
}

TEST(SpeciesContent, ListBox2ClickAsksItsList1014Times) {
    int queries = 0;
    class Ignore : public AssignmentTarget {
        void Assign(const FieldAssignment&) override {}
    } ignore;
    RowGuardedAssign(
        FirstGenerationCatalogue(),
        [&](int) {
            ++queries;
            return false;
        },
        ignore);
    EXPECT_EQ(queries, 1014);
    std::size_t assignments = 0;
    for (const CatalogueRecord& r : FirstGenerationCatalogue().records)
        assignments += r.fields.size();
    EXPECT_EQ(assignments, 1014u);
}

} // namespace
