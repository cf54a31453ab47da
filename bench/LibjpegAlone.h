#pragma once
// libjpeg on its own, the reference for our JPEG graphic: the same memory source, rows, 16 per call,
// into a new buffer of the picture's size (every load of the graphic makes a new bitmap), with the
// graphic's decoding parameters: blue-green-red for colour files, the accurate integer DCT, smooth
// upsampling, block smoothing; a grayscale file reduced to 236 grey levels in two passes with
// Floyd-Steinberg dithering, one byte a pixel. The buffer is left unfilled, as the graphic's store is:
// clearing it first would charge the reference for work ours does not do.
// Rows are laid out as the graphic's bitmap lays them out, padded to 4 bytes, unless asked to be packed.
// The layout alone moves libjpeg's own time: its row writes slow down the more the row stride is
// divisible by a power of two (a 121-pixel picture decodes about 2 % slower at 364 bytes a row than at
// 363, 13 % at 368, 47 % at 384).
#include "JpegJump.h"
#include "PixelStore.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <vector>

namespace benchjpeg {

using Pixels = std::vector<std::uint8_t, DefaultInitAllocator<std::uint8_t>>;

namespace detail {

struct Direct {
    jpeg_decompress_struct cinfo;
    JpegJump err;
    JSAMPROW rows[16];
    bool packed;
};

// Guarded by setjmp: holds no C++ object with a destructor.
inline bool Decode(Direct* d, const std::vector<std::uint8_t>* file, Pixels* out) {
    if (setjmp(d->err.jump)) {
        jpeg_destroy_decompress(&d->cinfo);
        return false;
    }
    jpeg_create_decompress(&d->cinfo);
    jpeg_mem_src(&d->cinfo, file->data(), static_cast<unsigned long>(file->size()));
    jpeg_read_header(&d->cinfo, TRUE);
    d->cinfo.do_block_smoothing = TRUE;
    d->cinfo.dct_method = JDCT_ISLOW;
    d->cinfo.do_fancy_upsampling = TRUE;
    if (d->cinfo.jpeg_color_space == JCS_GRAYSCALE) {
        d->cinfo.out_color_space = JCS_GRAYSCALE;
        d->cinfo.quantize_colors = TRUE;
        d->cinfo.desired_number_of_colors = 236;
        d->cinfo.two_pass_quantize = TRUE;
        d->cinfo.dither_mode = JDITHER_FS;
    } else {
        d->cinfo.out_color_space = JCS_EXT_BGR;
    }
    jpeg_start_decompress(&d->cinfo);
    const std::size_t stride =
        d->packed
            ? static_cast<std::size_t>(d->cinfo.output_width) * d->cinfo.output_components
            : PixelStore::strideFor(static_cast<int>(d->cinfo.output_width), d->cinfo.output_components * 8);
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

} // namespace detail

enum class Rows { AsTheBitmap, Packed };

// Decodes file into out; false when libjpeg refused it.
inline bool Decode(const std::vector<std::uint8_t>& file, Pixels& out, Rows rows = Rows::AsTheBitmap) {
    detail::Direct d{};
    d.cinfo.err = d.err.Manager();
    d.packed = rows == Rows::Packed;
    return detail::Decode(&d, &file, &out);
}

} // namespace benchjpeg
