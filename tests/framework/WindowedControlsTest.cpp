#include "Edit.h"
#include "Exceptions.h"
#include "KeptScrollBar.h"
#include "ListBox.h"
#include "ListRowPainter.h"
#include "RichEdit.h"
#include "support/AppFixture.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <map>
#include <string>

namespace {

TEST(ReportText, APeriodFollowsOnlyCharactersAboveTheDot) {
    struct Case {
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"Cannot open file Images\\001.bmp", "Cannot open file Images\\001.bmp."},
        {"List index out of bounds (3)", "List index out of bounds (3)"},
        {"ends in a blank ", "ends in a blank "},
        {"Stop!", "Stop!"},
        {"\"quoted\"", "\"quoted\""},
        {"a, b,", "a, b,"},
        {"dash -", "dash -"},
        {"Done.", "Done."},
        {"JPEG error #53", "JPEG error #53."},
        {"What?", "What?."},
        {"Colon:", "Colon:."},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportText(c.message), c.shown) << c.message;
    // A Cyrillic letter lies above the dot in the code page too.
    EXPECT_EQ(ReportText(AnsiString(cp(u8"Нет"))), AnsiString(cp(u8"Нет.")));
}

class WindowedControls : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        form = std::make_unique<TForm>();
        form->SetClientSize(300, 200);
        list = std::make_unique<TListBox>(form.get());
        list->SetBounds(0, 0, 121, 100);
        list->SetItems({"001 - a", "002 - b", "103 - c", "104 - d", "105 - e"});
        list->OnClick = [this](TObject*) { clicks.push_back(list->ItemIndex()); };
        other = std::make_unique<TEdit>(form.get());
        other->SetBounds(150, 0, 100, 21);
        form->Show();
        processEvents();
    }
    void TearDown() override {
        other.reset();
        list.reset();
        form.reset();
        AppFixture::TearDown();
    }
    void clickRow(int row) {
        auto* area = static_cast<QAbstractScrollArea*>(list->Widget());
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(10, row * list->ItemHeight() + 6));
    }

    std::unique_ptr<TForm> form;
    std::unique_ptr<TListBox> list;
    std::unique_ptr<TEdit> other;
    std::vector<int> clicks;
};

TEST_F(WindowedControls, SelectedAnswersForRowsAndRefusesIndexesOutsideTheList) {
    EXPECT_FALSE(list->Selected(0));
    list->SetItemIndex(2);
    EXPECT_TRUE(list->Selected(2));
    EXPECT_FALSE(list->Selected(1));
    for (int bad : {-1, 5, 1014}) {
        try {
            list->Selected(bad);
            ADD_FAILURE() << bad;
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), FmtStr("List index out of bounds (%d)", bad));
        }
    }
}

TEST_F(WindowedControls, OnClickFollowsEveryUserChangeAndNeverTheProgramsOwn) {
    list->SetItemIndex(1);
    EXPECT_TRUE(clicks.empty());
    clickRow(3);
    clickRow(3); // the row already selected runs the handler again
    list->SetFocus();
    QTest::keyClick(list->Widget(), Qt::Key_Up);
    QTest::keyClick(list->Widget(), Qt::Key_Home);
    QTest::keyClick(list->Widget(), Qt::Key_Home); // no change, no click
    QTest::keyClick(list->Widget(), Qt::Key_End);
    QTest::keyClick(list->Widget(), Qt::Key_Down); // already at the end
    QTest::keyClicks(list->Widget(), "11");        // next row starting with "1", cycling
    EXPECT_EQ(clicks, (std::vector<int>{3, 3, 2, 0, 4, 2, 3}));
}

