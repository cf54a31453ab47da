// The windows on dense screens: Qt scales each window by the device pixel ratio, and the surface that the
// windowless controls and pictures are drawn into must become sharp blocks at an integer ratio and stay
// unblended at a fractional one, the same whether a window repaints whole or in parts.
#include "Fonts.h"
#include "QtText.h"
#include "support/ProgramFixture.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace {

class DenseScreen : public ProgramFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        qputenv("QT_SCALE_FACTOR", GetParam());
        ProgramFixture::SetUp();
        Form4->Show();
        Form4->ListBox2->SetItemIndex(0);
        processEvents();
    }
    void TearDown() override {
        ProgramFixture::TearDown();
        qunsetenv("QT_SCALE_FACTOR");
    }
    static double ratio() { return std::atof(GetParam()); }
    // The first species in its fields, with its committed picture.
    static void showFirstSpecies() {
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(VIM_SOURCE_ROOT);
        Form4->ListBox2Click(nullptr);
        std::filesystem::current_path(previous);
    }
    // The window's client area as the screen gets it, in device pixels, painting only region.
    static QImage render(TForm& form, const QRegion& region) {
        QWidget* w = form.Window();
        const qreal dpr = w->devicePixelRatioF();
        QPixmap pixmap(w->size() * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::magenta);
        // The region keeps its place in the picture.
        w->render(&pixmap, region.boundingRect().topLeft(), region, QWidget::DrawWindowBackground);
        return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QImage surface(TForm& form) {
        form.Window()->repaint();
        const TPixelBuffer b = form.Buffer();
        QImage img(reinterpret_cast<const uchar*>(b.Bits), b.Width, b.Height, int(b.Stride * 4),
                   QImage::Format_RGB32);
        return img.copy();
    }
};

// Every device pixel shows one surface pixel unchanged: the one nearest below it; at 2 that makes each
// surface pixel a 2 x 2 block.
TEST_P(DenseScreen, SpeciesPictureAndButtonsAreNotSmoothed) {
    ASSERT_DOUBLE_EQ(Form4->Window()->devicePixelRatioF(), ratio());
    const QImage shown = render(*Form4, QRegion(0, 0, 536, 370));
    const QImage source = surface(*Form4);
    const QRect areas[] = {{408, 32, 121, 121}, {8, 336, 121, 30}, {5, 0, 65, 30}};
    for (const QRect& a : areas) {
        int wrong = 0;
        for (int y = int(std::ceil(a.top() * ratio())); y < int((a.bottom() + 1) * ratio()); ++y)
            for (int x = int(std::ceil(a.left() * ratio())); x < int((a.right() + 1) * ratio()); ++x) {
                const QRgb d = shown.pixel(x, y);
                // Nearest sampling picks from the pixel under the device pixel's centre or beside it.
                const int sx = int((x + 0.5) / ratio()), sy = int((y + 0.5) / ratio());
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx = -1; dx <= 1 && !found; ++dx)
                        found = source.valid(sx + dx, sy + dy) && source.pixel(sx + dx, sy + dy) == d;
                wrong += !found;
                if (ratio() == 2 && source.pixel(x / 2, y / 2) != d)
                    ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "area " << a.x() << "," << a.y() << " at ratio " << ratio();
    }
}

// A repaint of a part (a button under the mouse, a new picture) matches the same part of a whole one, so
// no seams are left where parts meet.
TEST_P(DenseScreen, PartialRepaintsMatchTheWholeWindow) {
    const QImage whole = render(*Form4, QRegion(0, 0, 536, 370));
    for (const QRect part : {QRect(128, 336, 81, 30), QRect(408, 32, 121, 121), QRect(7, 3, 13, 11)}) {
        const QImage partial = render(*Form4, QRegion(part));
        int differ = 0;
        const QRect device(int(std::ceil(part.left() * ratio())), int(std::ceil(part.top() * ratio())),
                           int(part.width() * ratio()) - 1, int(part.height() * ratio()) - 1);
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                differ += partial.pixel(x, y) != whole.pixel(x, y);
        EXPECT_EQ(differ, 0) << "part at " << part.x() << "," << part.y() << " ratio " << ratio();
    }
}

// The blank columns between the inked ones of a text drawn on one line at a ratio, in logical pixels: for
// each space the gap that holds it, and for each word between spaces the widest gap inside it.
struct Gaps {
    std::vector<double> atSpace;
    std::vector<double> inWord;
    // By how much the narrowest word gap stands out from the gaps in the words either side of it.
    double Margin() const {
        double margin = 1e9;
        for (std::size_t i = 0; i < atSpace.size(); ++i)
            margin = std::min(margin, atSpace[i] - std::max(inWord[i], inWord[i + 1]));
        return margin;
    }
};

