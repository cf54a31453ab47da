#include "Species.h"
#include "support/Pictures.h"
#include "support/ProgramFixture.h"
#include "support/ScratchFolder.h"

#include <QApplication>
#include <QLineEdit>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The whole program in a scratch working directory whose Images folder holds small pictures of
// chosen species, each of a size of its own so the test can tell which one is shown.
class SpeciesWindow : public ProgramFixture {
protected:
    void SetUp() override {
        folder_.emplace();
        ProgramFixture::SetUp();
        Form4->Show();
        processEvents();
    }
    void TearDown() override {
        ProgramFixture::TearDown();
        folder_.reset();
    }

    // Images/NNN.bmp, number + 10 pixels wide.
    static void putPicture(int number) {
        char name[16];
        std::snprintf(name, sizeof name, "%03d.bmp", number);
        ScratchFolder::Put(name, BitmapFile(number + 10, 5, [](int, int) { return 0x00336699u; }));
    }

    // The six fields as the user sees them.
    static std::vector<AnsiString> fields() {
        return {Edit(1),
                Edit(2),
                Edit(3),
                Edit(4),
                Form4->RichEdit1->Text(),
                std::to_string(Form4->Image1->Picture().Width())};
    }
    static AnsiString Edit(int i) {
        TEdit* edits[] = {Form4->Edit1.get(), Form4->Edit2.get(), Form4->Edit3.get(), Form4->Edit4.get()};
        return edits[i - 1]->Text();
    }
    // What species n's record puts into the fields, with a picture of the given width.
    static std::vector<AnsiString> expectedFields(int n, int pictureWidth) {
        const Species& s = AllSpecies().at(static_cast<std::size_t>(n - 1));
        AnsiString description;
        if (s.descriptionForm == DescriptionForm::Text)
            description = s.description.at(0);
        else
            for (const std::string_view line : s.description)
                description += AnsiString(line) + "\r\n";
        return {AnsiString(s.englishName),
                AnsiString(s.heightWeight),
                AnsiString(s.type),
                AnsiString(s.chain),
                description,
                std::to_string(pictureWidth)};
    }

    // Replaces the picture loading with a log of the names asked for.
    std::vector<AnsiString>& logLoads() {
        Form4->LoadPicture = [this](const AnsiString& name) { loads_.push_back(name); };
        return loads_;
    }

private:
    std::optional<ScratchFolder> folder_; // made before the program starts, gone after it ends
    std::vector<AnsiString> loads_;
};

TEST_F(SpeciesWindow, StartsWithNothingSelectedEmptyFieldsTheInitialPictureAndFocusOnTheFirstList) {
    ASSERT_EQ(Form4->ListBox2->Count(), 151);
    ASSERT_EQ(Form4->ListBox1->Count(), 100);
    EXPECT_EQ(Form4->ListBox2->ItemIndex(), -1);
    EXPECT_EQ(Form4->ListBox1->ItemIndex(), -1);
    EXPECT_EQ(Form4->ActiveControl(), Form4->ListBox2.get());
    // The covered second-generation list is hidden, so Tab never lands on a list nobody sees.
    EXPECT_TRUE(Form4->ListBox2->Visible());
    EXPECT_FALSE(Form4->ListBox1->Visible());
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), Form4->ListBox1->Widget());
    }
    Form4->SetActiveControl(Form4->ListBox2.get());
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Edit(i), "");
    EXPECT_EQ(Form4->RichEdit1->Text(), "");
    EXPECT_EQ(Form4->Image1->Picture().Width(), 121);
    EXPECT_EQ(Form4->Image1->Picture().Height(), 120);
    for (int i = 0; i < 251; ++i) {
        const Species& s = AllSpecies()[static_cast<std::size_t>(i)];
        TListBox& list = i < 151 ? *Form4->ListBox2 : *Form4->ListBox1;
        EXPECT_EQ(list.Items().at(static_cast<std::size_t>(i < 151 ? i : i - 151)),
                  s.numberText + " - " + AnsiString(s.russianName));
    }
}

