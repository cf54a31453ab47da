// Loading a picture container from a file: the extension rule, the registry, opening the file, the
// bitmap under its extension, and the stored form of a layout. A failed load keeps the previous picture
// and announces nothing.
#include "Assets.h"
#include "Bitmap.h"
#include "Exceptions.h"
#include "FileFormats.h"
#include "Picture.h"
#include "support/Pictures.h"
#include "support/ScratchFolder.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// "" when nothing was thrown, otherwise the class and the message.
std::string outcome(const std::function<void()>& load) {
    try {
        load();
        return "";
    } catch (const EFOpenError& e) {
        return "EFOpenError: " + e.Message();
    } catch (const EReadError& e) {
        return "EReadError: " + e.Message();
    } catch (const EInvalidGraphic& e) {
        return "EInvalidGraphic: " + e.Message();
    }
}

const std::string kNotValid = "EInvalidGraphic: Bitmap image is not valid";
const std::string kReadError = "EReadError: Stream read error";

const TBitmap& bitmapOf(const TPicture& p) {
    const auto* b = dynamic_cast<const TBitmap*>(p.Graphic());
    EXPECT_NE(b, nullptr);
    return *b;
}

Bytes jpegFile() {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPEG"));
    return {bytes.begin(), bytes.end()};
}

// A container in a scratch directory, showing a 3 x 2 picture that every failed load must leave.
class PictureLoad : public ::testing::Test {
protected:
    void SetUp() override {
        ScratchFolder::Write("keep.bmp", BitmapFile(3, 2, [](int x, int y) { return Gradient(x, y); }));
        picture.LoadFromFile("keep.bmp");
        previous = picture.Graphic();
        picture.OnChange = [this](TObject*) { ++changes; };
    }
    ::testing::AssertionResult keptPrevious() const {
        if (picture.Graphic() != previous || picture.Width() != 3 || picture.Height() != 2)
            return ::testing::AssertionFailure() << "the previous picture was replaced";
        if (changes != 0)
            return ::testing::AssertionFailure() << changes << " change notices";
        return ::testing::AssertionSuccess();
    }

    ScratchFolder dir;
    TPicture picture;
    TGraphic* previous = nullptr;
    int changes = 0;
};

TEST(PictureExtension, FromTheLastDotAfterTheLastBackslashOrColon) {
    const struct {
        const char* name;
        const char* ext;
    } cases[] = {
        {"Images\\001.bmp", "bmp"},
        {"Images\\001.BMP", "BMP"},
        {"Images\\001", ""},
        {"Ima.ges\\001", ""},
        {"a.b:c", ""},
        {"C:x.Jpg", "Jpg"},
        {"x.tar.Gz", "Gz"},
        {"name.", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureExtension(c.name), c.ext) << c.name;
}

TEST_F(PictureLoad, UnknownExtensionIsNamedAsWrittenAndChangesNothing) {
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"Images\\001", "Unknown picture file extension (.)"},
        {"Ima.ges\\001", "Unknown picture file extension (.)"},
        {"keep.Txt", "Unknown picture file extension (.Txt)"},
        {"keep.bmp.", "Unknown picture file extension (.)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(outcome([&] { picture.LoadFromFile(c.name); }),
                  std::string("EInvalidGraphic: ") + c.message)
            << c.name;
        EXPECT_TRUE(keptPrevious()) << c.name;
    }
}

TEST_F(PictureLoad, ExtensionLetterCaseDoesNotMatterButTheNameDoes) {
    ScratchFolder::Write("Images/X.BMP", BitmapFile(5, 4, [](int x, int y) { return Gradient(x, y, 9); }));
    EXPECT_EQ(outcome([&] { picture.LoadFromFile("Images\\x.bmp"); }),
              "EFOpenError: Cannot open file Images\\x.bmp");
    EXPECT_TRUE(keptPrevious());
    picture.LoadFromFile("Images\\X.BMP");
    EXPECT_EQ(picture.Width(), 5);
    EXPECT_EQ(picture.Height(), 4);
    EXPECT_EQ(bitmapOf(picture).Pixels().rgb(4, 0), Gradient(4, 0, 9));
    EXPECT_EQ(changes, 1);
}

