// Build tool: renders the program's face with Qt at the pixel sizes given and writes the glyphs as C++
// tables (see CompiledGlyphs.h). Without the face it writes no face, and the program draws with Qt.
// Usage: vimarel-glyphs-gen OUT.cpp SIZE...
#include "CompiledGlyphs.h"
#include "FontConfiguration.h"
#include "Fonts.h"
#include "PixelForPixel.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Characters Qt lays out unlike a glyph of their own: controls, the soft hyphen, the unassigned byte.
bool drawnAlone(int byte) {
    return byte >= 0x20 && byte != 0x7F && byte != 0x98 && byte != 0xAD;
}

struct Face {
    CompiledFaceData data;
    std::vector<std::uint8_t> bits;
};

// The pixels Qt sets drawing the character alone, as a box from the pen at the baseline.
CompiledGlyph render(const QFont& font, QChar c, int advance, std::vector<std::uint8_t>& bits) {
    const int size = font.pixelSize();
    const QPoint pen(3 * size, 3 * size);
    QImage canvas(6 * size + advance, 6 * size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(pen, QString(c));
    }
    const QRect box = SetPixelBox(canvas);
    const int left = box.left(), right = box.right(), top = box.top(), bottom = box.bottom();
    CompiledGlyph g;
    g.held = true;
    g.advance = static_cast<std::uint8_t>(advance);
    g.bits = static_cast<std::uint32_t>(bits.size());
    if (right < 0)
        return g;
    // A glyph whose box the table cannot hold is left to Qt.
    const auto fits = [](int v, int low, int high) { return v >= low && v <= high; };
    if (!fits(left - pen.x(), -128, 127) || !fits(top - pen.y(), -128, 127) ||
        !fits(right - left + 1, 1, 255) || !fits(bottom - top + 1, 1, 255))
        return CompiledGlyph{};
    g.left = static_cast<std::int8_t>(left - pen.x());
    g.top = static_cast<std::int8_t>(top - pen.y());
    g.width = static_cast<std::uint8_t>(right - left + 1);
    g.height = static_cast<std::uint8_t>(bottom - top + 1);
    const int bytes = (g.width + 7) / 8;
    for (int y = top; y <= bottom; ++y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(bytes));
        for (int x = left; x <= right; ++x)
            if (canvas.pixel(x, y))
                row[static_cast<std::size_t>((x - left) / 8)] |= 0x80 >> ((x - left) % 8);
        bits.insert(bits.end(), row.begin(), row.end());
    }
    return g;
}

