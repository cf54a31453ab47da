// Loading a JPEG from memory and drawing it for the first time (header parse, the full decode into the
// graphic's bitmap, the picture box's drawing) against libjpeg decoding the same bytes straight into a
// buffer with the same parameters, in the same run: a noisy picture of the picture box's 121 x 121 and
// a 2000 x 1500 one, both 4:2:0 baseline at quality 90, and the species picture Images/152.jpg when the
// benchmark runs in the repository's root. The ratios ours / libjpeg are printed at the end (at most
// 1.1 is the goal).
#include "Exceptions.h"
#include "JpegImage.h"
#include "RatioReporter.h"

#include "../tests/jpeg/JpegFixtures.h"

#include <benchmark/benchmark.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Picture {
    const char* name;
    int width;
    int height;
};

const Picture kPictures[] = {{"121x121", 121, 121}, {"2000x1500", 2000, 1500}};

void Ours(benchmark::State& state, const std::vector<std::uint8_t>& file) {
    // The picture box's 121 x 121 area: drawing is clipped to it.
    std::vector<Rgb32> surface(121 * 121);
    TCanvas canvas({surface.data(), 121, 121, 121}, {0, 0}, {0, 0, 121, 121});
    for (auto _ : state) {
        TJPEGImage g;
        g.LoadFromStream(file);
        g.Draw(canvas, {0, 0, g.Width(), g.Height()});
        benchmark::DoNotOptimize(surface.data());
    }
}

struct Direct {
    jpeg_decompress_struct cinfo;
    JpegJump err;
    JSAMPROW rows[16];
};

// libjpeg on its own: blue-green-red rows, 16 per call, into a new buffer of the picture's size, as
// every load of the graphic makes a new bitmap.
bool DecodeDirect(Direct* d, const std::vector<std::uint8_t>* file, std::vector<std::uint8_t>* out) {
    if (setjmp(d->err.jump)) {
        jpeg_destroy_decompress(&d->cinfo);
        return false;
    }
    jpeg_create_decompress(&d->cinfo);
    jpeg_mem_src(&d->cinfo, file->data(), static_cast<unsigned long>(file->size()));
    jpeg_read_header(&d->cinfo, TRUE);
    d->cinfo.out_color_space = JCS_EXT_BGR;
    d->cinfo.do_block_smoothing = TRUE;
    d->cinfo.dct_method = JDCT_ISLOW;
    d->cinfo.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&d->cinfo);
    const std::size_t stride = static_cast<std::size_t>(d->cinfo.output_width) * 3;
    out->resize(stride * d->cinfo.output_height);
    while (d->cinfo.output_scanline < d->cinfo.output_height) {
        const JDIMENSION y = d->cinfo.output_scanline;
        const JDIMENSION n = std::min<JDIMENSION>(16, d->cinfo.output_height - y);
        for (JDIMENSION i = 0; i < n; ++i)
            d->rows[i] = out->data() + (y + i) * stride;
        jpeg_read_scanlines(&d->cinfo, d->rows, n);
    }
    jpeg_finish_decompress(&d->cinfo);
    jpeg_destroy_decompress(&d->cinfo);
    return true;
}

void Libjpeg(benchmark::State& state, const std::vector<std::uint8_t>& file) {
    for (auto _ : state) {
        std::vector<std::uint8_t> out;
        Direct d{};
        d.cinfo.err = d.err.Manager();
        if (!DecodeDirect(&d, &file, &out))
            state.SkipWithError("libjpeg refused the file");
        benchmark::DoNotOptimize(out.data());
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::vector<std::uint8_t>> files;
    std::vector<std::string> names;
    for (const Picture& p : kPictures) {
        files.push_back(jpegfx::Encode(jpegfx::Enc(p.width, p.height, 3)));
        names.push_back(p.name);
    }
    try {
        files.push_back(ReadWholeFile("Images\\152.jpg"));
        names.push_back("species152");
    } catch (const EFOpenError&) {
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& name = names[i];
        benchmark::RegisterBenchmark(("Ours/" + name).c_str(), Ours, files[i])->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Libjpeg/" + name).c_str(), Libjpeg, files[i])
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-12s %14s\n", "picture", "ours/libjpeg");
    for (const std::string& name : names) {
        const double ours = reporter.Time("Ours/" + name);
        const double lib = reporter.Time("Libjpeg/" + name);
        if (ours > 0 && lib > 0)
            std::printf("%-12s %14.3f\n", name.c_str(), ours / lib);
    }
    benchmark::Shutdown();
    return 0;
}
