// The program's font database holds the one face it draws with, and every font resolves to it; its
// texts come out of the fonts as they would shaped.
#include "FontConfiguration.h"
#include "Fonts.h"
#include "support/AppFixture.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <cstdio>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <string>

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

QImage drawn(const QString& text, const QFont& font) {
    QImage image(QFontMetrics(font).horizontalAdvance(text) + 8, 24, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(2, 18, text);
    return image;
}

// The fonts skip shaping, which changes nothing for these scripts without kerning; a text that needed
// it (a combining accent, a script that joins) would come out differently and must be seen here.
TEST_F(FontConfiguration, EveryCatalogueTextDrawsAsItWouldShaped) {
    int texts = 0;
    for (const char* name :
         {"species-first", "species-second", "descriptions", "moves", "tmhm-first", "tmhm-second"}) {
        QFile file(QStringLiteral(VIM_SOURCE_ROOT "/data/%1.tsv").arg(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
            for (const QString& text : line.split(u'\t')) {
                for (const TFont& font : {TFont{}, TFont{"Arial", 15, clYellow, true}}) {
                    const QFont unshaped = ToQFont(font);
                    QFont shaped = unshaped;
                    shaped.setStyleStrategy(
                        QFont::StyleStrategy(unshaped.styleStrategy() & ~QFont::PreferNoShaping));
                    ASSERT_NE(shaped.styleStrategy(), unshaped.styleStrategy());
                    EXPECT_EQ(drawn(text, unshaped), drawn(text, shaped)) << text.toStdString();
                }
                ++texts;
            }
    }
    EXPECT_GT(texts, 5000);
}

// Without the face the program runs on fontconfig's own configuration, and says why its labels look off.
TEST(FontConfigurationWithoutFace, SaysSoInOneLineAndChangesNothing) {
    // An empty configuration stands for the desktop's, which fontconfig would load once and keep (LSan
    // counts part of it as lost).
    FcConfig* const before = FcConfigCreate();
    ASSERT_TRUE(FcConfigSetCurrent(before));
    FcConfigDestroy(before); // the current configuration keeps its own reference
    std::FILE* warnings = std::tmpfile();
    ASSERT_NE(warnings, nullptr);
    const char* const folders[] = {"/nonexistent/liberation/"};
    EXPECT_FALSE(UseOwnFace(folders, warnings));
    EXPECT_EQ(FcConfigGetCurrent(), before);
    std::string text(512, '\0');
    std::rewind(warnings);
    text.resize(std::fread(text.data(), 1, text.size(), warnings));
    std::fclose(warnings);
    EXPECT_NE(text.find("fonts-liberation"), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
}

} // namespace