TEST_F(WindowedControls, AListThatGainsTheFocusSelectsNothing) {
    other->SetFocus();
    list->SetFocus();
    processEvents();
    EXPECT_TRUE(list->Focused());
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(WindowedControls, RichEditReplacesClearsAndAppendsLinesAsParagraphs) {
    TRichEdit box(form.get());
    box.SetBounds(0, 110, 200, 60);
    box.SetText("one text");
    EXPECT_EQ(box.Text(), "one text");
    box.Clear();
    box.AddLine("first");
    box.AddLine("second");
    EXPECT_EQ(box.Text(), "first\r\nsecond\r\n");
    box.SetText("replaced");
    EXPECT_EQ(box.Text(), "replaced");
    auto* edit = static_cast<QTextEdit*>(box.Widget());
    EXPECT_TRUE(edit->isReadOnly());
    processEvents();
    EXPECT_FALSE(edit->verticalScrollBar()->isVisible());
    AnsiString longText;
    for (int i = 0; i < 60; ++i)
        longText += "words that wrap ";
    box.SetText(longText);
    processEvents();
    EXPECT_TRUE(edit->verticalScrollBar()->isVisible()) << "shown while the text is longer than the box";
    box.SetText("short");
    processEvents();
    EXPECT_FALSE(edit->verticalScrollBar()->isVisible());
}

// The check asks the control itself: while the form is hidden Qt calls every child invisible.
TEST_F(WindowedControls, OnlyAVisibleEnabledControlBecomesActiveEvenOnAHiddenForm) {
    const auto refused = [this](TWinControl* c) {
        try {
            form->SetActiveControl(c);
        } catch (const EInvalidOperation& e) {
            EXPECT_EQ(e.Message(), "Cannot focus a disabled or invisible window");
            return true;
        }
        return false;
    };
    form->SetActiveControl(other.get());
    list->Hide();
    EXPECT_TRUE(refused(list.get()));
    EXPECT_EQ(form->ActiveControl(), other.get()) << "a refusal changes nothing";
    list->Show();
    list->SetEnabled(false);
    EXPECT_FALSE(list->Widget()->isEnabled());
    EXPECT_TRUE(refused(list.get()));
    list->SetEnabled(true);
    form->Hide();
    processEvents();
    EXPECT_FALSE(refused(list.get()));
    EXPECT_EQ(form->ActiveControl(), list.get());
    // The focus the window hands on once it is active again.
    EXPECT_EQ(form->Window()->focusWidget(), list->Widget());
}

// Qt reads a no-break space back as a blank; the box must still tell the two texts apart.
TEST_F(WindowedControls, RichEditComparesWithTheTextItWasGivenByteForByte) {
    TRichEdit box(form.get());
    auto* edit = static_cast<QTextEdit*>(box.Widget());
    QSignalSpy changes(edit, &QTextEdit::textChanged);
    const AnsiString noBreak = "a\xA0"
                               "b";
    box.SetText(noBreak);
    box.SetText("a b");
    EXPECT_EQ(box.Text(), "a b");
    EXPECT_EQ(edit->document()->toRawText(), QStringLiteral("a b"));
    box.SetText(noBreak);
    EXPECT_EQ(box.Text(), noBreak);
    EXPECT_EQ(edit->document()->toRawText(), QString("a") + QChar(0xA0) + "b");
    const int made = static_cast<int>(changes.count());
    box.SetText(noBreak); // the same text again changes nothing
    EXPECT_EQ(changes.count(), made);
    box.Clear();
    box.AddLine(noBreak);
    QCoreApplication::processEvents(); // the emptying and the line reach the box as one text
    EXPECT_EQ(edit->document()->toRawText(), QString("a") + QChar(0xA0) + "b" + QChar(0x2029));
    const int appended = static_cast<int>(changes.count());
    EXPECT_GT(appended, made);
    box.SetText(noBreak + "\r\n"); // what the box shows after that line
    EXPECT_EQ(changes.count(), appended) << "no replacement";
}

// An emptying and the lines appended after it in one handler's run reach the box as one text, laid out
// once when the program next waits for events, or at once when anything reaches the box before that.
TEST_F(WindowedControls, RichEditLinesAppendedTogetherAreOneEdit) {
    TRichEdit box(form.get());
    auto* edit = static_cast<QTextEdit*>(box.Widget());
    box.SetText("old text");
    QSignalSpy changes(edit->document(), &QTextDocument::contentsChange);
    box.Clear();
    box.AddLine("one");
    box.AddLine("two");
    EXPECT_EQ(box.Text(), "one\r\ntwo\r\n");
    EXPECT_EQ(changes.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("one\ntwo\n"));
    const int once = static_cast<int>(changes.count());
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), once);
    // A key that reaches the box sees the line appended just before it.
    box.AddLine("three");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box.SelText(), "one\r\ntwo\r\nthree\r\n");
}

