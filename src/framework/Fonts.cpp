#include "Fonts.h"

#include "QtText.h"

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

QFontMetrics TextMetrics(const TFont& font) {
    return QFontMetrics(ToQFont(font));
}
