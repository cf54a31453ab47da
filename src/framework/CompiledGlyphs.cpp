#include "CompiledGlyphs.h"

#include "FontConfiguration.h"
#include "Fonts.h"

#include <QtGlobal>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// Each compiled face, when Qt draws with the face file they were made from: another version of the
// face, or of Qt's rendering, would set other pixels than the controls Qt draws beside them.
const std::vector<CompiledFace>& faces() {
    static const std::vector<CompiledFace> all = [] {
        std::vector<CompiledFace> out;
        if (kCompiledFaceCount == 0 || !CompiledFace::MadeFor(OwnFaceChecksum(), qVersion()))
            return out;
        out.reserve(static_cast<std::size_t>(kCompiledFaceCount));
        for (int i = 0; i < kCompiledFaceCount; ++i)
            out.emplace_back(kCompiledFaces[i]);
        return out;
    }();
    return all;
}

int setAside = 0;

const CompiledFace* ofSize(int pixelSize) {
    if (setAside > 0)
        return nullptr;
    for (std::size_t i = 0; i < faces().size(); ++i)
        if (kCompiledFaces[i].pixelSize == pixelSize)
            return &faces()[i];
    return nullptr;
}

const CompiledGlyph kNone{};

} // namespace

bool CompiledFace::MadeFor(std::optional<std::uint32_t> faceChecksum, const char* qtVersion) {
    return faceChecksum == kCompiledFaceChecksum && std::strcmp(qtVersion, kCompiledQtVersion) == 0;
}

const CompiledFace* CompiledFace::Of(const TFont& font) {
    // Every regular font maps to the one face (see Fonts.cpp); bold is another file.
    return font.Bold ? nullptr : ofSize(font.Height < 0 ? -font.Height : font.Height);
}

const CompiledFace* CompiledFace::Of(const QFont& font) {
    const int size = font.pixelSize();
    if (size <= 0)
        return nullptr;
    const CompiledFace* face = ofSize(size);
    return face && font == ToQFont(TFont{"MS Sans Serif", size}) ? face : nullptr;
}

const CompiledGlyph& CompiledFace::glyph(QChar c) const {
    const int b = cp1251::fromUnicode(c.unicode());
    return b < 0 ? kNone : data_.glyphs[b];
}

bool CompiledFace::Holds(QStringView text) const {
    for (QChar c : text)
        if (!glyph(c).held)
            return false;
    return true;
}

int CompiledFace::Width(QStringView text) const {
    int width = 0;
    for (QChar c : text)
        width += glyph(c).advance;
    return width;
}

TRect CompiledFace::InkBox(QStringView text) const {
    // Each glyph's box is the tight box of its pixels, so theirs together is the text's.
    std::optional<TRect> box;
    int x = 0;
    for (QChar c : text) {
        const CompiledGlyph& g = glyph(c);
        if (g.width > 0 && g.height > 0) {
            const TRect own{x + g.left, g.top, x + g.left + g.width, g.top + g.height};
            box = box ? box->United(own) : own;
        }
        x += g.advance;
    }
    return box.value_or(TRect{});
}

CompiledGlyphsSetAside::CompiledGlyphsSetAside() {
    ++setAside;
}

CompiledGlyphsSetAside::~CompiledGlyphsSetAside() {
    --setAside;
}
