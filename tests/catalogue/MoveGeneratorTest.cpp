// The move generator stops the build on every fault of the move and TM/HM data, naming file, line and
// field, and refuses a TM/HM that teaches no move of the list. Each case is a small data file made here.
#include "GeneratedTable.h"
#include "RunTool.h"

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

const std::string kMoveHeader = "# name\tdescription\ttype\tPP\tpower\taccuracy\n";
const std::string kTmHmHeader = "# number\tmove name\tdescription\ttype\tPP\tpower\taccuracy\n";
const std::string kText = "Бьёт лапой наотмашь."; // 20 characters
const std::string kTmHmText = "Учит бить лапой наотмашь и сразу.";

std::string Move(const std::string& name, const std::string& description = kText,
                 const std::string& tail = "Обычный \t35\t40\t100") {
    return name + "\t" + description + "\t" + tail + "\n";
}
std::string TmHm(const std::string& number, const std::string& move = "Paw Swipe",
                 const std::string& description = kTmHmText,
                 const std::string& tail = "Обычный\t35\t---\t95") {
    return number + "\t" + move + "\t" + description + "\t" + tail + "\n";
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

class MoveGenerator : public ::testing::Test {
protected:
    // Runs the generator on the three files; a file left empty here holds only its header.
    ToolRun Generate(const std::string& moves, const std::string& first = kTmHmHeader,
                     const std::string& second = kTmHmHeader) {
        return RunTool(VIM_MOVES_GENERATOR, {Output(), Write("moves.tsv", moves), Write("first.tsv", first),
                                             Write("second.tsv", second)});
    }
    QString Output() const { return dir_.filePath("out.cpp"); }
    std::string OutputText() const {
        std::ifstream in(Output().toStdString(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    QString Write(const std::string& name, const std::string& content) {
        const QString path = dir_.filePath(QString::fromStdString(name));
        std::ofstream(path.toStdString(), std::ios::binary) << content;
        return path;
    }
    QTemporaryDir dir_;
};

const std::string kMoves = kMoveHeader + Move("Paw Swipe") + Move("Tail-Lash", "=Paw Swipe");

TEST_F(MoveGenerator, EveryFaultOfTheDataStopsTheBuildWithItsPlace) {
    struct Bad {
        const char* what;
        std::string moves, first;
        std::string message;
    };
    const Bad cases[] = {
        {"a character code page 1251 lacks",
         kMoveHeader + Move("Paw Swipe", "Бьёт лапой \xE2\x9C\x93 наотмашь."), kTmHmHeader,
         "moves.tsv:2: error: field 2 (description): character U+2713"},
        {"a tab inside a value", kMoveHeader + Move("Paw Swipe", "Бьёт\tлапой наотмашь."), kTmHmHeader,
         "moves.tsv:2: error: 7 fields, expected 6"},
        {"a line break inside a value", kMoveHeader + Move("Paw Swipe", "Бьёт\nлапой наотмашь."), kTmHmHeader,
         "moves.tsv:2: error: 2 fields, expected 6"},
        {"a name too long", kMoveHeader + Move("Paw Swipe Now"), kTmHmHeader,
         "moves.tsv:2: error: field 1 (name): 13 characters, expected 1 to 12"},
        {"a name with a digit", kMoveHeader + Move("Paw Swipe2"), kTmHmHeader,
         "moves.tsv:2: error: field 1 (name): \"Paw Swipe2\" is not Latin letters"},
        {"a name with a double blank", kMoveHeader + Move("Paw  Swipe"), kTmHmHeader,
         "moves.tsv:2: error: field 1 (name)"},
        {"a name ending in a blank", kMoveHeader + Move("Paw Swipe "), kTmHmHeader,
         "moves.tsv:2: error: field 1 (name)"},
        {"a repeated name", kMoveHeader + Move("Paw Swipe") + Move("Paw Swipe"), kTmHmHeader,
         "moves.tsv:3: error: field 1 (name): \"Paw Swipe\" is already a move"},
        {"a description too short", kMoveHeader + Move("Paw Swipe", "Бьёт лапой."), kTmHmHeader,
         "moves.tsv:2: error: field 2 (description): 11 characters, expected 14 to 244"},
        {"a description too long", kMoveHeader + Move("Paw Swipe", Repeat("ж", 245)), kTmHmHeader,
         "moves.tsv:2: error: field 2 (description): 245 characters, expected 14 to 244"},
        {"a reference to a later move", kMoveHeader + Move("Paw Swipe", "=Tail-Lash") + Move("Tail-Lash"),
         kTmHmHeader, "moves.tsv:2: error: field 2 (description): \"=Tail-Lash\" names no earlier move"},
        {"a leading zero", kMoveHeader + Move("Paw Swipe", kText, "Обычный\t035\t40\t100"), kTmHmHeader,
         "moves.tsv:2: error: field 4 (PP): \"035\" is not a plain number"},
        {"a percent sign", kMoveHeader + Move("Paw Swipe", kText, "Обычный\t35\t40\t100%"), kTmHmHeader,
         "moves.tsv:2: error: field 6 (accuracy)"},
        {"no power where power cannot be absent",
         kMoveHeader + Move("Paw Swipe", kText, "Обычный\t---\t40\t100"), kTmHmHeader,
         "moves.tsv:2: error: field 4 (PP)"},
        {"an empty type", kMoveHeader + Move("Paw Swipe", kText, "\t35\t40\t100"), kTmHmHeader,
         "moves.tsv:2: error: field 3 (type): empty"},
        {"a carriage return", kMoveHeader + "Paw Swipe\t" + kText + "\tОбычный\t35\t40\t100\r\n", kTmHmHeader,
         "moves.tsv:2: error: carriage return"},
        {"a TM out of order", kMoves, kTmHmHeader + TmHm("TM02"),
         "first.tsv:2: error: field 1 (number): \"TM02\" where TM01 belongs"},
        {"a TM of no listed move", kMoves, kTmHmHeader + TmHm("TM01", "Paw Swipes"),
         "first.tsv:2: error: field 2 (move name): \"Paw Swipes\" is no move of"},
        {"a move taught twice in a list", kMoves, kTmHmHeader + TmHm("TM01") + TmHm("TM02"),
         "first.tsv:3: error: field 2 (move name): \"Paw Swipe\" is taught twice"},
        {"a TM description too short", kMoves, kTmHmHeader + TmHm("TM01", "Paw Swipe", "Учит бить лапой."),
         "first.tsv:2: error: field 3 (description): 16 characters, expected 20 to 209"},
        {"a TM description as a reference", kMoves, kTmHmHeader + TmHm("TM01", "Paw Swipe", "=Paw Swipe"),
         "first.tsv:2: error: field 3 (description): a TM/HM carries its own description"},
        {"a TM of six fields", kMoves, kTmHmHeader + "TM01\tPaw Swipe\t" + kTmHmText + "\tОбычный\t35\t---\n",
         "first.tsv:2: error: 6 fields, expected 7"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolRun run = Generate(c.moves, c.first);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(QFile::exists(Output())) << "a failed run left a table behind";
    }
}

TEST_F(MoveGenerator, SharedTextsAreStoredOnceAndBlanksComeThrough) {
    const ToolRun run =
        Generate(kMoves + Move("Lash", "=Tail-Lash", "Боевой\t5\t---\t1"),
                 kTmHmHeader + TmHm("TM01") + TmHm("TM02", "Lash"), kTmHmHeader + TmHm("TM01", "Lash"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string table = Unpacked(OutputText());
    EXPECT_NE(table.find("kTextCount = 1;"), std::string::npos) << table;
    EXPECT_NE(table.find("kMoveCount = 3;"), std::string::npos);
    EXPECT_NE(table.find("{\"Tail-Lash\", 0, "), std::string::npos);
    EXPECT_NE(table.find("{\"Lash\", 0, "), std::string::npos);
    EXPECT_NE(table.find("\316\341\373\367\355\373\351 \""), std::string::npos) << "\"Обычный \" kept";
    EXPECT_NE(table.find("kFirstTmHmCount = 2;"), std::string::npos);
    EXPECT_NE(table.find("kSecondTmHmCount = 1;"), std::string::npos);
}

// After TM50 the HMs follow, numbered from HM01.
TEST_F(MoveGenerator, HmRowsFollowTm50) {
    std::string moves = kMoveHeader, list = kTmHmHeader;
    char number[8];
    for (int i = 0; i < 52; ++i) {
        const std::string name =
            std::string("Mv ") + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26);
        moves += Move(name);
        if (i < 51) {
            std::snprintf(number, sizeof number, i < 50 ? "TM%02d" : "HM%02d", i < 50 ? i + 1 : i - 49);
            list += TmHm(number, name);
        }
    }
    EXPECT_EQ(Generate(moves, list).exitCode, 0);
    const ToolRun bad = Generate(moves, list + TmHm("TM51", "Mv bz"));
    EXPECT_NE(bad.err.find("first.tsv:53: error: field 1 (number): \"TM51\" where HM02 belongs"),
              std::string::npos)
        << bad.err;
}

} // namespace
