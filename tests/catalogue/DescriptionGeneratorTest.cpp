// The description generator stops the build on every fault of its data, naming file, line and field;
// the first-version text may be empty from the given species on and nowhere else. Small files made here
// describe four species, the last two without a first-version text.
#include "GeneratedTable.h"
#include "RunTool.h"

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

const std::string kHeader = "# number\tfirst-version text\tsecond-version text\n";
const std::string kRows = "001\tA first one.\tA second one.\n"
                          "002\tA first two.\tA second two.\t \n"
                          "003\t\tA second three.\n"
                          "004\t\tA second four.\n";

class DescriptionGenerator : public ::testing::Test {
protected:
    ToolRun Generate(const std::string& content) {
        const QString data = dir_.filePath("d.tsv");
        std::ofstream(data.toStdString(), std::ios::binary) << content;
        return RunTool(VIM_DESCRIPTION_GENERATOR, {Output(), data, "3", "4"});
    }
    QString Output() const { return dir_.filePath("out.cpp"); }
    std::string OutputText() const { return ReadText(Output()); }

private:
    QTemporaryDir dir_;
};

TEST_F(DescriptionGenerator, EmptyFirstVersionTextsAndTheItemEndReachTheTable) {
    const ToolRun run = Generate(kHeader + kRows);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string table = Unpacked(OutputText());
    EXPECT_NE(table.find("{2, \"A first two.\", \"A second two.\", \" \"}"), std::string::npos) << table;
    EXPECT_NE(table.find("{3, {}, \"A second three.\", {}}"), std::string::npos) << table;
    EXPECT_NE(table.find("kRowCount = 4;"), std::string::npos);
}

TEST_F(DescriptionGenerator, EveryFaultOfTheDataStopsTheBuildWithItsPlace) {
    struct Case {
        const char* what;
        std::string content;
        std::string message;
    };
    const std::string r3 = "003\t\tA second three.\n";
    const std::string r4 = "004\t\tA second four.\n";
    const Case cases[] = {
        {"an empty first-version text before the given species", kHeader + "001\t\tA second one.\n",
         "d.tsv:2: error: field 2 (first-version text): empty"},
        {"a first-version text from the given species on",
         kHeader + kRows.substr(0, kRows.find("003")) + "003\tA first three.\tA second three.\n" + r4,
         "d.tsv:4: error: field 2 (first-version text): species 003 has no first-version text"},
        {"an empty second-version text", kHeader + "001\tA first one.\t\n",
         "d.tsv:2: error: field 3 (second-version text): empty"},
        {"an empty item end", kHeader + "001\tA first one.\tA second one.\t\n",
         "d.tsv:2: error: field 4 (item end): empty"},
        {"a missing field", kHeader + "001\tA first one.\n", "d.tsv:2: error: 2 fields, expected at least 3"},
        {"a tab inside a text", kHeader + "001\tA first\tone.\tA second\tone.\n",
         "d.tsv:2: error: 5 fields, expected at most 4"},
        {"a gap", kHeader + "001\tA first one.\tA second one.\n003\t\tA second three.\n",
         "d.tsv:3: error: field 1 (number): species 003 where 2 belongs"},
        {"a species past the count", kHeader + kRows + "005\t\tA second five.\n",
         "d.tsv:6: error: field 1 (number): species 005 is past the last species, 4"},
        {"a file that ends early", kHeader + kRows.substr(0, kRows.find("004")),
         "d.tsv:5: error: the file ends before species 4 (of 4)"},
        {"a character code page 1251 lacks", kHeader + "001\tA first \xE2\x9C\x93.\tA second one.\n",
         "d.tsv:2: error: field 2 (first-version text): character U+2713"},
        {"a carriage return", kHeader + "001\tA first one.\tA second one.\r\n",
         "d.tsv:2: error: carriage return"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolRun run = Generate(c.content);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(QFile::exists(Output())) << "a failed run left a table behind";
    }
}

} // namespace
