// The species generator stops the build on every fault of the data, naming file, line and field, and
// passes every blank through untouched. Each case is a small data file made here.
#include "GeneratedTable.h"
#include "RunTool.h"

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

const std::string kHeader =
    "# number\tRussian name\tEnglish name\theight and weight\ttype\tchain\tfamily\tstage"
    "\tdescription form\tdescription\n";

// One valid row; the cases change one field of it.
std::string Row(const std::string& number, const std::string& english = "Vollik",
                const std::string& tail = "text\tЖивёт в норах у реки.") {
    return number + "\tВоля\t" + english + "\t0,4 м\\3,1 кг\tОбычный\tНет\t" +
           std::to_string(std::stoi(number)) + "\t1\t" + tail + "\n";
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

class SpeciesGenerator : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& content) {
        const std::string path = dir_.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // Runs the generator on the files with their first numbers, "1 a.tsv 3 b.tsv" style.
    ToolRun Generate(const QStringList& numbersAndFiles) {
        QStringList arguments{Output()};
        for (int i = 0; i < numbersAndFiles.size(); ++i)
            arguments << (i % 2 ? dir_.filePath(numbersAndFiles[i]) : numbersAndFiles[i]);
        return RunTool(VIM_SPECIES_GENERATOR, arguments);
    }
    QString Output() const { return dir_.filePath("out.cpp"); }
    std::string OutputText() const { return ReadText(Output()); }

private:
    QTemporaryDir dir_;
};

struct BadData {
    const char* what;
    std::string content;
    std::string message; // what stderr must hold
};

