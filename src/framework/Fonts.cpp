#include "Fonts.h"

#include "QtText.h"

#include <QGuiApplication>

namespace {

// Liberation Sans keeps the labels within a few pixels of their laid-out widths.
QString installedFace(const AnsiString& name) {
    if (name == "MS Sans Serif" || name == "Arial")
        return QStringLiteral("Liberation Sans");
    return ToQString(name);
}

} // namespace

QFont ToQFont(const TFont& font) {
    QFont f(installedFace(font.Name));
    f.setPixelSize(std::max(font.Height < 0 ? -font.Height : font.Height, 1));
    f.setBold(font.Bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    // Without kerning, Latin and Cyrillic text comes out the same unshaped, and shaping every text a
    // control lays out was a third of a click's work.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging | QFont::PreferMatch |
                                            QFont::PreferNoShaping));
    f.setKerning(false);
    return f;
}

QFont ToScreenQFont(const TFont& font) {
    QFont f = ToQFont(font);
    // Qt lays a text out at the whole-pixel advances that hinting gives the logical size, but draws each
    // glyph hinted at the device's size: on a dense screen the glyphs outgrow or undershoot their
    // advances, so word gaps close and gaps open inside words. Unhinted, both come from the outlines.
    if (qGuiApp && qGuiApp->devicePixelRatio() != 1.0)
        f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFontMetrics TextMetrics(const TFont& font) {
    return QFontMetrics(ToQFont(font));
}
