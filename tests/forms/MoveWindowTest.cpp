// The move list window in-process: its layout, the fields a row fills, keys like clicks, and what
// survives navigation.
#include "Moves.h"
#include "QtText.h"
#include "support/ProgramFixture.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <map>
#include <string>
#include <vector>

namespace {

class MoveWindow : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Form4->Show();
        Form4->OutlookBtn2Click(nullptr);
        processEvents();
    }
    static std::vector<AnsiString> fields() {
        return {Form1->RichEdit1->Text(), Form1->RichEdit2->Text(), Form1->Edit3->Text(),
                Form1->Edit4->Text(), Form1->Edit5->Text()};
    }
    static std::vector<AnsiString> expected(int row) {
        const Move& m = AllMoves().at(static_cast<std::size_t>(row));
        return {AnsiString(m.description), AnsiString(m.type), AnsiString(m.pp), AnsiString(m.power),
                AnsiString(m.accuracy)};
    }
    static QTextEdit* box(TRichEdit& edit) { return static_cast<QTextEdit*>(edit.Widget()); }
};

TEST_F(MoveWindow, ControlsStandWhereTheLayoutPutsThemAndStartBlank) {
    struct Place {
        TControl* control;
        TRect bounds;
    };
    const Place places[] = {
        {Form1->ListBox1.get(), Bounds(16, 8, 121, 321)},
        {Form1->RichEdit1.get(), Bounds(152, 8, 377, 89)},
        {Form1->RichEdit2.get(), Bounds(216, 112, 313, 25)},
        {Form1->Edit3.get(), Bounds(216, 152, 313, 21)},
        {Form1->Edit4.get(), Bounds(216, 184, 313, 21)},
        {Form1->Edit5.get(), Bounds(216, 216, 313, 21)},
        {Form1->OutlookBtn1.get(), Bounds(208, 338, 89, 25)},
        {Form1->OutlookBtn4.get(), Bounds(8, 336, 121, 30)},
    };
    for (const Place& p : places)
        EXPECT_EQ(p.control->BoundsRect(), p.bounds) << p.control->Name;
    const std::vector<TWinControl*> tabOrder = {Form1->ListBox1.get(),  Form1->RichEdit1.get(),
                                                Form1->RichEdit2.get(), Form1->Edit3.get(),
                                                Form1->Edit4.get(),     Form1->Edit5.get()};
    for (std::size_t i = 0; i < tabOrder.size(); ++i)
        EXPECT_EQ(tabOrder[i]->TabOrder(), static_cast<int>(i)) << tabOrder[i]->Name;
    EXPECT_FALSE(Form1->Scaled());
    EXPECT_EQ(Form1->ActiveControl(), Form1->ListBox1.get());
    EXPECT_TRUE(Form1->ListBox1->Focused());
    EXPECT_EQ(Form1->ListBox1->Items().size(), 250u);
    EXPECT_EQ(Form1->ListBox1->ItemIndex(), -1);
    EXPECT_EQ(Form1->ListBox1->ItemHeight(), 13);
    // Both rich edits hold one empty line, which differs from the empty text; the edits are empty.
    EXPECT_EQ(fields(), (std::vector<AnsiString>{"\r\n", "\r\n", "", "", ""}));
    for (TRichEdit* edit : {Form1->RichEdit1.get(), Form1->RichEdit2.get()}) {
        EXPECT_EQ(edit->ScrollBars(), ssNone) << edit->Name;
        EXPECT_TRUE(edit->WordWrap()) << edit->Name;
    }
    const std::map<TLabel*, std::string> captions = {{Form1->Label1.get(), "Тип"},
                                                     {Form1->Label2.get(), "PP"},
                                                     {Form1->Label3.get(), "Сила"},
                                                     {Form1->Label4.get(), "Точность"}};
    for (const auto& [label, caption] : captions) {
        EXPECT_EQ(cp1251::toUtf8(label->Caption()), caption);
        EXPECT_EQ(label->Font().Height, 15);
    }
}

