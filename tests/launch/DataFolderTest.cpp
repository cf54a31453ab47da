// The choice of working directory at start-up: the current folder if it holds Images, else the data
// folder beside the program's bin folder, else a warning naming the folder looked in.
#include "DataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("vimarel-data-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "prefix/bin");
        fs::create_directories(root / "empty");
        fs::create_directories(root / "checkout/Images");
    }
    void TearDown() override { fs::remove_all(root); }
    void installPictures() { fs::create_directories(root / "prefix/share/vimarel/Images"); }
    fs::path program() const { return root / "prefix/bin/vimarel"; }
    fs::path root;
};

TEST_F(DataFolderTest, CurrentFolderWithImagesIsKept) {
    installPictures();
    const DataFolderChoice c = ChooseDataFolder(root / "checkout", program(), "../share/vimarel");
    EXPECT_FALSE(c.changeTo);
    EXPECT_EQ(c.warning, "");
}

TEST_F(DataFolderTest, InstalledDataFolderFromAnyPrefix) {
    installPictures();
    const DataFolderChoice c = ChooseDataFolder(root / "empty", program(), "../share/vimarel");
    ASSERT_TRUE(c.changeTo);
    EXPECT_EQ(*c.changeTo, fs::canonical(root / "prefix/share/vimarel"));
    EXPECT_EQ(c.warning, "");
}

TEST_F(DataFolderTest, NoPicturesAnywhereWarnsNamingTheFolder) {
    for (const fs::path& prog : {program(), fs::path()}) {
        const DataFolderChoice c = ChooseDataFolder(root / "empty", prog, "../share/vimarel");
        EXPECT_FALSE(c.changeTo);
        EXPECT_NE(c.warning.find((root / "empty").string()), std::string::npos) << c.warning;
        EXPECT_EQ(c.warning.find('\n'), std::string::npos);
    }
}

TEST(ProgramFile, IsThisTestBinary) {
    EXPECT_EQ(ProgramFile().filename(), "test_launch");
}

} // namespace
