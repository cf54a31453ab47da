#include "Canvas.h"

#include "CompiledGlyphs.h"
#include "Fonts.h"
#include "QtText.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
#include <utility>

TCanvas::TCanvas(TPixelBuffer buffer, TPoint origin, TRect clip, std::function<void(const TRect&)> changed)
    : buffer_(buffer), changed_(std::move(changed)) {
    SetArea(origin, clip);
}

void TCanvas::SetArea(TPoint origin, TRect clip) {
    origin_ = origin;
    area_ = clip;
    clip_ = {std::max(clip.Left, 0), std::max(clip.Top, 0), std::min(clip.Right, buffer_.Width),
             std::min(clip.Bottom, buffer_.Height)};
}

void TCanvas::SetBuffer(TPixelBuffer buffer) {
    buffer_ = buffer;
    SetArea(origin_, area_);
}

TRect TCanvas::ClipRect() const {
    return {clip_.Left - origin_.X, clip_.Top - origin_.Y, clip_.Right - origin_.X, clip_.Bottom - origin_.Y};
}

void TCanvas::notify(const TRect& r) {
    if (!changed_)
        return;
    // Only pixels inside the clip change; a picture drawn into a small clip reports no more than that.
    const TRect changed{std::max(r.Left + origin_.X, area_.Left), std::max(r.Top + origin_.Y, area_.Top),
                        std::min(r.Right + origin_.X, area_.Right),
                        std::min(r.Bottom + origin_.Y, area_.Bottom)};
    if (!changed.IsEmpty())
        changed_(changed);
}

void TCanvas::plot(int x, int y, Rgb32 c) {
    x += origin_.X;
    y += origin_.Y;
    if (x >= clip_.Left && x < clip_.Right && y >= clip_.Top && y < clip_.Bottom)
        buffer_.Bits[static_cast<std::size_t>(y) * buffer_.Stride + x] = c;
}

Rgb32 TCanvas::Pixel(int x, int y) const {
    x += origin_.X;
    y += origin_.Y;
    if (x < 0 || y < 0 || x >= buffer_.Width || y >= buffer_.Height)
        return 0;
    return buffer_.Bits[static_cast<std::size_t>(y) * buffer_.Stride + x];
}

void TCanvas::SetPixel(int x, int y, Rgb32 c) {
    plot(x, y, c);
    notify({x, y, x + 1, y + 1});
}

void TCanvas::FillRect(const TRect& r) {
    fill(clip_, r, ColorToRGB(Brush.Color));
    notify(r);
}

void TCanvas::fill(const TRect& within, const TRect& r, Rgb32 c) {
    const int l = std::max(r.Left + origin_.X, within.Left), t = std::max(r.Top + origin_.Y, within.Top);
    const int rt = std::min(r.Right + origin_.X, within.Right),
              b = std::min(r.Bottom + origin_.Y, within.Bottom);
    if (rt <= l || b <= t)
        return;
    // One row filled, the others copied from it: a copy moves many pixels an instruction.
    Rgb32* first = buffer_.Bits + static_cast<std::size_t>(t) * buffer_.Stride + l;
    std::fill_n(first, rt - l, c);
    for (int y = t + 1; y < b; ++y)
        std::memcpy(first + static_cast<std::size_t>(y - t) * buffer_.Stride, first,
                    static_cast<std::size_t>(rt - l) * sizeof(Rgb32));
}

void TCanvas::Polyline(std::span<const TPoint> points) {
    if (points.size() < 2)
        return;
    const Rgb32 c = ColorToRGB(Pen.Color);
    const int w = std::max(Pen.Width, 1);
    auto dot = [&](int x, int y) {
        for (int dy = 0; dy < w; ++dy)
            for (int dx = 0; dx < w; ++dx)
                plot(x + dx - (w - 1) / 2, y + dy - (w - 1) / 2, c);
    };
    TRect bounds{points[0].X, points[0].Y, points[0].X + 1, points[0].Y + 1};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Bresenham from a to b, b itself left out (it begins the next segment or is the last point).
        int x0 = points[i].X, y0 = points[i].Y;
        const int x1 = points[i + 1].X, y1 = points[i + 1].Y;
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        while (x0 != x1 || y0 != y1) {
            dot(x0, y0);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
        bounds = {std::min(bounds.Left, x1), std::min(bounds.Top, y1), std::max(bounds.Right, x1 + 1),
                  std::max(bounds.Bottom, y1 + 1)};
    }
    notify({bounds.Left - w, bounds.Top - w, bounds.Right + w, bounds.Bottom + w});
}