// Whatever stands in the way of opening a regular file gives the same message, with the name exactly as
// passed in, backslash and all; a FIFO must not block the load.
TEST_F(PictureLoad, FilesThatCannotBeOpened) {
    const struct {
        const char* what;
        std::function<void()> prepare;
    } cases[] = {
        {"missing folder", [] {}},
        {"missing file", [] { std::filesystem::create_directory("Images"); }},
        {"directory named like the file", [] { std::filesystem::create_directories("Images/001.bmp"); }},
        {"FIFO named like the file",
         [] {
             std::filesystem::create_directory("Images");
             ASSERT_EQ(::mkfifo("Images/001.bmp", 0600), 0);
         }},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all("Images");
        c.prepare();
        EXPECT_EQ(outcome([&] { picture.LoadFromFile("Images\\001.bmp"); }),
                  "EFOpenError: Cannot open file Images\\001.bmp")
            << c.what;
        EXPECT_TRUE(keptPrevious()) << c.what;
    }
}

// Bitmap files the reader refuses, reached through the container.
TEST_F(PictureLoad, RefusedBitmapsKeepThePreviousPicture) {
    const Bytes good = BitmapFile(4, 4, [](int x, int y) { return Gradient(x, y); });
    const struct {
        const char* what;
        Bytes content;
        std::string expected;
    } cases[] = {
        {"JPEG content", jpegFile(), kNotValid},
        {"end inside the file header", Bytes(good.begin(), good.begin() + 13), kReadError},
        {"end inside the info header", Bytes(good.begin(), good.begin() + 50), kNotValid},
        {"info header longer than the file", Bytes(good.begin(), good.begin() + 30), kReadError},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', ' ', '!', '!', '\n'},
         kNotValid},
    };
    for (const auto& c : cases) {
        ScratchFolder::Write("Images/001.bmp", c.content);
        EXPECT_EQ(outcome([&] { picture.LoadFromFile("Images\\001.bmp"); }), c.expected) << c.what;
        EXPECT_TRUE(keptPrevious()) << c.what;
    }
}

TEST_F(PictureLoad, ZeroLengthBitmapIsAnEmptyPicture) {
    ScratchFolder::Write("Images/001.bmp", Bytes{});
    picture.LoadFromFile("Images\\001.bmp");
    EXPECT_NE(picture.Graphic(), previous);
    EXPECT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_EQ(picture.Height(), 0);
    EXPECT_EQ(changes, 1);
}

// The file is read again on every load: nothing is cached by name.
TEST_F(PictureLoad, SameFileLoadedTwiceIsReadTwice) {
    ScratchFolder::Write("Images/001.bmp", BitmapFile(6, 3, [](int x, int y) { return Gradient(x, y, 1); }));
    picture.LoadFromFile("Images\\001.bmp");
    const TGraphic* first = picture.Graphic();
    EXPECT_EQ(bitmapOf(picture).Pixels().rgb(5, 2), Gradient(5, 2, 1));
    ScratchFolder::Write("Images/001.bmp", BitmapFile(7, 3, [](int x, int y) { return Gradient(x, y, 2); }));
    picture.LoadFromFile("Images\\001.bmp");
    EXPECT_NE(picture.Graphic(), first);
    EXPECT_EQ(picture.Width(), 7);
    EXPECT_EQ(bitmapOf(picture).Pixels().rgb(5, 2), Gradient(5, 2, 2));
    EXPECT_EQ(changes, 2);
}

// The formats the catalogue never reaches refuse every file, even a good bitmap under their extension.
TEST_F(PictureLoad, MetafilesAndIconsRefuseEveryFile) {
    const Bytes bitmap = BitmapFile(2, 2, [](int, int) { return 0x102030u; });
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"p.wmf", "Metafile image is not valid"},
        {"p.EMF", "Metafile image is not valid"},
        {"p.ico", "Icon image is not valid"},
    };
    for (const auto& c : cases) {
        ScratchFolder::Write(c.name, bitmap);
        EXPECT_EQ(outcome([&] { picture.LoadFromFile(c.name); }),
                  std::string("EInvalidGraphic: ") + c.message)
            << c.name;
        EXPECT_TRUE(keptPrevious()) << c.name;
    }
}

TEST(FileFormats, RegistryOrder) {
    struct Row {
        std::string ext, description, className;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows;
    for (const auto& e : TFileFormatsList::Instance().Entries())
        if (e.Extension.rfind("zz", 0) != 0) // left by the override test
            rows.push_back({e.Extension, e.Description, e.Class.ClassName});
    const std::vector<Row> expected = {
        {"wmf", "Metafiles", "TMetafile"},
        {"emf", "Enhanced Metafiles", "TMetafile"},
        {"ico", "Icons", "TIcon"},
        {"bmp", "Bitmaps", "TBitmap"},
        {"jpeg", "JPEG Image File", "TJPEGImage"},
        {"jpg", "JPEG Image File", "TJPEGImage"},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], expected[i]) << "position " << i + 1 << ": " << rows[i].ext;
}