Gaps inkGaps(const QString& text, const QFont& font, double ratio) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const int left = 2, baseline = 20;
    QImage image(int(std::ceil((line.naturalTextWidth() + 2 * left) * ratio)), int(30 * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::yellow);
        p.drawText(left, baseline, text);
    }
    std::vector<bool> inked(std::size_t(image.width()));
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            inked[std::size_t(x)] = inked[std::size_t(x)] || image.pixel(x, y) != qRgb(0, 0, 0);
    const auto deviceX = [&](qsizetype i) { return (left + line.cursorToX(int(i))) * ratio; };
    std::vector<double> spaces; // the middle of each, in device pixels
    std::vector<double> wordEnds;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u' ') {
            spaces.push_back((deviceX(i) + deviceX(i + 1)) / 2);
            wordEnds.push_back(deviceX(i));
        }
    wordEnds.push_back(deviceX(text.size()));
    Gaps gaps{std::vector<double>(spaces.size()), std::vector<double>(wordEnds.size())};
    int from = -1;
    bool seenInk = false;
    for (int x = 0; x < image.width(); ++x) {
        if (!inked[std::size_t(x)]) {
            from = from < 0 ? x : from;
            continue;
        }
        if (seenInk && from >= 0) {
            const double width = (x - from) / ratio;
            const auto space = std::find_if(spaces.begin(), spaces.end(),
                                            [&](double m) { return from <= m + 1 && m - 1 <= x; });
            if (space != spaces.end()) {
                gaps.atSpace[std::size_t(space - spaces.begin())] = width;
            } else {
                const auto word = std::lower_bound(wordEnds.begin(), wordEnds.end(), (from + x) / 2.0);
                double& widest = gaps.inWord[std::size_t(
                    std::min(word - wordEnds.begin(), std::ptrdiff_t(wordEnds.size()) - 1))];
                widest = std::max(widest, width);
            }
        }
        seenInk = true;
        from = -1;
    }
    return gaps;
}

// Texts of every size the windows use read as at ratio 1: each word gap stands out from the gaps inside
// the words beside it by as much as there, or by two pixels. Hinting the glyphs at the device's size but
// placing them at the logical size's whole-pixel advances closed word gaps and opened gaps in words.
TEST_P(DenseScreen, FieldTextsAreSpacedAsAtRatioOne) {
    Form2->ListBox1->SetItemIndex(0);
    Form2->ListBox1Click(nullptr);
    Form3->ListBox1->SetItemIndex(11);
    Form3->ListBox1Click(nullptr);
    showFirstSpecies();
    processEvents();
    const auto firstLine = [](const AnsiString& text) { return ToQString(text.substr(0, text.find('\r'))); };
    const struct {
        const char* field;
        TWinControl* control;
        QString text;
    } fields[] = {
        {"species height and weight", Form4->Edit2.get(), ToQString(Form4->Edit2->Text())},
        {"species type", Form4->Edit3.get(), ToQString(Form4->Edit3->Text())},
        {"species evolution", Form4->Edit4.get(), ToQString(Form4->Edit4->Text())},
        {"species description", Form4->RichEdit1.get(), firstLine(Form4->RichEdit1->Text())},
        {"TM description", Form2->RichEdit1.get(), firstLine(Form2->RichEdit1->Text())},
        {"second version's description", Form3->RichEdit2.get(), firstLine(Form3->RichEdit2->Text())},
    };
    for (const auto& f : fields) {
        ASSERT_TRUE(f.text.contains(u' ')) << f.field;
        const Gaps atOne = inkGaps(f.text, ToQFont(f.control->Font()), 1);
        const Gaps here = inkGaps(f.text, f.control->Widget()->font(), ratio());
        EXPECT_GE(here.Margin(), std::min(atOne.Margin(), 2.0)) << f.field << " at ratio " << ratio();
    }
}

double luminance(QRgb c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The arrows of the scroll bars stand out from their buttons (the button's commonest colour) by at least
// 3 : 1, whatever the control's own text colour; they used to take the fields' yellow, on near white.
TEST_P(DenseScreen, ScrollBarArrowsShowOnTheirButtons) {
    showFirstSpecies();
    processEvents();
    const struct {
        const char* control;
        TWinControl* owner;
    } bars[] = {{"species list", Form4->ListBox2.get()}, {"species description", Form4->RichEdit1.get()}};
    for (const auto& b : bars) {
        QScrollBar* bar = static_cast<QAbstractScrollArea*>(b.owner->Widget())->verticalScrollBar();
        ASSERT_TRUE(bar->isVisible()) << b.control;
        const QImage shown = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        for (const auto control : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
            const QRect button = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar);
            const QRect device(
                QPoint(int(std::ceil(button.left() * ratio())), int(std::ceil(button.top() * ratio()))),
                QPoint(int((button.right() + 1) * ratio()) - 1, int((button.bottom() + 1) * ratio()) - 1));
            std::map<QRgb, int> counts;
            for (int y = device.top(); y <= device.bottom(); ++y)
                for (int x = device.left(); x <= device.right(); ++x)
                    ++counts[shown.pixel(x, y)];
            const QRgb face = std::max_element(counts.begin(), counts.end(), [](auto& l, auto& r) {
                                  return l.second < r.second;
                              })->first;
            double best = 1;
            const QRect middle = device.adjusted(device.width() / 4, device.height() / 4, -device.width() / 4,
                                                 -device.height() / 4);
            for (int y = middle.top(); y <= middle.bottom(); ++y)
                for (int x = middle.left(); x <= middle.right(); ++x)
                    best = std::max(best, contrast(shown.pixel(x, y), face));
            EXPECT_GE(best, 3.0) << b.control << (control == QStyle::SC_ScrollBarSubLine ? " up" : " down")
                                 << " arrow at ratio " << ratio();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, DenseScreen, ::testing::Values("1", "2", "1.5"));

} // namespace
