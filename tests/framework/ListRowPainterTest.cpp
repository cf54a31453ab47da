// The list box's own row painter against Qt's styled delegate: both draw the same list in the same state,
// and every pixel must agree, in each state the program's lists are seen in.
#include "ListRowPainter.h"
#include "Edit.h"
#include "Exceptions.h"
#include "ListBox.h"
#include "support/AppFixture.h"
#include "support/NamedCases.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <functional>
#include <sstream>

namespace {

// Where two pictures of the same size differ: the count and the first place.
std::string difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return "sizes differ";
    int count = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0) {
                firstX = x;
                firstY = y;
            }
    if (count == 0)
        return {};
    std::ostringstream s;
    s << count << " pixels differ, the first at (" << firstX << ", " << firstY << ")";
    return s.str();
}

class ListRows : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        form = std::make_unique<TForm>();
        form->SetClientSize(300, 340);
        form->Color = clBlack;
        list = std::make_unique<TListBox>(form.get());
        list->SetBounds(8, 32, 121, 297);
        list->SetFont({"MS Sans Serif", 12, clYellow});
        list->SetColor(clBlack);
        list->SetItemHeight(13);
        std::vector<AnsiString> items;
        for (int i = 1; i <= 40; ++i)
            items.push_back(FmtStr("%03d - ", i) + AnsiString(cp(u8"Бутончик Ёж")));
        items[3] = cp(u8"004 - Выдрёнок, чьё имя шире всего списка");
        items[5] = "";
        items[6] = "   ";
        list->SetItems(std::move(items));
        other = std::make_unique<TEdit>(form.get());
        other->SetBounds(150, 32, 100, 21);
        form->Show();
        processEvents();
    }
    void TearDown() override {
        other.reset();
        list.reset();
        form.reset();
        AppFixture::TearDown();
    }
    QAbstractItemView* view() const { return static_cast<QAbstractItemView*>(list->Widget()); }
    // The list as Qt's styled delegate draws it in its present state.
    QImage byQt() const {
        QAbstractItemDelegate* own = view()->itemDelegate();
        QStyledItemDelegate qt;
        view()->setItemDelegate(&qt);
        QImage shown = view()->grab().toImage();
        view()->setItemDelegate(own);
        return shown;
    }
    QImage byOwn() const { return view()->grab().toImage(); }

    std::unique_ptr<TForm> form;
    std::unique_ptr<TListBox> list;
    std::unique_ptr<TEdit> other;
};

// The program gives every colour group the same colours; these tell them apart.
void distinctColourGroups(TListBox& l) {
    QPalette p = l.Widget()->palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, Qt::darkGreen);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::cyan);
    p.setColor(QPalette::Inactive, QPalette::Text, Qt::magenta);
    p.setColor(QPalette::Disabled, QPalette::Highlight, Qt::gray);
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, Qt::darkBlue);
    p.setColor(QPalette::Disabled, QPalette::Text, Qt::darkRed);
    l.Widget()->setPalette(p);
}

struct State {
    const char* name;
    std::function<void(TListBox&, TEdit&)> set;
};
using named_cases::PrintTo;

class ListRowStates : public ListRows, public ::testing::WithParamInterface<State> {};

TEST_P(ListRowStates, DrawnAsByQtsDelegate) {
    ASSERT_NE(dynamic_cast<ListRowPainter*>(view()->itemDelegate()), nullptr);
    GetParam().set(*list, *other);
    processEvents();
    const QImage qt = byQt();
    EXPECT_EQ(difference(byOwn(), qt), "");
    // Drawn twice, from the rows' kept lines.
    EXPECT_EQ(difference(byOwn(), qt), "");
    // A painter that has drawn no row yet draws their glyphs first, then the pixels it kept of them.
    view()->setItemDelegate(new ListRowPainter(view()));
    EXPECT_EQ(difference(byOwn(), qt), "") << "first paint";
    EXPECT_EQ(difference(byOwn(), qt), "") << "second paint";
}