// A box that goes before the program next waits for events takes its widget and its pending lines with
// it: the call that was to lay them out must not reach the control that has gone.
TEST_F(WindowedControls, RichEditGoneBeforeItsLinesWereLaidOutLeavesNothingBehind) {
    auto box = std::make_unique<TRichEdit>(form.get());
    box->Clear();
    box->AddLine("one");
    const QPointer<QWidget> edit = box->Widget();
    box.reset();
    EXPECT_TRUE(edit.isNull());
    processEvents();
}

// Whether it comes at once or as lines, a new text shows from its start: scrolled to the top and left,
// the cursor at its first character, nothing selected and nothing to undo, whatever the old one showed.
TEST_F(WindowedControls, RichEditShowsANewTextFromItsStartWithNothingSelected) {
    AnsiString longText;
    for (int i = 0; i < 40; ++i)
        longText += "line " + std::to_string(i) + " runs well past the right edge of the box\r\n";
    struct Case {
        const char* name;
        bool wrap;
        bool asLines;
        bool userMoved; // selected to the start and scrolled away before the new text
    };
    const Case cases[] = {
        {"wrapped, whole", true, false, true},
        {"wrapped, lines", true, true, true},
        {"unwrapped, whole", false, false, true},
        {"unwrapped, lines", false, true, true},
        {"wrapped, whole, untouched", true, false, false},
        {"unwrapped, lines, untouched", false, true, false},
    };
    for (const Case& c : cases) {
        TRichEdit box(form.get());
        box.SetBounds(0, 110, 200, 60);
        box.SetWordWrap(c.wrap);
        box.SetScrollBars(ssBoth);
        box.SetText(longText);
        processEvents();
        auto* edit = static_cast<QTextEdit*>(box.Widget());
        if (c.userMoved) {
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier | Qt::ControlModifier);
            edit->horizontalScrollBar()->setValue(edit->horizontalScrollBar()->maximum());
            ASSERT_GT(edit->verticalScrollBar()->value(), 0) << c.name;
            ASSERT_FALSE(box.SelText().empty()) << c.name;
        }
        QString expected;
        if (c.asLines) {
            box.Clear();
            for (int i = 0; i < 20; ++i) {
                const std::string line =
                    "another line " + std::to_string(i) + " that runs past the right edge too";
                box.AddLine(line);
                expected += QString::fromStdString(line) + "\n";
            }
        } else {
            box.SetText("x" + longText);
            expected = QString::fromStdString("x" + longText).replace("\r\n", "\n");
        }
        processEvents();
        EXPECT_EQ(edit->toPlainText(), expected) << c.name;
        EXPECT_EQ(edit->verticalScrollBar()->value(), 0) << c.name;
        EXPECT_EQ(edit->horizontalScrollBar()->value(), 0) << c.name;
        EXPECT_EQ(edit->textCursor().position(), 0) << c.name;
        EXPECT_EQ(box.SelText(), "") << c.name;
        EXPECT_FALSE(edit->document()->isUndoAvailable()) << c.name;
        EXPECT_FALSE(edit->document()->isModified()) << c.name;
    }
}

// The box keeps the glyphs it shaped for a text; a new font must still show in new glyphs.
TEST_F(WindowedControls, RichEditShowsItsTextInAFontGivenAfterIt) {
    const AnsiString text = "Grey moss\r\nwide words";
    const TFont big{"MS Sans Serif", 20, clBlack};
    TRichEdit changed(form.get());
    changed.SetBounds(0, 110, 200, 60);
    changed.SetText(text);
    processEvents();
    changed.SetFont(big);
    TRichEdit fresh(form.get());
    fresh.SetBounds(0, 110, 200, 60);
    fresh.SetFont(big);
    fresh.SetText(text);
    processEvents();
    const QImage shown = static_cast<QTextEdit*>(changed.Widget())->viewport()->grab().toImage();
    EXPECT_EQ(shown, static_cast<QTextEdit*>(fresh.Widget())->viewport()->grab().toImage());
}

