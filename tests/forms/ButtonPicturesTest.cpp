#include "support/ProgramFixture.h"

#include <map>

namespace {

struct Expected {
    TForm* (*form)();
    TOutlookBtn* (*button)();
    int px, py; // where the picture's top-left lands inside the button
};

const Expected kButtons[] = {
    {[]() -> TForm* { return Form4; }, [] { return Form4->OutlookBtn1.get(); }, 4, 1},
    {[]() -> TForm* { return Form4; }, [] { return Form4->OutlookBtn2.get(); }, 2, 0},
    {[]() -> TForm* { return Form4; }, [] { return Form4->OutlookBtn3.get(); }, 2, 3},
    {[]() -> TForm* { return Form4; }, [] { return Form4->OutlookBtn4.get(); }, 1, 1},
    {[]() -> TForm* { return Form4; }, [] { return Form4->OutlookBtn5.get(); }, 0, 1},
    {[]() -> TForm* { return Form4; }, [] { return Form4->OutlookBtn6.get(); }, 0, 2},
    {[]() -> TForm* { return Form1; }, [] { return Form1->OutlookBtn1.get(); }, 2, 1},
    {[]() -> TForm* { return Form1; }, [] { return Form1->OutlookBtn2.get(); }, 2, 0},
    {[]() -> TForm* { return Form1; }, [] { return Form1->OutlookBtn3.get(); }, 1, 1},
    {[]() -> TForm* { return Form1; }, [] { return Form1->OutlookBtn4.get(); }, 4, 1},
    {[]() -> TForm* { return Form2; }, [] { return Form2->OutlookBtn1.get(); }, 0, 1},
    {[]() -> TForm* { return Form2; }, [] { return Form2->OutlookBtn2.get(); }, 0, 2},
    {[]() -> TForm* { return Form2; }, [] { return Form2->OutlookBtn3.get(); }, 2, 0},
    {[]() -> TForm* { return Form2; }, [] { return Form2->OutlookBtn4.get(); }, 2, 3},
    {[]() -> TForm* { return Form2; }, [] { return Form2->OutlookBtn5.get(); }, 2, 1},
    {[]() -> TForm* { return Form2; }, [] { return Form2->OutlookBtn6.get(); }, 4, 1},
    {[]() -> TForm* { return Form3; }, [] { return Form3->OutlookBtn1.get(); }, 2, 0},
    {[]() -> TForm* { return Form3; }, [] { return Form3->OutlookBtn2.get(); }, 2, 1},
    {[]() -> TForm* { return Form3; }, [] { return Form3->OutlookBtn3.get(); }, 1, 1},
    {[]() -> TForm* { return Form3; }, [] { return Form3->OutlookBtn4.get(); }, 0, 1},
};

using ProgramButtons = ProgramFixture;

// Every picture lands where the layout puts it, and exactly its black pixels let the star field beneath
// show through; buttons that overlap by a pixel are composed in creation order.
TEST_F(ProgramButtons, PicturesLandInPlaceAndOnlyBlackShowsTheStars) {
    const TRgbImage& sky = SharedStarField().Rgb();
    std::vector<Rgb32> stars(536 * 370);
    for (int y = 0; y < 370; ++y)
        for (int x = 0; x < 536; ++x)
            stars[static_cast<std::size_t>(y) * 536 + x] = sky.At(x % sky.Width, y % sky.Height);
    std::map<TForm*, std::vector<Rgb32>> expected;
    for (int i = 0; i < 4; ++i)
        expected[form(i)] = stars;
    for (TForm* f : {static_cast<TForm*>(Form4), static_cast<TForm*>(Form1), static_cast<TForm*>(Form2),
                     static_cast<TForm*>(Form3)})
        for (TGraphicControl* c : f->GraphicControls()) {
            auto* b = dynamic_cast<TOutlookBtn*>(c);
            if (!b)
                continue;
            const Expected* e = nullptr;
            for (const Expected& x : kButtons)
                if (x.button() == b)
                    e = &x;
            ASSERT_NE(e, nullptr) << b->Name;
            const TRgbImage& pic = b->Bitmap().Rgb();
            for (int y = 0; y < pic.Height; ++y)
                for (int x = 0; x < pic.Width; ++x) {
                    const int bx = e->px + x, by = e->py + y;
                    if (bx >= b->Width() || by >= b->Height() || (pic.At(x, y) & 0xFFFFFF) == 0)
                        continue;
                    expected[f][static_cast<std::size_t>(b->Top() + by) * 536 + b->Left() + bx] =
                        pic.At(x, y);
                }
        }
    for (int i = 0; i < 4; ++i) {
        TForm& f = *form(i);
        f.PaintControls({0, 0, 536, 370});
        const TPixelBuffer buf = f.Buffer();
        for (const Expected& e : kButtons) {
            if (e.form() != &f)
                continue;
            TOutlookBtn& b = *e.button();
            EXPECT_EQ(b.BitmapRect().Left, e.px) << f.Name << " " << b.Name;
            EXPECT_EQ(b.BitmapRect().Top, e.py) << f.Name << " " << b.Name;
            int mismatches = 0;
            for (int y = b.Top(); y < b.Top() + b.Height() && y < 370; ++y)
                for (int x = b.Left(); x < b.Left() + b.Width(); ++x)
                    mismatches += (buf.Bits[static_cast<std::size_t>(y) * buf.Stride + x] | 0xFF000000u) !=
                                  (expected[&f][static_cast<std::size_t>(y) * 536 + x] | 0xFF000000u);
            EXPECT_EQ(mismatches, 0) << f.Name << " " << b.Name;
        }
    }
}

TEST_F(ProgramButtons, EveryButtonIsFlatWithoutHandlerOnTheOneNamingItsWindow) {
    for (const Expected& e : kButtons) {
        TOutlookBtn& b = *e.button();
        EXPECT_EQ(b.Style(), bsMSOffice) << b.Name;
        EXPECT_FALSE(b.Checked());
        EXPECT_TRUE(b.Caption().empty());
    }
    EXPECT_FALSE(Form4->OutlookBtn1->OnClick);
    EXPECT_FALSE(Form1->OutlookBtn2->OnClick);
    EXPECT_FALSE(Form2->OutlookBtn4->OnClick);
    EXPECT_FALSE(Form3->OutlookBtn3->OnClick);
}

} // namespace