TEST_F(SpeciesGenerator, EveryFaultOfTheDataStopsTheBuildWithItsPlace) {
    const BadData cases[] = {
        {"a character code page 1251 lacks", kHeader + Row("001") + Row("002", "Vo\xE2\x9C\x93lik"),
         "a.tsv:3: error: field 3 (English name): character U+2713 \"\xE2\x9C\x93\" at byte 3 is not in code "
         "page "
         "1251"},
        {"malformed UTF-8", kHeader + Row("001", "Vo\xD0lik"),
         "a.tsv:2: error: field 3 (English name): malformed UTF-8 at byte 3"},
        {"an over-long tab", kHeader + Row("001", "Vo\xC0\x89lik"),
         "a.tsv:2: error: field 3 (English name): malformed UTF-8 at byte 3"},
        {"a tab inside a text", kHeader + Row("001", "Vollik", "text\tЖивёт в норах\tу реки."),
         "a.tsv:2: error: 11 fields, the form \"text\" takes exactly 10"},
        {"a tab inside the last line", kHeader + Row("001", "Vollik", "lines\tа\tб\tв\tг"),
         "a.tsv:2: error: 13 fields, expected at most 12"},
        {"a line break inside a value", kHeader + Row("001", "Vollik", "text\tЖивёт в норах\nу реки."),
         "a.tsv:3: error: 1 fields, expected at least 10"},
        {"a carriage return",
         kHeader + "001\tВоля\tVollik\t0,4 м\\3,1 кг\tОбычный\tНет\t1\t1\ttext\tЖивёт.\r\n",
         "a.tsv:2: error: carriage return"},
        {"a missing description", kHeader + Row("001", "Vollik", "text"), "a.tsv:2: error: 9 fields"},
        {"an empty field", kHeader + Row("001", ""), "a.tsv:2: error: field 3 (English name): empty"},
        {"an unknown form", kHeader + Row("001", "Vollik", "line\tЖивёт."),
         "a.tsv:2: error: field 9 (description form): \"line\""},
        {"a text of 244 characters", kHeader + Row("001", "Vollik", "text\t" + Repeat("ж", 244)),
         "a.tsv:2: error: field 10 (description or line 1): 244 characters, at most 243 for a text"},
        {"a line of 246 characters", kHeader + Row("001", "Vollik", "lines\tа\t" + Repeat("ж", 246)),
         "a.tsv:2: error: field 11 (line 2): 246 characters, at most 245 for a line"},
        {"a line cut inside a sentence", kHeader + Row("001", "Vollik", "lines\tЖивёт в норах\tу реки."),
         "a.tsv:2: error: field 10 (description or line 1): does not end a sentence"},
        {"a last line cut inside a sentence", kHeader + Row("001", "Vollik", "lines\tЖивёт.\tУ реки,"),
         "a.tsv:2: error: field 11 (line 2): does not end a sentence"},
        {"a blank after the full stop", kHeader + Row("001", "Vollik", "lines\tЖивёт в норах у реки. "),
         "a.tsv:2: error: field 10 (description or line 1): does not end a sentence"},
        {"a number out of order", kHeader + Row("001") + Row("003"),
         "a.tsv:3: error: field 1 (number): species 003 where 2 belongs"},
        {"a repeated number", kHeader + Row("001") + Row("001"),
         "a.tsv:3: error: field 1 (number): species 001 where 2 belongs"},
        {"a file not starting at its first number", kHeader + Row("002"),
         "a.tsv:2: error: field 1 (number): species 002 where 1 belongs"},
        {"a number of two digits", kHeader + "01" + Row("001").substr(3),
         "a.tsv:2: error: field 1 (number): \"01\""},
        {"a bad stage", kHeader + "001\tВоля\tVollik\t0,4 м\\3,1 кг\tОбычный\tНет\t1\tI\ttext\tЖивёт.\n",
         "a.tsv:2: error: field 8 (stage)"},
        {"a header not on the first line", Row("001") + kHeader, "a.tsv:2: error: field 1 (number)"},
        {"an empty line", kHeader + Row("001") + "\n", "a.tsv:3: error: empty line"},
        {"no final line break", kHeader + Row("001").substr(0, Row("001").size() - 1),
         "a.tsv:2: error: the last line has no line break"},
    };
    for (const BadData& c : cases) {
        SCOPED_TRACE(c.what);
        Write("a.tsv", c.content);
        const ToolRun run = Generate({"1", "a.tsv"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(QFile::exists(Output())) << "a failed run left a table behind";
    }
}

TEST_F(SpeciesGenerator, DescriptionLimitsCountCharactersNotBytes) {
    Write("a.tsv",
          kHeader + Row("001", "Vollik", "text\t" + Repeat("ж", 243)) +
              Row("002", "Vollik", "lines\t" + Repeat("ж", 244) + ".\t" + Repeat("ё", 244) + "…\tЖ!"));
    const ToolRun run = Generate({"1", "a.tsv"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(OutputText().find("kRowCount = 2;"), std::string::npos);
}

TEST_F(SpeciesGenerator, FilesFollowOneAnotherAndMayStillBeShort) {
    Write("first.tsv", kHeader + Row("001") + Row("002"));
    Write("second.tsv", kHeader + Row("005"));
    Write("empty.tsv", kHeader);
    Write("long.tsv", kHeader + Row("001") + Row("002") + Row("003") + Row("004") + Row("005"));
    struct Case {
        QStringList arguments;
        int exitCode;
        std::string text; // in the output on success, in stderr on failure
    };
    const Case cases[] = {
        {{"1", "first.tsv", "5", "second.tsv"}, 0, "kRowCount = 3;"},
        {{"1", "empty.tsv", "5", "second.tsv"}, 0, "kRowCount = 1;"},
        {{"1", "empty.tsv", "5", "empty.tsv"}, 0, "kRowCount = 0;"},
        {{"1", "long.tsv", "5", "second.tsv"},
         1,
         "long.tsv:6: error: field 1 (number): species 005 belongs to the next file, which begins at 5"},
        {{"1", "first.tsv", "4", "second.tsv"},
         1,
         "second.tsv:2: error: field 1 (number): species 005 where 4"},
        {{"1", "missing.tsv"}, 1, "missing.tsv: error: cannot open the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ToolRun run = Generate(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE((c.exitCode ? run.err : OutputText()).find(c.text), std::string::npos) << run.err;
    }
}

// Each line ends a sentence, whichever closing mark it takes; a text may end as it likes.
TEST_F(SpeciesGenerator, LinesEndAtTheEndOfASentence) {
    Write("a.tsv", kHeader + Row("001", "Vollik", "lines\tЖивёт.\tКто там?\tУходи!") +
                       Row("002", "Vollik", "lines\tГоворят: «Ушёл…»\tВ норе (у реки.)") +
                       Row("003", "Vollik", "text\tЖивёт в норах у реки"));
    const ToolRun run = Generate({"1", "a.tsv"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(OutputText().find("kRowCount = 3;"), std::string::npos);
}

TEST_F(SpeciesGenerator, BlanksReachTheTableByteForByte) {
    // Latin values come out of the generator as they stand, so their blanks can be read off the table.
    Write("a.tsv",
          kHeader + "001\tВоля\t Vollik  \t0,4 м\\ 3,1 кг \tОбычный\t Нет \t1\t1\ttext\t  Живёт.  \n");
    const ToolRun run = Generate({"1", "a.tsv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string table = Unpacked(OutputText());
    EXPECT_NE(table.find("\" Vollik  \""), std::string::npos) << table;
    EXPECT_NE(table.find("\\ 3,1 \352\343 \""), std::string::npos) << table; // "\ 3,1 кг "
    EXPECT_NE(table.find("\" \315\345\362 \""), std::string::npos) << table; // " Нет "
    EXPECT_NE(table.find("\"  \306"), std::string::npos) << table;           // "  Ж"
    EXPECT_NE(table.find(".  \""), std::string::npos) << table;
}

} // namespace