TEST(FileFormats, LookupRunsFromTheLastEntryAndIgnoresLetterCase) {
    auto make = [](const char* name) {
        return TGraphicClass{name, [] { return std::make_unique<TBitmap>(); }};
    };
    TFileFormatsList& list = TFileFormatsList::Instance();
    list.Add("zzq", "first", make("TZzFirst"));
    list.Add("ZZQ", "second", make("TZzSecond"));
    EXPECT_EQ(list.Entries().back().Extension, "zzq");
    for (const char* ext : {"zzq", "ZzQ", "ZZQ"}) {
        const TGraphicClass* found = list.FindExt(ext);
        ASSERT_NE(found, nullptr) << ext;
        EXPECT_EQ(found->ClassName, "TZzSecond") << ext;
    }
    EXPECT_EQ(list.FindExt("bmp")->ClassName, "TBitmap");
    EXPECT_EQ(list.FindExt("BmP")->ClassName, "TBitmap");
    EXPECT_EQ(list.FindExt(""), nullptr);
    EXPECT_EQ(list.FindExt("zz"), nullptr);
    EXPECT_EQ(list.FindClassName("TZzFirst")->ClassName, "TZzFirst");
}

// The stored form of a layout: a length byte, the class name, a 32-bit little-endian byte count, the file.
Bytes stored(const std::string& className, const Bytes& file, std::uint32_t count) {
    Bytes out(1 + className.size() + 4 + file.size());
    out[0] = static_cast<std::uint8_t>(className.size());
    std::copy(className.begin(), className.end(), out.begin() + 1);
    for (std::size_t i = 0; i < 4; ++i)
        out[1 + className.size() + i] = static_cast<std::uint8_t>(count >> (8 * i));
    std::copy(file.begin(), file.end(), out.begin() + static_cast<std::ptrdiff_t>(5 + className.size()));
    return out;
}

TEST(PictureStored, TheLayoutsInitialPicture) {
    const std::span<const std::uint8_t> data = InitialPictureStored();
    ASSERT_GT(data.size(), 12u);
    EXPECT_EQ(std::string(data.begin() + 1, data.begin() + 1 + data[0]), "TBitmap");
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&](TObject*) { ++changes; };
    picture.LoadStored(data);
    const TBitmap& b = bitmapOf(picture);
    EXPECT_EQ(b.Width(), 121);
    EXPECT_EQ(b.Height(), 120);
    EXPECT_EQ(b.Pixels().bitsPerPixel(), 8);
    EXPECT_EQ(b.Pixels().colorTable().size(), 256u);
    EXPECT_EQ(b.Pixels().rgb(0, 0), 0xF1E612u); // the yellow background at the corner
    EXPECT_EQ(changes, 1);
}

TEST(PictureStored, ReadsOnlyTheCountedBytesAndRefusesBrokenForms) {
    const Bytes file = BitmapFile(3, 3, [](int x, int y) { return Gradient(x, y, 5); });
    const auto size = static_cast<std::uint32_t>(file.size());
    Bytes trailing = stored("TBitmap", file, size);
    trailing.insert(trailing.end(), {1, 2, 3});
    TPicture picture;
    picture.LoadStored(trailing);
    EXPECT_EQ(bitmapOf(picture).Pixels().rgb(2, 2), Gradient(2, 2, 5));
    const TGraphic* before = picture.Graphic();

    const Bytes whole = stored("TBitmap", file, size);
    const struct {
        const char* what;
        Bytes data;
        std::string expected;
    } cases[] = {
        {"empty", {}, kReadError},
        {"end inside the class name", Bytes(whole.begin(), whole.begin() + 5), kReadError},
        {"end inside the count", Bytes(whole.begin(), whole.begin() + 10), kReadError},
        {"count beyond the data", stored("TBitmap", file, size + 1), kReadError},
        {"count cuts the bitmap", stored("TBitmap", Bytes(file.begin(), file.begin() + 10), 10), kReadError},
        {"unknown class", stored("TNothing", file, size), "EInvalidGraphic: Unknown picture class TNothing"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(outcome([&] { picture.LoadStored(c.data); }), c.expected) << c.what;
        EXPECT_EQ(picture.Graphic(), before) << c.what;
    }
}

// Reading goes on past the first chunk to the very end of the file.
TEST(ReadWholeFile, ReadsLargeFilesCompletely) {
    ScratchFolder dir;
    Bytes big(200'000);
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    ScratchFolder::Write("sub/big.bin", big);
    EXPECT_EQ(ReadWholeFile("sub\\big.bin"), big);
    EXPECT_EQ(ReadWholeFile("sub/big.bin"), big);
}

} // namespace
