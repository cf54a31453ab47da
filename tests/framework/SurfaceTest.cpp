// A form's surface as the user sees it: where DrawText puts its ink, what the windowless controls leave
// on it after a resize, when an error raised inside a paint is reported, and what a paint brings to the
// screen.
#include "Edit.h"
#include "Exceptions.h"
#include "Label.h"
#include "ListBox.h"
#include "support/AppFixture.h"
#include "support/Ink.h"
#include "support/Pattern.h"

#include <QAbstractScrollArea>
#include <QBackingStore>
#include <QPaintEvent>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest-spi.h>
#include <string>
#include <vector>

namespace {

class Surface : public AppFixture {
protected:
    static constexpr Rgb32 kPaper = 0xFFFFFFFF;

    // The box of every pixel that is not paper, empty when there is none.
    static TRect inkBox(const TPixelBuffer& b, const TRect& area) {
        return InkBox(area, [&](int x, int y) {
            return (b.Bits[static_cast<std::size_t>(y) * b.Stride + x] | 0xFF000000u) != kPaper;
        });
    }
};

// One canvas over a plain white buffer, black text on a clear brush.
struct Paper {
    static constexpr int kW = 200, kH = 60;
    std::vector<Rgb32> pixels = std::vector<Rgb32>(static_cast<std::size_t>(kW) * kH, 0xFFFFFFFF);
    TPixelBuffer buffer{pixels.data(), kW, kH, kW};
    TCanvas canvas{buffer, {0, 0}, {0, 0, kW, kH}};
    Paper() {
        canvas.Brush.Style = TBrushStyle::bsClear;
        canvas.Font.Color = clBlack;
    }
};

TRect shifted(TRect r, int dx, int dy) {
    return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

TEST_F(Surface, DrawTextPlacesItsInkByItsFlags) {
    const TRect r{20, 10, 140, 50}; // 120 x 40
    const auto ink = [&](const char* text, unsigned flags, TRect rect) {
        Paper p;
        p.canvas.DrawText(text, rect, flags);
        return inkBox(p.buffer, {0, 0, Paper::kW, Paper::kH});
    };
    Paper measure;
    const int w = measure.canvas.TextWidth("Ab"), h = measure.canvas.TextHeight("Ab");
    const TRect left = ink("Ab", DT_LEFT, r);
    ASSERT_FALSE(left.IsEmpty()) << "no text drawn";
    EXPECT_GE(left.Left, r.Left);
    EXPECT_LE(left.Right, r.Left + w);
    EXPECT_GE(left.Top, r.Top);
    EXPECT_LE(left.Bottom, r.Top + h);

    struct Case {
        unsigned flags;
        int dx, dy;
    };
    const int across = (r.Width() - w) / 2, down = (r.Height() - h) / 2;
    const Case cases[] = {
        {DT_CENTER, across, 0},
        {DT_RIGHT, r.Width() - w, 0},
        {DT_VCENTER | DT_SINGLELINE, 0, down},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, across, down},
        {DT_VCENTER, 0, 0}, // vertical centring only for a single line
        {DT_LEFT | DT_NOPREFIX, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ink("Ab", c.flags, r), shifted(left, c.dx, c.dy)) << "flags 0x" << std::hex << c.flags;

    // "&" marks the next letter, underlined below it; "&&" is one "&"; DT_NOPREFIX shows it as it is.
    const TRect marked = ink("&Ab", DT_LEFT, r);
    EXPECT_EQ(marked.Left, left.Left);
    EXPECT_EQ(marked.Top, left.Top);
    EXPECT_EQ(marked.Right, left.Right);
    EXPECT_GT(marked.Bottom, left.Bottom) << "no underline";
    EXPECT_EQ(ink("&&Ab", DT_LEFT, r), ink("&Ab", DT_LEFT | DT_NOPREFIX, r));
    EXPECT_GT(ink("&Ab", DT_LEFT | DT_NOPREFIX, r).Right, left.Right);

    // A tab expands to a stop to the right; without DT_EXPANDTABS nothing is drawn before the letter.
    Paper space;
    const TRect tabbed = ink("\tA", DT_LEFT | DT_EXPANDTABS, r);
    EXPECT_GE(tabbed.Left - ink("A", DT_LEFT, r).Left, 4 * space.canvas.TextWidth(" "));

    // Text wider than the rectangle is clipped to it unless DT_NOCLIP.
    const TRect narrow{20, 10, 40, 50};
    EXPECT_LE(ink("WWWWWWWW", DT_LEFT, narrow).Right, narrow.Right);
    EXPECT_GT(ink("WWWWWWWW", DT_LEFT | DT_NOCLIP, narrow).Right, narrow.Right);

    // DT_CALCRECT measures and draws nothing.
    Paper calc;
    TRect measured{20, 10, 25, 12};
    EXPECT_EQ(calc.canvas.DrawText("Ab", measured, DT_CALCRECT), h);
    EXPECT_EQ(measured, (TRect{20, 10, 20 + w, 10 + h}));
    EXPECT_TRUE(inkBox(calc.buffer, {0, 0, Paper::kW, Paper::kH}).IsEmpty());
}

TEST_F(Surface, ControlsMadeBeforeAResizeDrawIntoTheNewSurface) {
    TForm form;
    form.Color = clWhite;
    form.SetClientSize(60, 30);
    TLabel near(&form), far(&form);
    near.SetCaption("Ab");
    near.SetBounds(5, 5, near.Width(), near.Height());
    far.SetCaption("Ab");
    // Past the first surface: the canvas must not stay clipped to the old size either.
    far.SetBounds(200, 150, far.Width(), far.Height());
    form.SetClientSize(300, 200);
    form.PaintControls({0, 0, 300, 200});
    const TPixelBuffer b = form.Buffer();
    EXPECT_FALSE(inkBox(b, near.BoundsRect()).IsEmpty());
    EXPECT_FALSE(inkBox(b, far.BoundsRect()).IsEmpty());
}

// A windowless control whose paint fails as the program's handlers may.
class Failing : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    bool reportAtOnce = false;
    void Paint() override {
        if (reportAtOnce)
            Application->Dispatch([] { throw EReadError("Stream read error"); });
        else
            throw EReadError("Stream read error");
    }
};

TEST_F(Surface, AnErrorRaisedWhilePaintingIsReportedOnceAfterThePaint) {
    TForm form;
    form.SetClientSize(60, 30);
    Failing failing(&form);
    failing.SetBounds(0, 0, 10, 10);
    form.PaintControls({0, 0, 60, 30});
    EXPECT_TRUE(reports.empty()) << "reported inside the paint";
    processEvents();
    EXPECT_EQ(reports, std::vector<AnsiString>{"Stream read error."});

    // The recorder itself refuses a report made while a paint is in progress.
    failing.reportAtOnce = true;
    EXPECT_NONFATAL_FAILURE(form.PaintControls({0, 0, 60, 30}), "reported while painting");
}

// A windowless control that draws a picture larger than itself, as a skin behind a whole window does.
class Backdrop : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    void Paint() override {
        const TRgbImage picture{
            Width() + 40, Height() + 40,
            std::vector<Rgb32>(static_cast<std::size_t>(Width() + 40) * (Height() + 40), 0xFF204060u)};
        Canvas().Draw(-20, -20, picture);
    }
};