const State kStates[] = {
    {"Unfocused", [](TListBox&, TEdit& other) { other.SetFocus(); }},
    {"UnfocusedSelected",
     [](TListBox& l, TEdit& other) {
         l.SetItemIndex(2);
         other.SetFocus();
     }},
    {"Focused", [](TListBox& l, TEdit&) { l.SetFocus(); }},
    {"FocusedSelected",
     [](TListBox& l, TEdit&) {
         l.SetFocus();
         l.SetItemIndex(2);
     }},
    {"FocusedLongRowSelected",
     [](TListBox& l, TEdit&) {
         l.SetFocus();
         l.SetItemIndex(3);
     }},
    {"FocusedEmptyRowSelected",
     [](TListBox& l, TEdit&) {
         l.SetFocus();
         l.SetItemIndex(5);
     }},
    {"ScrolledToTheEnd",
     [](TListBox& l, TEdit&) {
         l.SetFocus();
         l.SetItemIndex(l.Count() - 1);
     }},
    {"Disabled",
     [](TListBox& l, TEdit&) {
         l.SetItemIndex(2);
         l.SetEnabled(false);
     }},
    {"ColourGroupsUnfocused",
     [](TListBox& l, TEdit& other) {
         distinctColourGroups(l);
         l.SetItemIndex(2);
         other.SetFocus();
     }},
    {"ColourGroupsFocused",
     [](TListBox& l, TEdit&) {
         distinctColourGroups(l);
         l.SetItemIndex(2);
         l.SetFocus();
     }},
    {"ColourGroupsDisabled",
     [](TListBox& l, TEdit&) {
         distinctColourGroups(l);
         l.SetItemIndex(2);
         l.SetEnabled(false);
     }},
    // Text that cannot stand as kept pixels is drawn as glyphs, also where the font's are compiled in.
    {"TranslucentText",
     [](TListBox& l, TEdit&) {
         QPalette p = l.Widget()->palette();
         p.setColor(QPalette::Text, QColor(255, 255, 0, 128));
         l.Widget()->setPalette(p);
         l.SetItemIndex(2);
     }},
    {"OwnFontColoursAndTallRows",
     [](TListBox& l, TEdit&) {
         l.SetFont({"Arial", 15, clRed, true});
         l.SetColor(clWhite);
         l.SetItemHeight(21);
         l.SetFocus();
         l.SetItemIndex(1);
     }},
    {"RowsLowerThanTheText",
     [](TListBox& l, TEdit&) {
         l.SetItemHeight(8);
         l.SetFocus();
         l.SetItemIndex(4);
     }},
    {"NarrowerThanItsRows",
     [](TListBox& l, TEdit&) {
         l.SetBounds(8, 32, 57, 281);
         l.SetFont({"MS Sans Serif", 11, clYellow});
         l.SetFocus();
         l.SetItemIndex(0);
     }},
    {"FewRowsNoScrollBar",
     [](TListBox& l, TEdit&) {
         l.SetItems({"001 - a", "002 - b", cp(u8"003 - в")});
         l.SetFocus();
         l.SetItemIndex(1);
     }},
};
INSTANTIATE_TEST_SUITE_P(States, ListRowStates, ::testing::ValuesIn(kStates), named_cases::CaseName{});

// The focus frame's pixels depend on where it lies; each place a row is shown in, and again once kept.
TEST_F(ListRows, TheFocusedRowInEveryPlace) {
    list->SetFocus();
    const int shown = list->Widget()->height() / list->ItemHeight();
    for (int pass = 0; pass < 2; ++pass)
        for (int row = 0; row <= shown; ++row) {
            list->SetItemIndex(row);
            processEvents();
            const QImage qt = byQt();
            EXPECT_EQ(difference(byOwn(), qt), "") << "row " << row << ", pass " << pass;
        }
}

