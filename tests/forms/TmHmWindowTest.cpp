// The TM/HM window in-process: two lists in one place, the toggle, the fields either list fills, and the
// lists' independence.
#include "QtText.h"
#include "TmHm.h"
#include "support/ProgramFixture.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <string>
#include <vector>

namespace {

class TmHmWindow : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Form4->Show();
        Form4->OutlookBtn3Click(nullptr);
        processEvents();
    }
    static std::vector<AnsiString> fields() {
        return {Form2->RichEdit1->Text(), Form2->Edit1->Text(), Form2->Edit2->Text(),
                Form2->Edit3->Text(),     Form2->Edit4->Text(), Form2->Edit5->Text()};
    }
    static std::vector<AnsiString> expected(const std::vector<TmHm>& list, int row) {
        const TmHm& t = list.at(static_cast<std::size_t>(row));
        return {AnsiString(t.description), AnsiString(t.move),  AnsiString(t.type),
                AnsiString(t.pp),          AnsiString(t.power), AnsiString(t.accuracy)};
    }
    static void toggle(TOutlookBtn& button) {
        click(button);
        processEvents();
    }
};

TEST_F(TmHmWindow, StartsWithTheFirstListShownFocusedAndBlankFields) {
    ASSERT_EQ(Form2->ListBox1->Count(), 55);
    ASSERT_EQ(Form2->ListBox2->Count(), 57);
    EXPECT_EQ(Form2->ListBox1->Items().front(), "TM01");
    EXPECT_EQ(Form2->ListBox1->Items().back(), "HM05");
    EXPECT_EQ(Form2->ListBox2->Items().back(), "HM07");
    EXPECT_TRUE(Form2->ListBox1->Visible());
    EXPECT_FALSE(Form2->ListBox2->Visible());
    EXPECT_EQ(Form2->ListBox1->BoundsRect(), Bounds(16, 40, 57, 281));
    EXPECT_EQ(Form2->ListBox2->BoundsRect(), Form2->ListBox1->BoundsRect());
    EXPECT_EQ(Form2->ActiveControl(), Form2->ListBox1.get());
    EXPECT_TRUE(Form2->ListBox1->Focused());
    EXPECT_EQ(fields(), std::vector<AnsiString>(6));
    EXPECT_EQ(Form2->RichEdit1->ScrollBars(), ssNone);
    EXPECT_TRUE(Form2->RichEdit1->WordWrap());
    const std::vector<TWinControl*> tabOrder = {
        Form2->ListBox1.get(), Form2->RichEdit1.get(), Form2->Edit1.get(), Form2->Edit2.get(),
        Form2->Edit3.get(),    Form2->Edit4.get(),     Form2->Edit5.get(), Form2->ListBox2.get()};
    for (std::size_t i = 0; i < tabOrder.size(); ++i)
        EXPECT_EQ(tabOrder[i]->TabOrder(), static_cast<int>(i)) << tabOrder[i]->Name;
}