TEST_F(MoveWindow, TheEndRowsFillAllFiveFieldsAndARowWithoutPowerStillShowsItsAccuracy) {
    clickRow(*Form1->ListBox1, 0);
    EXPECT_EQ(fields(), expected(0));
    key(*Form1->ListBox1, Qt::Key_End);
    EXPECT_EQ(Form1->ListBox1->ItemIndex(), 249);
    EXPECT_EQ(fields(), expected(249));
    int noPower = 0;
    while (AllMoves().at(static_cast<std::size_t>(noPower)).power != "---")
        ++noPower;
    key(*Form1->ListBox1, Qt::Key_Home);
    for (int i = 0; i < noPower; ++i)
        key(*Form1->ListBox1, Qt::Key_Down);
    EXPECT_EQ(Form1->Edit4->Text(), "---");
    EXPECT_EQ(Form1->Edit5->Text(), AllMoves()[static_cast<std::size_t>(noPower)].accuracy);
    EXPECT_FALSE(Form1->Edit5->Text().empty());
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(MoveWindow, EachKeyStepRunsTheHandlerOnceAndFillsTheFieldsLikeAClick) {
    int runs = 0;
    const TNotifyEvent handler = Form1->ListBox1->OnClick;
    Form1->ListBox1->OnClick = [&](TObject* sender) {
        ++runs;
        handler(sender);
    };
    clickRow(*Form1->ListBox1, 3);
    const auto clicked = fields();
    key(*Form1->ListBox1, Qt::Key_Down);
    EXPECT_EQ(fields(), expected(4));
    key(*Form1->ListBox1, Qt::Key_Up);
    EXPECT_EQ(fields(), clicked);
    EXPECT_EQ(runs, 3);
}

TEST_F(MoveWindow, AShorterDescriptionReplacesALongerOneAndSharedTextsShowIdentically) {
    const auto& moves = AllMoves();
    std::size_t longest = 0, shortest = 0;
    std::map<int, std::vector<int>> rowsOf;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (moves[i].description.size() > moves[longest].description.size())
            longest = i;
        if (moves[i].description.size() < moves[shortest].description.size())
            shortest = i;
        rowsOf[moves[i].descriptionIndex].push_back(static_cast<int>(i));
    }
    Form1->ListBox1->SetItemIndex(static_cast<int>(longest));
    Form1->ListBox1Click(nullptr);
    Form1->ListBox1->SetItemIndex(static_cast<int>(shortest));
    Form1->ListBox1Click(nullptr);
    EXPECT_EQ(Form1->RichEdit1->Text(), moves[shortest].description);
    EXPECT_EQ(box(*Form1->RichEdit1)->toPlainText().size(), ToQString(moves[shortest].description).size());

    const auto shared =
        std::find_if(rowsOf.begin(), rowsOf.end(), [](const auto& e) { return e.second.size() > 1; });
    ASSERT_NE(shared, rowsOf.end());
    const int a = shared->second[0], b = shared->second[1];
    Form1->ListBox1->SetItemIndex(a);
    Form1->ListBox1Click(nullptr);
    const QString first = box(*Form1->RichEdit1)->document()->toRawText();
    Form1->ListBox1->SetItemIndex(b);
    Form1->ListBox1Click(nullptr);
    EXPECT_EQ(box(*Form1->RichEdit1)->document()->toRawText(), first);
    EXPECT_EQ(fields(), expected(b));
}

TEST_F(MoveWindow, SelectionScrollPositionAndValuesSurviveNavigatingAwayAndBack) {
    key(*Form1->ListBox1, Qt::Key_End);
    key(*Form1->ListBox1, Qt::Key_Up);
    const auto shown = fields();
    auto* bar = static_cast<QAbstractScrollArea*>(Form1->ListBox1->Widget())->verticalScrollBar();
    const int scrolled = bar->value();
    EXPECT_GT(scrolled, 0);
    click(*Form1->OutlookBtn1); // to the TM/HM window
    processEvents();
    ASSERT_TRUE(Form2->Visible());
    click(*Form2->OutlookBtn3); // and back
    processEvents();
    ASSERT_TRUE(Form1->Visible());
    EXPECT_EQ(Form1->ListBox1->ItemIndex(), 248);
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(fields(), shown);
}

// The two rich edits have no scroll bars: every description must fit its box, every type one line.
TEST_F(MoveWindow, EveryNameFitsTheListEveryDescriptionItsBoxAndEveryTypeOneLine) {
    for (int i = 0; i < Form1->ListBox1->Count(); ++i)
        EXPECT_LE(Form1->ListBox1->TextWidth(i), Form1->ListBox1->TextRoom()) << "row " << i;
    QTextEdit* description = box(*Form1->RichEdit1);
    QTextEdit* type = box(*Form1->RichEdit2);
    for (const Move& m : AllMoves()) {
        Form1->RichEdit1->SetText(AnsiString(m.description));
        Form1->RichEdit2->SetText(AnsiString(m.type));
        EXPECT_EQ(description->verticalScrollBar()->maximum(), 0) << m.name << ": the description runs over";
        EXPECT_EQ(type->document()->firstBlock().layout()->lineCount(), 1) << m.name << ": the type wraps";
        EXPECT_EQ(type->verticalScrollBar()->maximum(), 0) << m.name;
    }
    // The measure itself sees a text that runs over.
    Form1->RichEdit1->SetText(AnsiString(AllMoves()[0].description) + AnsiString(AllMoves()[1].description) +
                              AnsiString(AllMoves()[2].description));
    EXPECT_GT(description->verticalScrollBar()->maximum(), 0);
}

} // namespace