QImage canvasFor(const QFont& font, int width) {
    QImage canvas(width, 4 * font.pixelSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

// The whole-pixel baseline that a laid-out line's glyphs land on, the line's top at 0 (a line stands on
// the font's fractional ascent); -1 where no baseline gives Qt's pixels.
int layoutBaseline(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const int width = qCeil(line.naturalTextWidth()) + 4 * font.pixelSize();
    QImage laidOut = canvasFor(font, width);
    {
        QPainter p(&laidOut);
        p.setPen(Qt::black);
        for (const QGlyphRun& run : layout.glyphRuns())
            p.drawGlyphRun(QPointF(font.pixelSize(), font.pixelSize()), run);
    }
    for (int baseline = qFloor(line.ascent()); baseline <= qCeil(line.ascent()); ++baseline) {
        QImage drawn = canvasFor(font, width);
        QPainter p(&drawn);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(font.pixelSize(), font.pixelSize() + baseline, text);
        p.end();
        if (drawn == laidOut)
            return baseline;
    }
    return -1;
}

// The face at a size, or false where Qt's laid-out lines would not stand on a whole-pixel baseline.
bool makeFace(int size, Face& face, std::vector<std::uint8_t>& bits) {
    const QFont font = ToQFont(TFont{"MS Sans Serif", size});
    const QFontMetrics fm(font);
    QTextLayout layout(QStringLiteral("0"), font);
    layout.beginLayout();
    layout.createLine().setLineWidth(1e6);
    layout.endLayout();
    face.data.pixelSize = size;
    face.data.ascent = fm.ascent();
    face.data.height = fm.height();
    face.data.averageCharWidth = fm.averageCharWidth();
    face.data.layoutHeight = layout.boundingRect().size().toSize().height();
    QString all;
    for (int b = 0; b < 256; ++b) {
        const char32_t u = cp1251::toUnicode(static_cast<unsigned char>(b));
        if (!drawnAlone(b) || !fm.inFontUcs4(u))
            continue;
        const QChar c(static_cast<char16_t>(u));
        const int advance = fm.horizontalAdvance(c);
        if (advance < 0 || advance > 255)
            continue;
        face.data.glyphs[b] = render(font, c, advance, bits);
        all += c;
    }
    face.data.layoutBaseline = layoutBaseline(font, all);
    return face.data.layoutBaseline >= 0;
}

std::string glyphText(const CompiledGlyph& g) {
    if (!g.held)
        return "{}";
    std::ostringstream s;
    s << '{' << int{g.left} << ", " << int{g.top} << ", " << int{g.width} << ", " << int{g.height} << ", "
      << int{g.advance} << ", true, " << g.bits << '}';
    return s.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: vimarel-glyphs-gen OUT.cpp SIZE...\n", stderr);
        return 2;
    }
    const bool face = UseOwnFontConfiguration();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A build has no session: Qt's note that it lacks a runtime folder says nothing about the glyphs.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.startsWith(QLatin1String("QStandardPaths:")))
            std::fprintf(stderr, "vimarel-glyphs-gen: %s\n",
                         qPrintable(qFormatLogMessage(type, context, text)));
    });
    QGuiApplication app(argc, argv);
    std::vector<Face> faces;
    std::vector<std::uint8_t> bits;
    for (int i = 2; face && i < argc; ++i) {
        Face f;
        if (makeFace(std::atoi(argv[i]), f, bits))
            faces.push_back(f);
        else
            std::fprintf(stderr,
                         "vimarel-glyphs-gen: size %s left to Qt: no whole-pixel baseline gives its lines\n",
                         argv[i]);
    }

    std::ostringstream out;
    out << "// Made by vimarel-glyphs-gen from the face file below; do not edit.\n"
        << "#include \"CompiledGlyphs.h\"\n\n"
        << "constinit const std::uint32_t kCompiledFaceChecksum = " << OwnFaceChecksum().value_or(0) << "u;\n"
        << "constinit const char kCompiledQtVersion[] = \"" << qVersion() << "\";\n"
        << "constinit const int kCompiledFaceCount = " << faces.size() << ";\n\n"
        << "constinit const CompiledFaceData kCompiledFaces[] = {\n";
    for (const Face& f : faces) {
        const CompiledFaceData& d = f.data;
        out << "    {" << d.pixelSize << ", " << d.ascent << ", " << d.height << ", " << d.averageCharWidth
            << ", " << d.layoutHeight << ", " << d.layoutBaseline << ",\n     {";
        for (int b = 0; b < 256; ++b)
            out << glyphText(d.glyphs[b]) << (b % 8 == 7 ? ",\n      " : ", ");
        out << "}},\n";
    }
    if (faces.empty())
        out << "    {},\n";
    out << "};\n\nconstinit const std::uint8_t kCompiledGlyphBits[] = {\n";
    for (std::size_t i = 0; i < bits.size(); ++i)
        out << (i % 16 == 0 ? "    " : "") << int{bits[i]} << (i % 16 == 15 ? ",\n" : ", ");
    out << (bits.empty() ? "    0,\n" : "\n") << "};\n";

    std::ofstream file(argv[1], std::ios::binary);
    file << out.str();
    file.close();
    if (!file) {
        std::fprintf(stderr, "vimarel-glyphs-gen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