TEST_F(TmHmWindow, TheTogglesSwapTheListsInPlaceAndMoveOnlyTheFocus) {
    clickRow(*Form2->ListBox1, 4);
    const auto chosen = fields();
    EXPECT_EQ(chosen, expected(FirstTmHm(), 4));
    toggle(*Form2->OutlookBtn2); // "G\S\C"
    EXPECT_TRUE(Form2->ListBox2->Visible());
    EXPECT_FALSE(Form2->ListBox1->Visible());
    EXPECT_EQ(Form2->ActiveControl(), Form2->ListBox2.get());
    EXPECT_EQ(fields(), chosen) << "switching lists leaves the fields";
    EXPECT_EQ(Form2->ListBox2->ItemIndex(), -1);
    EXPECT_TRUE(Form2->ListBox2->Focused());
    Form2->SetActiveControl(Form2->Edit1.get());
    toggle(*Form2->OutlookBtn2); // the list already shown: only the focus
    EXPECT_TRUE(Form2->ListBox2->Visible());
    EXPECT_FALSE(Form2->ListBox1->Visible());
    EXPECT_EQ(Form2->ActiveControl(), Form2->ListBox2.get());
    EXPECT_TRUE(Form2->ListBox2->Focused());
    toggle(*Form2->OutlookBtn1); // "R\B\Y"
    EXPECT_TRUE(Form2->ListBox1->Visible());
    EXPECT_FALSE(Form2->ListBox2->Visible());
    EXPECT_EQ(Form2->ActiveControl(), Form2->ListBox1.get());
    EXPECT_TRUE(Form2->ListBox1->Focused());
    EXPECT_EQ(Form2->ListBox1->ItemIndex(), 4) << "the highlighted row is kept";
    EXPECT_EQ(fields(), chosen);
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(TmHmWindow, EachListFillsAllSixFieldsAndAChoiceInTheOtherReplacesThemAll) {
    key(*Form2->ListBox1, Qt::Key_End);
    EXPECT_EQ(fields(), expected(FirstTmHm(), 54));
    toggle(*Form2->OutlookBtn2);
    key(*Form2->ListBox2, Qt::Key_End);
    EXPECT_EQ(Form2->ListBox2->ItemIndex(), 56);
    EXPECT_EQ(fields(), expected(SecondTmHm(), 56));
    key(*Form2->ListBox2, Qt::Key_Home);
    key(*Form2->ListBox2, Qt::Key_Down);
    key(*Form2->ListBox2, Qt::Key_Down);
    EXPECT_EQ(cp1251::toUtf8(Form2->Edit2->Text()), "???");
    key(*Form2->ListBox2, Qt::Key_Down);
    EXPECT_EQ(cp1251::toUtf8(Form2->Edit2->Text()), "Камменный");
    EXPECT_EQ(fields(), expected(SecondTmHm(), 3));
    // The first list still highlights its own row, while the fields show the second list's.
    toggle(*Form2->OutlookBtn1);
    EXPECT_EQ(Form2->ListBox1->ItemIndex(), 54);
    EXPECT_EQ(fields(), expected(SecondTmHm(), 3));
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(TmHmWindow, KeysRunOnlyTheShownListsHandlerOnceAStep) {
    int runs1 = 0, runs2 = 0;
    const TNotifyEvent handler1 = Form2->ListBox1->OnClick;
    const TNotifyEvent handler2 = Form2->ListBox2->OnClick;
    Form2->ListBox1->OnClick = [&](TObject* s) {
        ++runs1;
        handler1(s);
    };
    Form2->ListBox2->OnClick = [&](TObject* s) {
        ++runs2;
        handler2(s);
    };
    clickRow(*Form2->ListBox1, 1);
    key(*Form2->ListBox1, Qt::Key_Down);
    EXPECT_EQ(fields(), expected(FirstTmHm(), 2));
    // A click where the hidden list lies reaches the shown one only.
    clickRow(*Form2->ListBox1, 0);
    EXPECT_EQ(runs1, 3);
    EXPECT_EQ(runs2, 0);
    EXPECT_EQ(Form2->ListBox2->ItemIndex(), -1);
}

TEST_F(TmHmWindow, SelectionsAndTheShownListSurviveNavigation) {
    toggle(*Form2->OutlookBtn2);
    key(*Form2->ListBox2, Qt::Key_End);
    const auto shown = fields();
    click(*Form2->OutlookBtn3); // to the move list window
    processEvents();
    ASSERT_TRUE(Form1->Visible());
    click(*Form1->OutlookBtn1); // and back
    processEvents();
    ASSERT_TRUE(Form2->Visible());
    EXPECT_TRUE(Form2->ListBox2->Visible());
    EXPECT_FALSE(Form2->ListBox1->Visible());
    EXPECT_EQ(Form2->ListBox2->ItemIndex(), 56);
    EXPECT_EQ(fields(), shown);
}

TEST_F(TmHmWindow, EveryRowTaughtNameAndDescriptionFitsItsControl) {
    auto* description = static_cast<QTextEdit*>(Form2->RichEdit1->Widget());
    const QLineEdit* name = Form2->Edit1->Line();
    for (TListBox* list : {Form2->ListBox1.get(), Form2->ListBox2.get()})
        for (int i = 0; i < list->Count(); ++i)
            EXPECT_LE(list->TextWidth(i), list->TextRoom()) << list->Name << " row " << i;
    for (const auto* entries : {&FirstTmHm(), &SecondTmHm()})
        for (const TmHm& t : *entries) {
            EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(ToQString(t.move)), name->width())
                << t.move;
            Form2->RichEdit1->SetText(AnsiString(t.description));
            EXPECT_EQ(description->verticalScrollBar()->maximum(), 0)
                << t.number << ": the description runs over";
        }
}

} // namespace
