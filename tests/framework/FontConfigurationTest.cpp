// The program's font database holds the one face it draws with, and every font resolves to it.
#include "Fonts.h"
#include "support/AppFixture.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <filesystem>

namespace {

class FontConfiguration : public AppFixture {};

TEST_F(FontConfiguration, OnlyTheDrawingFaceIsLoadedAndEveryFontUsesIt) {
    if (!std::filesystem::exists("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"))
        GTEST_SKIP() << "fonts-liberation is not installed";
    // Qt adds its generic names (Sans Serif, Serif, Monospace); they too can only land on the one face.
    for (const QString& family : QFontDatabase::families())
        EXPECT_EQ(QFontInfo(QFont(family)).family(), QStringLiteral("Liberation Sans"))
            << family.toStdString();
    for (const TFont& font :
         {TFont{}, TFont{"Arial", 15, clYellow}, TFont{"MS Sans Serif", 12, clBlack, true}}) {
        const QFontInfo info(ToQFont(font));
        EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans")) << font.Name;
        EXPECT_EQ(info.bold(), font.Bold) << font.Name;
    }
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
}

} // namespace