std::string textOf(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// One widget's paints, in order, each as the rectangles of its region ("40,20 30x20").
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget* w) { w->installEventFilter(this); }
    std::vector<std::string> paints;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            std::string text;
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                text += (text.empty() ? "" : "; ") + textOf(r);
            paints.push_back(text);
        }
        return false;
    }
};

TEST_F(Surface, APaintBringsWhatChangedToTheScreenOnceAndLeavesTheWidgetsBesideItAlone) {
    TForm form;
    form.SetClientSize(120, 80);
    Backdrop back(&form), spot(&form);
    back.SetBounds(0, 0, 120, 80);
    spot.SetBounds(40, 20, 30, 20);
    TEdit field(&form);
    field.SetBounds(10, 50, 60, 21);
    // Over the spot's right edge: the list's rows hide the part of the spot from x = 62 on.
    TListBox list(&form);
    list.SetBounds(60, 10, 50, 40);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
    processEvents();

    const auto fill = [&spot](TRect r) { return [&spot, r] { spot.Canvas().FillRect(r); }; };
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> windowPaints; // client coordinates
        std::vector<std::string> fieldPaints = {};
    };
    const Case cases[] = {
        {"invalidated", [&spot] { spot.Invalidate(); }, {"40,20 22x20"}},
        {"drawn on at once", fill({2, 3, 7, 8}), {"42,23 5x5"}},
        {"drawn on past its edges", fill({-10, -10, 5, 50}), {"40,20 5x20"}},
        {"drawn on under the list", fill({25, 5, 30, 10}), {}},
        // The line repaints itself, edge included, alone: not the skin behind it.
        {"a new text in the edit", [&field] { field.SetText("new text"); }, {}, {"0,0 60x21"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PaintLog window(form.Window()), beside(field.Widget()),
            rows(static_cast<QAbstractScrollArea*>(list.Widget())->viewport());
        c.change();
        processEvents();
        EXPECT_EQ(window.paints, c.windowPaints);
        EXPECT_EQ(beside.paints, c.fieldPaints);
        EXPECT_EQ(rows.paints, std::vector<std::string>{});
    }
}

TEST_F(Surface, AHiddenFormGivesBackItsSurfaceAndShownAgainShowsTheSamePixels) {
    TForm form;
    form.Color = clWhite;
    form.SetClientSize(80, 40);
    TLabel label(&form);
    label.SetCaption("Ab");
    label.SetBounds(10, 10, label.Width(), label.Height());
    const auto shownPixels = [&form] {
        form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
        processEvents();
        const TPixelBuffer b = form.Buffer();
        std::vector<Rgb32> pixels;
        for (int y = 0; y < b.Height; ++y)
            for (int x = 0; x < b.Width; ++x)
                pixels.push_back(b.Bits[static_cast<std::size_t>(y) * b.Stride + x] | 0xFF000000u);
        return pixels;
    };
    const std::vector<Rgb32> first = shownPixels();
    ASSERT_FALSE(inkBox(form.Buffer(), label.BoundsRect()).IsEmpty()) << "the label was not painted";
    form.Hide();
    EXPECT_FALSE(form.Window()->HasBuffer());
    EXPECT_EQ(shownPixels(), first);
}

// A window paints straight into Qt's store and keeps no surface of its own, yet shows what a twin with a
// surface of its own shows: at the first paint, after a change, after drawing outside a paint. A paint
// touches no pixel outside its region, where Qt may keep a child's.
TEST_F(Surface, AWindowPaintsStraightIntoQtsStoreAsIfItKeptASurfaceOfItsOwn) {
    struct Window {
        TForm form;
        Pattern back{&form};
        TLabel label{&form};
        TEdit field{&form};
        TListBox list{&form};
        explicit Window(bool ownSurface) {
            form.Color = clWhite;
            form.SetClientSize(160, 100);
            back.SetBounds(0, 0, 120, 100);
            label.SetCaption("Ab");
            label.SetBounds(130, 10, label.Width(), label.Height());
            // Over the backdrop: its part of the window's paints is bands around them.
            field.SetBounds(10, 40, 60, 21);
            list.SetBounds(60, 10, 50, 25);
            if (ownSurface)
                form.Buffer();
            form.Show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
        }
    };
    Window direct(false), kept(true);
    processEvents();
    // The pixels the windowless controls and the background give, leaving out the widgets' own.
    const auto sameAsKept = [&] {
        const QImage &a = onScreen(direct.form), &b = onScreen(kept.form);
        const QRect widgets[] = {direct.field.Widget()->geometry(), direct.list.Widget()->geometry()};
        int differ = 0;
        for (int y = 0; y < direct.form.ClientHeight(); ++y)
            for (int x = 0; x < direct.form.ClientWidth(); ++x)
                differ += std::none_of(std::begin(widgets), std::end(widgets),
                                       [&](const QRect& w) { return w.contains(x, y); }) &&
                          a.pixel(x, y) != b.pixel(x, y);
        return differ;
    };
    EXPECT_FALSE(direct.form.Window()->HasBuffer());
    EXPECT_EQ(sameAsKept(), 0) << "first paint";

    for (Window* w : {&direct, &kept})
        w->label.SetCaption("Abc");
    processEvents();
    EXPECT_EQ(sameAsKept(), 0) << "a new caption";

    // Two bands with a gap: what lies in the gap is left as it is.
    const QRect left(0, 70, 20, 10), right(40, 70, 20, 10), gap(30, 75, 1, 1);
    auto* store = static_cast<QImage*>(direct.form.Window()->backingStore()->paintDevice());
    store->setPixel(gap.topLeft(), 0xFF123456u);
    store->setPixel(left.topLeft(), 0xFF123456u);
    direct.form.Window()->repaint(QRegion(left) + QRegion(right));
    EXPECT_EQ(onScreen(direct.form).pixel(gap.topLeft()), 0xFF123456u);
    EXPECT_EQ(onScreen(direct.form).pixel(left.topLeft()), patternAt(left.x(), left.y()));
    direct.form.Window()->repaint(gap);
    EXPECT_FALSE(direct.form.Window()->HasBuffer());
    EXPECT_EQ(sameAsKept(), 0) << "the gap painted";

    // Drawing outside a paint needs pixels to draw on: the window makes its own, with the controls on it.
    for (Window* w : {&direct, &kept}) {
        w->back.Canvas().Brush.Color = clRed;
        w->back.Canvas().FillRect({5, 5, 15, 15});
    }
    processEvents();
    EXPECT_TRUE(direct.form.Window()->HasBuffer());
    EXPECT_EQ(onScreen(direct.form).pixel(7, 7), 0xFFFF0000u);
    EXPECT_EQ(sameAsKept(), 0) << "drawn on outside a paint";
}

} // namespace
