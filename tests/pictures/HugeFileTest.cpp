// Picture files far larger than any picture: each kind reads its header first and refuses a file it
// could never hold before reading the rest, and memory that runs out anyway is reported as such. The
// files are sparse, so they cost no disk.
#include "Bitmap.h"
#include "BmpReader.h"
#include "Exceptions.h"
#include "JpegDecoder.h"
#include "Picture.h"
#include "support/AppFixture.h"
#include "support/Pictures.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <new>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint64_t kTiB = std::uint64_t{1} << 40;

class HugeFile : public AppFixture {
protected:
    // A file of the given length that starts with head and holds nothing after it.
    static void sparse(const char* name, const Bytes& head, std::uint64_t length) {
        ScratchFolder::Write(name, head);
        ASSERT_EQ(::truncate(name, static_cast<off_t>(length)), 0) << name;
    }
    // What the species window's handler would report for this load; "" when none.
    AnsiString load(const char* name) {
        reports.clear();
        app->Dispatch([&] { picture.LoadFromFile(name); });
        return reports.empty() ? AnsiString() : reports.front();
    }
    static long peakKiB() {
        rusage u{};
        ::getrusage(RUSAGE_SELF, &u);
        return u.ru_maxrss;
    }

    ScratchFolder dir;
    TPicture picture;
};

TEST_F(HugeFile, ABitmapOverTheReadersCapIsRefusedWhateverItsHeaderSays) {
    const Bytes small = BitmapFile(4, 4, [](int x, int y) { return Gradient(x, y); });
    for (std::uint64_t length : {bmp::kMaxFileBytes + 1, std::uint64_t{4} << 30, kTiB}) {
        sparse("001.bmp", small, length);
        EXPECT_EQ(load("001.bmp"), "Bitmap image is not valid.") << length;
        EXPECT_EQ(picture.Graphic(), nullptr);
    }
}

TEST_F(HugeFile, ABitmapLongerThanItsHeaderSaysIsReadOnlyAsFarAsItsPixels) {
    // Within the cap, the rest is never read: the peak memory stays far below the file's length.
    const Bytes small = BitmapFile(4, 4, [](int x, int y) { return Gradient(x, y); });
    sparse("001.bmp", small, bmp::kMaxFileBytes);
    const long before = peakKiB();
    EXPECT_EQ(load("001.bmp"), "");
    EXPECT_LT(peakKiB() - before, 64 * 1024) << "read far past the pixels";
    const auto* b = dynamic_cast<const TBitmap*>(picture.Graphic());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Pixels().rgb(3, 3), Gradient(3, 3));
}

TEST_F(HugeFile, AJpegOverItsCapIsRefusedBeforeAnyOfItIsRead) {
    const Bytes soi{0xFF, 0xD8, 0xFF};
    for (std::uint64_t length : {kJpegMaxFileBytes + 1, kTiB}) {
        sparse("152.jpg", soi, length);
        EXPECT_EQ(load("152.jpg"), "JPEG error #54.") << length; // libjpeg's "insufficient memory"
        EXPECT_EQ(picture.Graphic(), nullptr);
    }
}

TEST_F(HugeFile, MemoryThatRunsOutIsReportedByNameNotByItsCppType) {
    app->Dispatch([] { throw std::bad_alloc(); });
    EXPECT_EQ(reports, std::vector<AnsiString>{"Out of memory."});
}

// The address space the process uses now, from /proc.
std::size_t addressSpace() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

#if defined(__SANITIZE_ADDRESS__)
#define VIM_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VIM_ADDRESS_SANITIZER 1
#endif
#endif

TEST_F(HugeFile, AJpegWithinItsCapInAProcessWithoutTheMemoryIsOutOfMemory) {
#ifdef VIM_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer needs an unlimited address space";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    sparse("152.jpg", {0xFF, 0xD8, 0xFF}, kJpegMaxFileBytes);
    const auto run = [&] {
        const rlimit limit{addressSpace() + (64u << 20), RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &limit);
        return load("152.jpg") == "Out of memory." ? 0 : 1;
    };
    EXPECT_EXIT(std::_Exit(run()), ::testing::ExitedWithCode(0), "");
}

} // namespace