// Past so many rows the painter lets the pixels it kept of the earliest go, and draws them anew.
TEST_F(ListRows, RowsWhoseKeptPixelsWentAreDrawnAsByQtAgain) {
    std::vector<AnsiString> items;
    for (int i = 1; i <= 150; ++i)
        items.push_back(FmtStr("%03d - ", i) + AnsiString(cp(u8"Бутончик Ёж")));
    list->SetItems(std::move(items));
    list->SetFocus();
    const auto walk = [this](int from, int to) {
        for (int row = from; row != to; row += from < to ? 1 : -1) {
            list->SetItemIndex(row);
            processEvents();
        }
    };
    walk(0, 150);
    walk(149, 10);
    const QImage qt = byQt();
    EXPECT_EQ(difference(byOwn(), qt), "");
    walk(10, 0);
    EXPECT_EQ(difference(byOwn(), byQt()), "") << "at the top";
}

// Hidden, the list gives back the coloured pixels it kept; shown again, it draws them anew (the window
// comes back inactive, under another frame).
TEST_F(ListRows, ShownAgainAfterTheListOrItsWindowWasHidden) {
    const std::pair<const char*, std::function<void(bool)>> hidings[] = {
        {"the window", [this](bool shown) { form->SetVisible(shown); }},
        {"the list", [this](bool shown) { list->SetVisible(shown); }},
    };
    list->SetFocus();
    for (const auto& [what, show] : hidings) {
        SCOPED_TRACE(what);
        for (int row = 0; row < 6; ++row) {
            list->SetItemIndex(row);
            processEvents();
        }
        show(false);
        processEvents();
        show(true);
        list->SetFocus();
        processEvents();
        EXPECT_EQ(difference(byOwn(), byQt()), "");
    }
}

// The frames are kept for the places the focus was seen in last, and only for so many.
TEST_F(ListRows, FocusFramesAreKeptForTheLatestPlacesOnly) {
    RowFocusFrames frames;
    QStyleOptionFocusRect focus;
    focus.palette = list->Widget()->palette();
    focus.state = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const auto serialAt = [&](std::size_t place) {
        focus.rect = QRect(0, static_cast<int>(place) * 13, 100, 13);
        return frames.Get(focus, Qt::blue, Qt::white, *list->Widget()->style(), nullptr, {}).serial;
    };
    constexpr std::size_t places = RowFocusFrames::kMostKept + 4;
    std::vector<quint64> first;
    for (std::size_t place = 0; place < places; ++place)
        first.push_back(serialAt(place));
    for (std::size_t place = places - RowFocusFrames::kMostKept; place < places; ++place)
        EXPECT_EQ(serialAt(place), first[place]) << "place " << place << " drawn again";
    EXPECT_NE(serialAt(0), first[0]) << "the oldest place is still kept";
}

// The states differ on screen, so the comparison above sees focus, selection and the window's activation.
TEST_F(ListRows, TheStatesComparedLookDifferent) {
    other->SetFocus();
    processEvents();
    const QImage unfocused = byOwn();
    list->SetItemIndex(2);
    processEvents();
    const QImage unfocusedSelected = byOwn();
    list->SetFocus();
    processEvents();
    const QImage focusedSelected = byOwn();
    EXPECT_NE(unfocused, unfocusedSelected);
    EXPECT_NE(unfocusedSelected, focusedSelected);
}

// Counts the item drawings Qt's delegate asks of the style.
class CountingStyle : public QProxyStyle {
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ItemViewItem)
            ++items;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable int items = 0;
};

TEST_F(ListRows, PlainRowsAreDrawnWithoutTheStylesItemAndOthersByIt) {
    CountingStyle style;
    view()->setStyle(&style);
    list->SetFocus();
    list->SetItemIndex(3);
    processEvents();
    (void)byOwn();
    EXPECT_EQ(style.items, 0);
    list->SetItems({"one line", "two\nlines"});
    list->SetItemIndex(1);
    processEvents();
    const QImage qt = byQt();
    style.items = 0;
    EXPECT_EQ(difference(byOwn(), qt), "");
    EXPECT_EQ(style.items, 1) << "the row of two lines";
    view()->setStyle(nullptr);
}

} // namespace
