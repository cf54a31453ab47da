// Second-generation species in the species window: selecting a row reads its JPEG file, and the paint
// that follows decodes and shows it; a file that fails at that paint is reported once, after it.
#include "JpegImage.h"
#include "Species.h"

#include "jpeg/JpegFixtures.h"
#include "support/ProgramFixture.h"
#include "support/ScratchFolder.h"

using namespace jpegfx;

namespace {

class JpegSpeciesWindow : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Form4->Show();
        Form4->OutlookBtn6Click(nullptr); // the second-generation list
        processEvents();
    }
    // A click on a row of the second-generation list, and the repaint it leads to.
    static void clickRow(int row) { ProgramFixture::clickRow(*Form4->ListBox1, row); }
    static Rgb32 boxPixel(int x, int y) {
        const TRect box = Form4->Image1->BoundsRect();
        return pixel(*Form4, box.Left + x, box.Top + y);
    }
    static TJPEGImage* shown() { return dynamic_cast<TJPEGImage*>(Form4->Image1->Picture().Graphic()); }

private:
    ScratchFolder folder_; // made before the program starts
};

TEST_F(JpegSpeciesWindow, TheSecondRowShowsImages153) {
    const auto bytes = Encode(Enc(121, 121, 3));
    ScratchFolder::Put("153.jpg", bytes);
    clickRow(1);
    ASSERT_TRUE(reports.empty()) << reports.front();
    ASSERT_NE(shown(), nullptr);
    EXPECT_NE(shown()->DecodedBitmap(), nullptr) << "decoded by the repaint after the click";
    const Reference ref = Decode(bytes);
    EXPECT_EQ(boxPixel(0, 0), 0xFF000000u | RefRgb(ref, 0, 0));
    EXPECT_EQ(boxPixel(120, 120), 0xFF000000u | RefRgb(ref, 120, 120));
}

TEST_F(JpegSpeciesWindow, AnEmptyFileIsReportedOnceAtThePaintAndAgainAfterTheNextSelection) {
    ScratchFolder::Put("152.jpg", {});
    clickRow(0);
    EXPECT_EQ(reports, std::vector<AnsiString>{"JPEG error #42."});
    Form4->Image1->Invalidate();
    processEvents();
    EXPECT_EQ(reports.size(), 1u);
    clickRow(0);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(Form4->Edit1->Text(), AllSpecies().at(151).englishName)
        << "the fields after the picture are filled";
}

} // namespace
