// Loading picture files far larger than any picture, as a species row would: a 4 GiB bitmap and JPEG
// (refused from their size) and a bitmap at the reader's cap whose header declares 4 x 4 pixels (read
// only as far as those). The files are sparse, so they cost no disk; the goal is a load that takes no
// longer than a small file's, however long the file is.
#include "BmpReader.h"
#include "BmpWriter.h"
#include "Exceptions.h"
#include "Picture.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A scratch folder holding the sparse files for the whole run.
class SparseFiles {
public:
    SparseFiles() {
        std::string pattern = (fs::temp_directory_path() / "vim-huge-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            dir_ = pattern;
        bmp::WriteOptions o;
        o.bitsPerPixel = 24;
        const auto small = bmp::Write(
            4, 4, [](int, int) { return 0x336699u; }, {}, o);
        make("over.bmp", small, std::uint64_t{4} << 30);
        make("within.bmp", small, bmp::kMaxFileBytes);
        make("over.jpg", {0xFF, 0xD8, 0xFF}, std::uint64_t{4} << 30);
    }
    ~SparseFiles() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    SparseFiles(const SparseFiles&) = delete;
    SparseFiles& operator=(const SparseFiles&) = delete;
    AnsiString path(const char* name) const { return (dir_ / name).string(); }

private:
    void make(const char* name, const std::vector<std::uint8_t>& head, std::uint64_t length) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
        fs::resize_file(p, length);
    }
    fs::path dir_;
};

const SparseFiles& files() {
    static const SparseFiles f;
    return f;
}

void load(benchmark::State& state, const char* name) {
    const AnsiString path = files().path(name);
    for (auto _ : state) {
        TPicture picture;
        try {
            picture.LoadFromFile(path);
        } catch (const Exception& e) {
            benchmark::DoNotOptimize(e.Message());
        }
        benchmark::DoNotOptimize(picture.Graphic());
    }
}

void BM_BitmapOverTheCap(benchmark::State& state) {
    load(state, "over.bmp");
}
void BM_BitmapAtTheCapDeclaringFourByFour(benchmark::State& state) {
    load(state, "within.bmp");
}
void BM_JpegOverTheCap(benchmark::State& state) {
    load(state, "over.jpg");
}

BENCHMARK(BM_BitmapOverTheCap);
BENCHMARK(BM_BitmapAtTheCapDeclaringFourByFour);
BENCHMARK(BM_JpegOverTheCap);

} // namespace

BENCHMARK_MAIN();