void TCanvas::Draw(int x, int y, const TRgbImage& image) {
    DrawBlock(x, y, image.Width, image.Height,
              [&image](int sx, int sy, int w, int h, Rgb32* target, std::size_t stride) {
                  for (int j = 0; j < h; ++j, target += stride)
                      std::copy_n(image.Pixels.data() + static_cast<std::size_t>(sy + j) * image.Width + sx,
                                  w, target);
              });
}

void TCanvas::DrawBlock(
    int x, int y, int width, int height,
    const std::function<void(int sx, int sy, int w, int h, Rgb32* target, std::size_t stride)>& fill) {
    // Only the part inside the clip is transferred: a large picture in a small box costs no more than
    // the box. The sums are taken in 64 bits, since a broken picture may declare a huge size.
    const long long ox = static_cast<long long>(x) + origin_.X, oy = static_cast<long long>(y) + origin_.Y;
    const long long left = std::max<long long>(ox, clip_.Left),
                    right = std::min<long long>(ox + width, clip_.Right);
    const long long top = std::max<long long>(oy, clip_.Top),
                    bottom = std::min<long long>(oy + height, clip_.Bottom);
    if (left < right && top < bottom)
        fill(static_cast<int>(left - ox), static_cast<int>(top - oy), static_cast<int>(right - left),
             static_cast<int>(bottom - top),
             buffer_.Bits + static_cast<std::size_t>(top) * buffer_.Stride + static_cast<std::size_t>(left),
             static_cast<std::size_t>(buffer_.Stride));
    const auto end = [](int from, int size) {
        return static_cast<int>(std::min<long long>(static_cast<long long>(from) + size, INT_MAX));
    };
    notify({x, y, end(x, width), end(y, height)});
}

void TCanvas::DrawTransparent(int x, int y, const TRgbImage& image, Rgb32 transparent) {
    transparent |= 0xFF000000u;
    // Clipped once for the block, not once a pixel: every button paints its picture this way.
    DrawBlock(x, y, image.Width, image.Height,
              [&image, transparent](int sx, int sy, int w, int h, Rgb32* target, std::size_t stride) {
                  for (int j = 0; j < h; ++j, target += stride) {
                      const Rgb32* from =
                          image.Pixels.data() + static_cast<std::size_t>(sy + j) * image.Width + sx;
                      for (int i = 0; i < w; ++i)
                          if (const Rgb32 p = from[i] | 0xFF000000u; p != transparent)
                              target[i] = p;
                  }
              });
}

namespace {

struct PreparedText {
    QString text;
    int underline = -1; // index in text of the character an "&" marks
};

PreparedText prepare(const AnsiString& s, unsigned flags) {
    QString in = ToQString(s);
    // Without the single-line flag a CR or LF ends the line, and only the first line is drawn: Qt would
    // join the lines into one.
    if (!(flags & DT_SINGLELINE))
        for (qsizetype i = 0; i < in.size(); ++i)
            if (in[i] == '\r' || in[i] == '\n') {
                in.truncate(i);
                break;
            }
    if (flags & DT_NOPREFIX)
        return {in, -1};
    PreparedText out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '&' && i + 1 < in.size()) {
            ++i;
            if (in[i] != '&')
                out.underline = static_cast<int>(out.text.size());
        }
        out.text.append(in[i]);
    }
    return out;
}

// A font's measures of a text: from its compiled glyphs where they hold every character, else Qt's.
class TextMeasures {
public:
    // With tabs expanded, the text is measured and drawn in the pieces between them.
    TextMeasures(const TFont& font, const QString& text, bool expandTabs = false) {
        const CompiledFace* face = CompiledFace::Of(font);
        if (face && face->Holds(expandTabs && text.contains('\t') ? QString(text).remove('\t') : text))
            face_ = face;
        else
            qt_.emplace(TextMetrics(font));
    }
    const CompiledFace* Compiled() const { return face_; }
    int Width(const QString& text) const { return face_ ? face_->Width(text) : qt_->horizontalAdvance(text); }
    int Height() const { return face_ ? face_->Height() : qt_->height(); }
    int Ascent() const { return face_ ? face_->Ascent() : qt_->ascent(); }
    int AverageCharWidth() const { return face_ ? face_->AverageCharWidth() : qt_->averageCharWidth(); }

private:
    const CompiledFace* face_ = nullptr;
    std::optional<QFontMetrics> qt_;
};

// A line cut at its tabs into runs, each with its x from the line's start.
struct LaidOutLine {
    struct Run {
        qsizetype start; // index of the run's first character in the prepared text
        QString text;
        int x;
    };
    std::vector<Run> runs;
    int width = 0;
};