// A new text that brings the scroll bar or takes it away is laid out for the width that is left, and the
// box shows what a box given only that text shows.
TEST_F(WindowedControls, RichEditTakingOrLeavingTheScrollBarShowsWhatAFreshBoxShows) {
    AnsiString tall;
    for (int i = 0; i < 12; ++i)
        tall += "words that wrap at the edge of the box ";
    const AnsiString shortText = "a few words that wrap at the edge of the box, no more";
    struct Step {
        const char* name;
        AnsiString text;
        bool asLines;
    };
    const Step steps[] = {{"tall", tall, false},       {"short", shortText, false},
                          {"tall lines", tall, true},  {"short lines", shortText, true},
                          {"tall again", tall, false}, {"short again", shortText, false}};
    TRichEdit box(form.get());
    box.SetBounds(0, 110, 200, 60);
    const auto show = [this](TRichEdit& b, const Step& s) {
        if (s.asLines) {
            b.Clear();
            b.AddLine(s.text);
        } else {
            b.SetText(s.text);
        }
        processEvents();
    };
    for (const Step& s : steps) {
        show(box, s);
        TRichEdit fresh(form.get());
        fresh.SetBounds(0, 110, 200, 60);
        show(fresh, s);
        auto* shown = static_cast<QTextEdit*>(box.Widget());
        auto* expected = static_cast<QTextEdit*>(fresh.Widget());
        EXPECT_EQ(shown->verticalScrollBar()->isVisible(), s.text == tall) << s.name;
        EXPECT_EQ(shown->document()->pageSize().width(), shown->viewport()->width()) << s.name;
        EXPECT_EQ(shown->verticalScrollBar()->maximum(), expected->verticalScrollBar()->maximum()) << s.name;
        EXPECT_TRUE(shown->grab().toImage() == expected->grab().toImage()) << s.name;
    }
}

