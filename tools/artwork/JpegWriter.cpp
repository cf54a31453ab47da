#include "JpegWriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "JpegJump.h"

namespace art {
namespace {

// The compressor and the buffer that jpeg_mem_dest allocates, released together on every path.
struct Compressor {
    jpeg_compress_struct cinfo{};
    JpegJump err{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    ~Compressor() {
        jpeg_destroy_compress(&cinfo);
        std::free(buffer);
    }
};

// Runs the compressor over the rows; false after a libjpeg error, whose text is then in c.err.message.
// Kept free of objects with destructors, as libjpeg leaves it by longjmp.
bool Compress(Compressor& c, const QImage& source, const JpegSettings& settings) {
    jpeg_compress_struct& cinfo = c.cinfo;
    cinfo.err = c.err.Manager();
    if (setjmp(c.err.jump))
        return false;

    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &c.buffer, &c.size);
    cinfo.image_width = static_cast<JDIMENSION>(source.width());
    cinfo.image_height = static_cast<JDIMENSION>(source.height());
    cinfo.input_components = settings.grayscale ? 1 : 3;
    cinfo.in_color_space = settings.grayscale ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, settings.quality, TRUE);
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.optimize_coding = settings.optimiseHuffman ? TRUE : FALSE;
    cinfo.restart_in_rows = settings.restartRows;
    if (!settings.grayscale) {
        const int h = settings.chroma == Chroma::Sub420 ? 2 : 1;
        cinfo.comp_info[0].h_samp_factor = h;
        cinfo.comp_info[0].v_samp_factor = h;
        for (int i = 1; i < 3; ++i) {
            cinfo.comp_info[i].h_samp_factor = 1;
            cinfo.comp_info[i].v_samp_factor = 1;
        }
    }
    if (settings.progressive)
        jpeg_simple_progression(&cinfo);

    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(source.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    return true;
}

} // namespace

std::vector<std::uint8_t> EncodeJpeg(const QImage& picture, const JpegSettings& settings) {
    const QImage source =
        picture.convertToFormat(settings.grayscale ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    Compressor c;
    if (!Compress(c, source, settings))
        throw std::runtime_error(std::string("libjpeg: ") + c.err.message);
    return std::vector<std::uint8_t>(c.buffer, c.buffer + c.size);
}

} // namespace art
