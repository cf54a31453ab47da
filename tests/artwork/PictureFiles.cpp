#include "PictureFiles.h"

#include "BmpReader.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "JpegJump.h"

namespace pictures {
namespace fs = std::filesystem;

fs::path SourceDir() {
    return VIM_SOURCE_ROOT;
}

std::string FileName(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.%s", number, number <= kLastBitmap ? "bmp" : "jpg");
    return name;
}

Bytes ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Bytes PictureFile(int number) {
    return ReadBytes(SourceDir() / "Images" / FileName(number));
}

namespace {

// Kept free of objects with destructors, as libjpeg leaves it by longjmp.
bool Decode(jpeg_decompress_struct& cinfo, JpegJump& err, const Bytes& file, JpegResult& out) {
    cinfo.err = err.Manager();
    if (setjmp(err.jump))
        return false;
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&cinfo, TRUE);
    jpeg_start_decompress(&cinfo);
    out.width = static_cast<int>(cinfo.output_width);
    out.height = static_cast<int>(cinfo.output_height);
    out.components = cinfo.output_components;
    out.pixels = PixelStore(out.width, out.height, 8 * out.components);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.pixels.row(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

} // namespace

std::uint32_t JpegResult::rgb(int x, int y) const {
    const std::uint8_t* p = pixels.row(y) + x * components;
    return components == 1 ? p[0] * 0x010101u : (p[0] << 16) | (p[1] << 8) | p[2];
}

JpegResult DecodeWithLibjpeg(const Bytes& file) {
    JpegResult out;
    jpeg_decompress_struct cinfo{};
    JpegJump err;
    if (!Decode(cinfo, err, file, out))
        out.error = err.message;
    out.warnings = err.warnings;
    jpeg_destroy_decompress(&cinfo);
    return out;
}

Pixels DecodedPicture(int number) {
    const Bytes file = PictureFile(number);
    Pixels out;
    if (number <= kLastBitmap) {
        const PixelStore s = bmp::Read(file);
        out.width = s.width();
        out.height = s.height();
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                out.rgb.push_back(s.rgb(x, y));
    } else {
        const JpegResult r = DecodeWithLibjpeg(file);
        out.width = r.width;
        out.height = r.height;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                out.rgb.push_back(r.rgb(x, y));
    }
    return out;
}

std::vector<bool> CreatureMask(const Pixels& p, int tolerance) {
    std::vector<bool> out;
    out.reserve(p.rgb.size());
    const std::uint32_t bg = p.rgb.empty() ? 0 : p.rgb.front();
    for (std::uint32_t c : p.rgb) {
        bool differs = false;
        for (int shift = 0; shift < 24; shift += 8)
            differs = differs || std::abs(static_cast<int>((c >> shift) & 0xFF) -
                                          static_cast<int>((bg >> shift) & 0xFF)) > tolerance;
        out.push_back(differs);
    }
    return out;
}

} // namespace pictures
