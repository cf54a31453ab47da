// The move and TM/HM texts keep one term for each thing and none of the words that read as a translation.
#include "Moves.h"
#include "TmHm.h"
#include "Vocabulary.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Text {
    std::string where;
    std::string text; // UTF-8
};

std::vector<Text> AllTexts() {
    std::vector<Text> texts;
    for (const Move& m : AllMoves())
        texts.push_back({std::string(m.name), U(m.description)});
    for (const auto* list : {&FirstTmHm(), &SecondTmHm()})
        for (const TmHm& t : *list)
            texts.push_back({std::string(t.number) + " " + std::string(t.move), U(t.description)});
    return texts;
}

TEST(MoveWording, TheUserCalqueIsKeptByAHandfulOfTextsAtMost) {
    std::string found;
    int texts = 0;
    for (const Text& t : AllTexts())
        if (t.text.find("ользовател") != std::string::npos) {
            ++texts;
            found += t.where + ": " + t.text + "\n";
        }
    EXPECT_LE(texts, 3) << found;
}

TEST(MoveWording, NoTextUsesAWrongWordOrASecondTermForAStat) {
    const struct {
        const char* word;
        const char* instead;
    } banned[] = {
        {"уклончив", "уклонение"},
        {"держим", "предмет, который он держит"},
        {"наверняка", "обязательно"},
        {"физических атак", "сила атаки"},
        {"специальная атака", "сила специальной атаки (a move: специальные атаки)"},
        {"специальную атаку", "силу специальной атаки"},
        {"силы на исходе", "здоровье на исходе"},
        {"теряет силы", "теряет здоровье"},
        {"последние силы", "остаток здоровья"},
        {"жизненные силы", "здоровье"},
        {"коробок", "коробочка"},
    };
    for (const Text& t : AllTexts())
        for (const auto& b : banned)
            EXPECT_EQ(t.text.find(b.word), std::string::npos)
                << t.where << ": \"" << b.word << "\", write " << b.instead << "\n"
                << t.text;
}

// "сила атаки" whole: not "сила атак", "силу атаками" or the special stat without its "сила".
TEST(MoveWording, TheAttackStatsAreCalledSilaAtakiAndSilaSpecialnoyAtaki) {
    const std::string ending = "и";
    for (const Text& t : AllTexts()) {
        for (const char* stat : {"сила атак", "силу атак", "силы атак", "Сила атак"})
            for (std::size_t at = t.text.find(stat); at != std::string::npos;
                 at = t.text.find(stat, at + 1)) {
                const std::size_t after = at + std::string(stat).size();
                const bool whole = t.text.compare(after, ending.size(), ending) == 0 &&
                                   (after + ending.size() == t.text.size() ||
                                    static_cast<unsigned char>(t.text[after + ending.size()]) < 0x80);
                EXPECT_TRUE(whole) << t.where << ": " << t.text.substr(at, 40);
            }
        const std::string special = "специальной атаки";
        for (std::size_t at = t.text.find(special); at != std::string::npos;
             at = t.text.find(special, at + 1)) {
            const std::string before = t.text.substr(0, at);
            bool named = false;
            for (const std::string word : {"ила ", "илу ", "илы "}) // "сила", "Сила" and their cases
                named = named || (before.size() >= word.size() &&
                                  before.compare(before.size() - word.size(), word.size(), word) == 0);
            EXPECT_TRUE(named) << t.where << ": the stat is \"сила специальной атаки\"\n" << t.text;
        }
    }
}

// A stat change is "повышается/снижается на ступень", two steps "резко ... на две ступени"; no other verb
// for a step.
TEST(MoveWording, StatStepsRiseAndFallInOneVerbPairAndTwoStepsAreSharp) {
    const char* const otherVerbs[] = {" растёт", " растут", " возрастает",   " возрастают",
                                      " падает", " падают", "теряет ступень"};
    for (const Text& t : AllTexts())
        for (std::size_t start = 0; start < t.text.size();) {
            std::size_t end = t.text.find(". ", start);
            if (end == std::string::npos)
                end = t.text.size();
            const std::string sentence = t.text.substr(start, end - start);
            start = end + 1;
            if (sentence.find("ступен") == std::string::npos)
                continue;
            if (sentence.find("две ступени") != std::string::npos) {
                EXPECT_NE(sentence.find("езко"), std::string::npos)
                    << t.where << ": two steps without \"резко\"\n"
                    << sentence;
            }
            for (const char* verb : otherVerbs)
                EXPECT_EQ(sentence.find(verb), std::string::npos)
                    << t.where << ": \"" << verb << "\", write повышается/снижается\n"
                    << sentence;
        }
}

} // namespace