// Expanded tabs go to the next tab stop, every eight average character widths from the line's start, as
// the platform's text drawing places them; otherwise a tab is drawn as any other character.
LaidOutLine layOut(const QString& text, const TextMeasures& m, bool expandTabs) {
    LaidOutLine line;
    if (!expandTabs) {
        line.runs.push_back({0, text, 0});
        line.width = m.Width(text);
        return line;
    }
    const int stop = std::max(8 * m.AverageCharWidth(), 1);
    int x = 0;
    for (qsizetype start = 0;;) {
        const qsizetype tab = text.indexOf('\t', start);
        QString piece = text.mid(start, tab < 0 ? -1 : tab - start);
        const int advance = m.Width(piece);
        line.runs.push_back({start, std::move(piece), x});
        x += advance;
        if (tab < 0)
            break;
        x = (x / stop + 1) * stop;
        start = tab + 1;
    }
    line.width = x;
    return line;
}

// Where in a run the "&" mark's underline lies, as x from the run's start and width; width 0 for none.
std::pair<int, int> underlineIn(const LaidOutLine::Run& run, int underline, const TextMeasures& m) {
    const qsizetype u = underline - run.start;
    if (underline < 0 || u < 0 || u >= run.text.size())
        return {0, 0};
    return {m.Width(run.text.left(u)), m.Width(run.text.mid(u, 1))};
}

} // namespace

int TCanvas::TextHeight(const AnsiString& text) const {
    (void)text;
    const CompiledFace* face = CompiledFace::Of(Font);
    return face ? face->Height() : TextMetrics(Font).height();
}

int TCanvas::TextWidth(const AnsiString& text) const {
    return TextExtent(text).cx;
}

TSize TCanvas::TextExtent(const AnsiString& text) const {
    const QString t = prepare(text, DT_NOPREFIX | DT_SINGLELINE).text;
    const TextMeasures m(Font, t);
    return {m.Width(t), m.Height()};
}

int TCanvas::DrawText(const AnsiString& text, TRect& r, unsigned flags) {
    const PreparedText t = prepare(text, flags);
    const TextMeasures m(Font, t.text, flags & DT_EXPANDTABS);
    const LaidOutLine line = layOut(t.text, m, flags & DT_EXPANDTABS);
    const int width = line.width, height = m.Height();
    if (flags & DT_CALCRECT) {
        r.Right = r.Left + width;
        r.Bottom = r.Top + height;
        return height;
    }
    int x = r.Left;
    if (flags & DT_CENTER)
        x = r.Left + (r.Width() - width) / 2;
    else if (flags & DT_RIGHT)
        x = r.Right - width;
    int y = r.Top;
    if ((flags & DT_VCENTER) && (flags & DT_SINGLELINE))
        y = r.Top + (r.Height() - height) / 2;

    if (!buffer_.Bits)
        return height;
    TRect clip = clip_;
    if (!(flags & DT_NOCLIP)) // a rectangle given corner for corner the other way round clips the same
        clip =
            clip.Intersected({std::min(r.Left, r.Right) + origin_.X, std::min(r.Top, r.Bottom) + origin_.Y,
                              std::max(r.Left, r.Right) + origin_.X, std::max(r.Top, r.Bottom) + origin_.Y});
    const Rgb32 ink = ColorToRGB(Font.Color);
    const int baseline = y + m.Ascent();
    if (Brush.Style == TBrushStyle::bsSolid)
        fill(clip, {x, y, x + width, y + height}, ColorToRGB(Brush.Color));
    if (const CompiledFace* face = m.Compiled()) {
        // The pixels Qt would set, put straight into the buffer.
        for (const LaidOutLine::Run& run : line.runs)
            face->ForEachPixel(run.text, x + run.x + origin_.X, baseline + origin_.Y, [&](int px, int py) {
                if (clip.Contains({px, py}))
                    buffer_.Bits[static_cast<std::size_t>(py) * buffer_.Stride + px] = ink;
            });
    } else {
        QImage target(reinterpret_cast<uchar*>(buffer_.Bits), buffer_.Width, buffer_.Height,
                      static_cast<qsizetype>(buffer_.Stride) * 4, QImage::Format_RGB32);
        QPainter p(&target);
        p.setClipRect(QRect(QPoint(clip.Left, clip.Top), QPoint(clip.Right - 1, clip.Bottom - 1)));
        p.translate(origin_.X, origin_.Y);
        p.setFont(ToQFont(Font));
        p.setPen(QColor::fromRgb(ink));
        for (const LaidOutLine::Run& run : line.runs)
            p.drawText(x + run.x, baseline, run.text);
    }
    // The ink is one colour, so the mark's underline may go down after every run's glyphs.
    for (const LaidOutLine::Run& run : line.runs)
        if (const auto [ux, uw] = underlineIn(run, t.underline, m); uw > 0)
            fill(clip, {x + run.x + ux, baseline + 1, x + run.x + ux + uw, baseline + 2}, ink);
    notify(r);
    return height;
}