// The bar drawn from a look it keeps against a plain bar of the same state drawn by the style: every pixel
// agrees, over any background, as the bar's state changes.
TEST_F(WindowedControls, RichEditScrollBarKeepsTheStylesPixelsForEachState) {
    TRichEdit box(form.get());
    box.SetBounds(0, 100, 200, 100);
    const auto rendered = [](QWidget* w, const QColor& beneath) {
        QImage image(w->size(), QImage::Format_RGB32);
        image.fill(beneath);
        w->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    auto* edit = static_cast<QTextEdit*>(box.Widget());
    QScrollBar* bar = edit->verticalScrollBar();
    ASSERT_NE(dynamic_cast<KeptScrollBar*>(bar), nullptr);
    QScrollBar plain(Qt::Vertical, edit);
    plain.setAttribute(Qt::WA_DontShowOnScreen);
    const auto lines = [](int n) {
        AnsiString text;
        for (int i = 0; i < n; ++i)
            text += "line " + std::to_string(i) + "\r\n";
        return text;
    };
    struct Case {
        const char* name;
        int lines;
        int value;
    };
    const Case cases[] = {{"tall", 20, 0},
                          {"taller", 40, 0},
                          {"tall again", 20, 0},
                          {"scrolled", 20, 30},
                          {"taller scrolled", 40, 200}};
    for (const Case& c : cases) {
        box.SetText(lines(c.lines));
        processEvents();
        bar->setValue(c.value);
        ASSERT_TRUE(bar->isVisible()) << c.name;
        plain.resize(bar->size());
        plain.setPalette(bar->palette());
        plain.setRange(bar->minimum(), bar->maximum());
        plain.setPageStep(bar->pageStep());
        plain.setSingleStep(bar->singleStep());
        plain.setValue(bar->value());
        for (const QColor& beneath : {QColor(Qt::black), QColor(Qt::white), QColor(200, 30, 90)}) {
            const QImage expected = rendered(&plain, beneath);
            EXPECT_TRUE(rendered(bar, beneath) == expected) << c.name << ", first";
            EXPECT_TRUE(rendered(bar, beneath) == expected) << c.name << ", kept";
        }
    }
}

// A control's two sunken rings as drawn, beside those of a plain sunken panel of its palette and place.
struct SunkenRings {
    QImage drawn, plain;
};

SunkenRings ringsOf(QWidget* w) {
    QFrame plain(w->parentWidget());
    plain.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    plain.setPalette(w->palette());
    plain.setGeometry(w->geometry());
    const auto rings = [](QWidget* of) {
        QImage image(of->size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        of->render(&image, {}, {}, {});
        // Only the two rings: what lies inside is the control's own.
        QPainter(&image).fillRect(image.rect().adjusted(2, 2, -2, -2), Qt::magenta);
        return image;
    };
    return {rings(w), rings(&plain)};
}

// The box's frame is the style's sunken panel, with and without its bar.
TEST_F(WindowedControls, RichEditFrameIsTheStylesSunkenPanel) {
    TRichEdit box(form.get());
    box.SetBounds(0, 100, 200, 100);
    for (const AnsiString& text : {AnsiString("short"), AnsiString(std::string(4000, 'w') + " w")}) {
        box.SetText(text);
        processEvents();
        const SunkenRings r = ringsOf(box.Widget());
        EXPECT_TRUE(r.drawn == r.plain) << text.size();
    }
}

// So is the list's, with and without its bar, focused or not.
TEST_F(WindowedControls, ListFrameIsTheStylesSunkenPanel) {
    for (const bool many : {false, true}) {
        std::vector<AnsiString> rows(many ? 40 : 3, "row");
        list->SetItems(rows);
        list->SetItemIndex(1);
        for (TWinControl* focused :
             {static_cast<TWinControl*>(list.get()), static_cast<TWinControl*>(other.get())}) {
            focused->SetFocus();
            processEvents();
            const SunkenRings r = ringsOf(list->Widget());
            EXPECT_TRUE(r.drawn == r.plain) << many << (focused == list.get());
        }
    }
}

// A new selection far from the old one paints the two rows, not every row between them.
TEST_F(WindowedControls, ANewSelectionPaintsOnlyTheRowsThatChange) {
    std::vector<AnsiString> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back(FmtStr("%03d - row", i + 1));
    list->SetItems(rows);
    list->SetBounds(0, 0, 121, 190);
    list->SetItemIndex(2);
    processEvents();
    struct Counting : QStyledItemDelegate {
        using QStyledItemDelegate::QStyledItemDelegate;
        void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
            painted.push_back(i.row());
            QStyledItemDelegate::paint(p, o, i);
        }
        mutable std::vector<int> painted;
    };
    auto* view = static_cast<QAbstractItemView*>(list->Widget());
    QAbstractItemDelegate* own = view->itemDelegate();
    Counting counting;
    view->setItemDelegate(&counting);
    processEvents(); // a new row painter repaints every row
    counting.painted.clear();
    list->SetItemIndex(12);
    processEvents();
    view->setItemDelegate(own);
    std::sort(counting.painted.begin(), counting.painted.end());
    EXPECT_EQ(counting.painted, (std::vector<int>{2, 12}));
}

TEST_F(WindowedControls, RichEditScrollBarsAndWrapAreSetPerControl) {
    AnsiString longText;
    for (int i = 0; i < 60; ++i)
        longText += "words that wrap ";
    TRichEdit plain(form.get());
    plain.SetBounds(0, 110, 200, 60);
    EXPECT_EQ(plain.ScrollBars(), ssVertical);
    EXPECT_TRUE(plain.WordWrap());
    plain.SetScrollBars(ssNone);
    plain.SetText(longText);
    processEvents();
    auto* edit = static_cast<QTextEdit*>(plain.Widget());
    EXPECT_FALSE(edit->verticalScrollBar()->isVisible());
    EXPECT_FALSE(edit->horizontalScrollBar()->isVisible());
    EXPECT_EQ(edit->lineWrapMode(), QTextEdit::WidgetWidth);

    // Without wrap a long line runs on, and a horizontal bar appears only where it is asked for.
    TRichEdit noWrap(form.get());
    noWrap.SetBounds(0, 110, 200, 60);
    noWrap.SetWordWrap(false);
    noWrap.SetScrollBars(ssBoth);
    noWrap.SetText(longText);
    processEvents();
    auto* wide = static_cast<QTextEdit*>(noWrap.Widget());
    EXPECT_EQ(wide->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_TRUE(wide->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(wide->verticalScrollBar()->isVisible()) << "one line fits the height";
    noWrap.SetScrollBars(ssVertical);
    processEvents();
    EXPECT_FALSE(wide->horizontalScrollBar()->isVisible());
}

TEST_F(WindowedControls, EditIsReadOnlyAndShowsTheStartOfALongText) {
    other->SetText("a text far too long for the edit to show at once, so it scrolls");
    EXPECT_TRUE(other->Line()->isReadOnly());
    EXPECT_EQ(other->Line()->cursorPosition(), 0);
    EXPECT_EQ(other->Text(), "a text far too long for the edit to show at once, so it scrolls");
}

// A control shows with its window, whether it was made before the window was first shown, while it was
// hidden again or while it is shown; one the program hid stays hidden.
TEST_F(WindowedControls, ControlsShowWithTheirWindowUnlessHidden) {
    TForm second;
    second.SetClientSize(300, 200);
    TEdit before(&second);
    before.SetBounds(0, 0, 100, 21);
    TEdit hidden(&second);
    hidden.SetBounds(0, 30, 100, 21);
    hidden.Hide();
    second.Show();
    processEvents();
    TEdit whileShown(&second);
    whileShown.SetBounds(0, 60, 100, 21);
    second.Hide();
    TEdit whileHiddenAgain(&second);
    whileHiddenAgain.SetBounds(0, 90, 100, 21);
    second.Show();
    processEvents();
    EXPECT_TRUE(before.Widget()->isVisible());
    EXPECT_FALSE(hidden.Widget()->isVisible());
    EXPECT_TRUE(whileShown.Widget()->isVisible());
    EXPECT_TRUE(whileHiddenAgain.Widget()->isVisible());
    EXPECT_EQ(whileHiddenAgain.Widget()->geometry(), QRect(0, 90, 100, 21));
    hidden.Show();
    EXPECT_TRUE(hidden.Widget()->isVisible());
}

// The fields share their palettes; each still takes the colours it was given last, in whatever order.
TEST_F(WindowedControls, FieldColoursFollowEveryChangeInAnyOrder) {
    struct Step {
        TColor back;
        TColor text;
    };
    const Step steps[] = {{clBlack, clYellow}, {clBlack, clYellow}, {clWhite, clYellow},
                          {clWhite, clBlack},  {clBlack, clYellow}, {clWindow, clWindowText}};
    TEdit second(form.get());
    TRichEdit box(form.get());
    for (const Step& s : steps)
        for (TWinControl* c : {static_cast<TWinControl*>(other.get()), static_cast<TWinControl*>(&second),
                               static_cast<TWinControl*>(&box)}) {
            c->SetColor(s.back);
            TFont font = c->Font();
            font.Color = s.text;
            c->SetFont(font);
            const QPalette& p = c->Widget()->palette();
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                EXPECT_EQ(p.color(g, QPalette::Base).rgb(), ColorToRGB(s.back) | 0xFF000000u);
                EXPECT_EQ(p.color(g, QPalette::Text).rgb(), ColorToRGB(s.text) | 0xFF000000u);
            }
            // Only the rich edit hides its selection without the focus.
            const QColor inactive = p.color(QPalette::Inactive, QPalette::Highlight);
            EXPECT_EQ(inactive.rgb(), c == &box ? ColorToRGB(s.back) | 0xFF000000u : qRgb(0, 0, 128));
        }
    // Colours given again after the widget's palette was changed behind the control are applied again.
    QPalette changed = second.Widget()->palette();
    changed.setColor(QPalette::Base, Qt::red);
    second.Widget()->setPalette(changed);
    second.SetColor(clWindow);
    EXPECT_EQ(second.Widget()->palette().color(QPalette::Base).rgb(), ColorToRGB(clWindow) | 0xFF000000u);
}

// A list of a window not shown yet, selected by the program or not, shows its rows and the selection once
// the window shows, after the loop has run in between.
TEST_F(WindowedControls, ListsOfAWindowShownLaterShowTheirRowsAndSelection) {
    TForm later;
    later.SetClientSize(300, 200);
    TListBox selected(&later);
    selected.SetBounds(0, 0, 121, 100);
    selected.SetItems({"001 - a", "002 - b", "003 - c"});
    TListBox plain(&later);
    plain.SetBounds(130, 0, 121, 100);
    plain.SetItems({"004 - d", "005 - e"});
    processEvents();
    selected.SetItemIndex(2);
    EXPECT_TRUE(selected.Selected(2));
    later.Show();
    processEvents();
    for (const auto& [list, rows] : {std::pair{&selected, 3}, std::pair{&plain, 2}}) {
        auto* view = static_cast<QAbstractItemView*>(list->Widget());
        ASSERT_NE(view->model(), nullptr);
        EXPECT_EQ(view->model()->rowCount(), rows);
        EXPECT_NE(dynamic_cast<ListRowPainter*>(view->itemDelegate()), nullptr);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
        ASSERT_TRUE(iface);
        EXPECT_EQ(iface->tableInterface() ? iface->tableInterface()->rowCount() : -1, rows);
    }
    auto* view = static_cast<QAbstractItemView*>(selected.Widget());
    EXPECT_EQ(view->currentIndex().row(), 2);
    EXPECT_TRUE(view->selectionModel()->isRowSelected(2, {}));
    EXPECT_EQ(view->indexAt(QPoint(2, 2 * selected.ItemHeight() + 3)).row(), 2);

    // A list the program hid shows its rows when it is shown later.
    TForm toggled;
    toggled.SetClientSize(300, 200);
    TListBox under(&toggled);
    under.SetBounds(0, 0, 121, 100);
    under.SetItems({"006 - f", "007 - g"});
    under.Hide();
    toggled.Show();
    processEvents();
    under.Show();
    processEvents();
    auto* shown = static_cast<QAbstractItemView*>(under.Widget());
    ASSERT_NE(shown->model(), nullptr);
    EXPECT_EQ(shown->model()->rowCount(), 2);
    EXPECT_NE(dynamic_cast<ListRowPainter*>(shown->itemDelegate()), nullptr);
}

// A window's widgets are made only when it first shows; its controls keep what the program gave them
// meanwhile, and their widgets end up just as they would have been had they been made first.
TEST_F(WindowedControls, ControlsOfAWindowShownLaterKeepTheirStateUntilTheirWidgetsAreMade) {
    struct Controls {
        TForm form;
        TEdit shown{&form}, hidden{&form};
        TListBox list{&form};
        TRichEdit box{&form};
        std::vector<TWinControl*> all() { return {&shown, &hidden, &list, &box}; }
    };
    const auto giveState = [](Controls& c) {
        c.form.SetClientSize(300, 200);
        c.shown.SetBounds(0, 0, 100, 21);
        c.shown.SetText("a text far too long for the edit to show at once, so it scrolls");
        c.shown.SetColor(clBlack);
        c.shown.SetFont({"MS Sans Serif", 11, clYellow});
        c.shown.SetAccessibleName("Name");
        c.shown.SetTabOrder(2);
        c.hidden.SetBounds(0, 30, 100, 21);
        c.hidden.SetEnabled(false);
        c.hidden.Hide();
        c.list.SetBounds(110, 0, 121, 100);
        c.list.SetItems({"001 - a", "002 - b", "003 - c", "004 - d", "005 - e", "006 - f", "007 - g",
                         "008 - h", "009 - i", "010 - j"});
        c.list.SetItemIndex(8);
        c.list.SetTabOrder(0);
        c.box.SetBounds(0, 110, 200, 60);
        c.box.SetWordWrap(false);
        c.box.SetScrollBars(ssBoth);
        c.box.AddLine("first line, long enough to run past the right edge of the box");
        c.box.AddLine("second");
        c.box.SetTabOrder(1);
        c.form.SetActiveControl(&c.list);
    };
    Controls early, late;
    early.shown.Widget(); // the widgets first, then the state
    giveState(early);
    giveState(late);
    for (TWinControl* c : late.all())
        EXPECT_FALSE(c->HasWidget()) << c->Name;
    EXPECT_EQ(late.shown.Text(), early.shown.Text());
    EXPECT_TRUE(late.list.Selected(8));
    EXPECT_EQ(late.box.Text(), early.box.Text());
    EXPECT_EQ(late.box.SelText(), "");
    EXPECT_FALSE(late.list.Focused());

    // Each is seen while it is the active window, as the last one shown is.
    std::map<Controls*, std::vector<QImage>> seen;
    for (Controls* c : {&early, &late}) {
        c->form.Show();
        processEvents();
        for (TWinControl* control : c->all())
            seen[c].push_back(control->Widget()->grab().toImage());
    }
    // The tab chain from the first edit on, as indices into all(): hidden (tab order 0, made before the
    // list), list (0), box (1), then back to the shown edit (2).
    const auto chain = [](Controls& c) {
        const std::vector<TWinControl*> all = c.all();
        std::vector<std::size_t> order;
        QWidget* w = all[0]->Widget();
        for (int step = 0; step < 100 && order.size() < all.size(); ++step, w = w->nextInFocusChain())
            for (std::size_t i = 0; i < all.size(); ++i)
                if (all[i]->Widget() == w && std::find(order.begin(), order.end(), i) == order.end())
                    order.push_back(i);
        return order;
    };
    EXPECT_EQ(chain(late), (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(chain(late), chain(early));
    for (std::size_t i = 0; i < early.all().size(); ++i) {
        QWidget* a = early.all()[i]->Widget();
        QWidget* b = late.all()[i]->Widget();
        EXPECT_EQ(b->geometry(), a->geometry()) << i;
        EXPECT_EQ(b->isVisible(), a->isVisible()) << i;
        EXPECT_EQ(b->isEnabled(), a->isEnabled()) << i;
        EXPECT_EQ(b->font(), a->font()) << i;
        EXPECT_EQ(b->palette().color(QPalette::Base), a->palette().color(QPalette::Base)) << i;
        EXPECT_EQ(b->palette().color(QPalette::Text), a->palette().color(QPalette::Text)) << i;
        EXPECT_EQ(b->accessibleName(), a->accessibleName()) << i;
        EXPECT_EQ(b->contextMenuPolicy(), a->contextMenuPolicy()) << i;
        EXPECT_EQ(seen[&late][i], seen[&early][i]) << i;
    }
    EXPECT_EQ(late.shown.Line()->text(), early.shown.Line()->text());
    EXPECT_EQ(late.shown.Line()->cursorPosition(), 0);
    auto* lateView = static_cast<QAbstractItemView*>(late.list.Widget());
    EXPECT_EQ(lateView->currentIndex().row(), 8);
    EXPECT_EQ(lateView->verticalScrollBar()->value(),
              static_cast<QAbstractItemView*>(early.list.Widget())->verticalScrollBar()->value());
    auto* lateBox = static_cast<QTextEdit*>(late.box.Widget());
    auto* earlyBox = static_cast<QTextEdit*>(early.box.Widget());
    EXPECT_EQ(lateBox->toPlainText(), earlyBox->toPlainText());
    EXPECT_EQ(lateBox->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(lateBox->horizontalScrollBar()->isVisible(), earlyBox->horizontalScrollBar()->isVisible());
    EXPECT_EQ(late.form.Window()->focusWidget(), lateView);
    EXPECT_EQ(early.form.Window()->focusWidget(), early.list.Widget());
}

} // namespace