TEST_F(SpeciesWindow, ClickingARowFillsAllSixFieldsAndAnotherRowReplacesThem) {
    putPicture(1);
    putPicture(2);
    clickRow(*Form4->ListBox2, 0);
    EXPECT_EQ(fields(), expectedFields(1, 11));
    // 001 describes itself in lines, 002 in one text that replaces them all.
    clickRow(*Form4->ListBox2, 1);
    EXPECT_EQ(fields(), expectedFields(2, 12));
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(SpeciesWindow, AMissingPictureIsReportedAndEveryFieldKeepsThePreviousSpecies) {
    putPicture(1);
    clickRow(*Form4->ListBox2, 0);
    const auto before = fields();
    clickRow(*Form4->ListBox2, 1);
    EXPECT_EQ(reports, std::vector<AnsiString>{"Cannot open file Images\\002.bmp."});
    EXPECT_EQ(captions, std::vector<AnsiString>{"Ostrel's Vimarel"});
    EXPECT_EQ(fields(), before);
    EXPECT_EQ(Form4->ListBox2->ItemIndex(), 1);
}

TEST_F(SpeciesWindow, SecondGenerationRowsLoadTheirJpegByName) {
    clickRow(*Form4->ListBox1, 0);
    EXPECT_EQ(reports, std::vector<AnsiString>{"Cannot open file Images\\152.jpg."});
    EXPECT_EQ(Edit(1), "");
}

// The committed pictures of both generations, loaded and drawn as the user sees them.
TEST_F(SpeciesWindow, TheShippedPicturesShowForRowsOfBothLists) {
    fs::current_path(VIM_SOURCE_ROOT);
    clickRow(*Form4->ListBox2, 0);
    EXPECT_EQ(fields(), expectedFields(1, 121));
    Form4->OutlookBtn6Click(nullptr);
    clickRow(*Form4->ListBox1, 0);
    Form4->PaintControls({0, 0, 536, 370}); // the JPEG decodes on its first drawing
    processEvents();
    EXPECT_EQ(fields(), expectedFields(152, 121));
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(SpeciesWindow, EachKeyStepFillsTheFieldsOnce) {
    auto& loads = logLoads();
    Form4->ListBox2->SetFocus();
    key(*Form4->ListBox2, Qt::Key_Down);
    key(*Form4->ListBox2, Qt::Key_Down);
    key(*Form4->ListBox2, Qt::Key_End);
    key(*Form4->ListBox2, Qt::Key_Home);
    key(*Form4->ListBox2, Qt::Key_PageDown);
    // The list shows 22 whole rows of 13 pixels; a page down from the first selects the last of them,
    // so that the row it left stays in view.
    const int page = Form4->ListBox2->ItemIndex();
    EXPECT_EQ(page, 21);
    char pageName[32];
    std::snprintf(pageName, sizeof pageName, "Images\\%03d.bmp", page + 1);
    EXPECT_EQ(loads, (std::vector<AnsiString>{"Images\\001.bmp", "Images\\002.bmp", "Images\\151.bmp",
                                              "Images\\001.bmp", pageName}));
    EXPECT_EQ(fields(), expectedFields(page + 1, 121)) << "the initial picture stays with the stand-in";
}

TEST_F(SpeciesWindow, TogglesSwapTheListsAndKeepSelectionsAndFields) {
    auto& loads = logLoads();
    clickRow(*Form4->ListBox2, 2);
    const auto first = fields();

    Form4->OutlookBtn6Click(nullptr);
    EXPECT_FALSE(Form4->ListBox2->Visible());
    EXPECT_TRUE(Form4->ListBox1->Visible());
    EXPECT_EQ(Form4->ActiveControl(), Form4->ListBox1.get());
    EXPECT_EQ(fields(), first);

    clickRow(*Form4->ListBox1, 4);
    EXPECT_EQ(fields(), expectedFields(156, 121));
    Form4->OutlookBtn5Click(nullptr);
    EXPECT_TRUE(Form4->ListBox2->Visible());
    EXPECT_FALSE(Form4->ListBox1->Visible());
    EXPECT_EQ(Form4->ActiveControl(), Form4->ListBox2.get());
    EXPECT_EQ(Form4->ListBox2->ItemIndex(), 2);
    EXPECT_EQ(Form4->ListBox1->ItemIndex(), 4);
    EXPECT_EQ(fields(), expectedFields(156, 121));

    // Toggling to the list already shown only moves the focus.
    Form4->SetActiveControl(Form4->Edit1.get());
    Form4->OutlookBtn5Click(nullptr);
    EXPECT_TRUE(Form4->ListBox2->Visible());
    EXPECT_FALSE(Form4->ListBox1->Visible());
    EXPECT_EQ(Form4->ActiveControl(), Form4->ListBox2.get());
    EXPECT_EQ(fields(), expectedFields(156, 121));
    EXPECT_EQ(loads.size(), 2u);
}

TEST_F(SpeciesWindow, ARepeatedClickRebuildsALineDescriptionAndLeavesTheEditsAlone) {
    auto& loads = logLoads();
    clickRow(*Form4->ListBox2, 0);
    const auto shown = fields();
    Form4->RichEdit1->SetText("scribbled");
    QLineEdit* edit = Form4->Edit1->Line();
    edit->selectAll();
    clickRow(*Form4->ListBox2, 0);
    EXPECT_EQ(loads.size(), 2u);
    EXPECT_EQ(fields(), shown);
    EXPECT_TRUE(edit->hasSelectedText()) << "an edit that already shows the text is not rewritten";
}

TEST_F(SpeciesWindow, WithNoRowSelectedTheHandlersChangeNothing) {
    auto& loads = logLoads();
    Form4->ListBox2Click(nullptr);
    Form4->ListBox1Click(nullptr);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(Edit(1), "");
}

TEST_F(SpeciesWindow, EveryListRowFitsBesideTheScrollBar) {
    for (TListBox* list : {Form4->ListBox2.get(), Form4->ListBox1.get()})
        for (int i = 0; i < list->Count(); ++i)
            EXPECT_LE(list->TextWidth(i), list->TextRoom()) << list->Name << " row " << i;
}

// What the user sees: the window as painted with its child windows, probed for the text colours. A
// caption or field drawn in the background colour (or not at all) leaves none of its text's colour.
TEST_F(SpeciesWindow, LabelsAndFilledFieldsShowTheirTextInTheirTextColour) {
    putPicture(1);
    clickRow(*Form4->ListBox2, 0);
    ASSERT_FALSE(Edit(1).empty());
    const QImage shown = Form4->Window()->grab().toImage();
    const auto inkIn = [&](const TControl& c, TColor colour) {
        const QRgb ink = ColorToRGB(colour);
        int count = 0;
        for (int y = c.Top(); y < c.Top() + c.Height(); ++y)
            for (int x = c.Left(); x < c.Left() + c.Width(); ++x)
                count += (shown.pixel(x, y) | 0xFF000000u) == ink;
        return count;
    };
    for (TLabel* label : {Form4->Label1.get(), Form4->Label2.get(), Form4->Label3.get(), Form4->Label4.get(),
                          Form4->Label5.get()}) {
        ASSERT_NE(ColorToRGB(label->Font().Color), ColorToRGB(Form4->Color)) << label->Name;
        EXPECT_GT(inkIn(*label, label->Font().Color), 10) << label->Name;
    }
    for (TWinControl* field :
         std::initializer_list<TWinControl*>{Form4->Edit1.get(), Form4->Edit2.get(), Form4->Edit3.get(),
                                             Form4->Edit4.get(), Form4->ListBox2.get()}) {
        ASSERT_NE(ColorToRGB(field->Font().Color), ColorToRGB(field->Color())) << field->Name;
        EXPECT_GT(inkIn(*field, field->Font().Color), 10) << field->Name;
    }
}

TEST_F(SpeciesWindow, LabelsComeOutCloseToTheirLaidOutSizes) {
    struct Size {
        TLabel* label;
        int width;
    };
    const Size sizes[] = {{Form4->Label1.get(), 106},
                          {Form4->Label3.get(), 62},
                          {Form4->Label4.get(), 25},
                          {Form4->Label2.get(), 68},
                          {Form4->Label5.get(), 65}};
    for (const Size& s : sizes) {
        EXPECT_NEAR(s.label->Width(), s.width, 5) << s.label->Name;
        EXPECT_NEAR(s.label->Height(), 16, 2) << s.label->Name;
    }
}

} // namespace
