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
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging | QFont::PreferMatch));
    f.setKerning(false);
    return f;
}

QFontMetrics TextMetrics(const TFont& font) {
    return QFontMetrics(ToQFont(font));
}
