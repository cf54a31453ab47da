#pragma once
// JPEG fixtures made in the test with libjpeg's own compressor, libjpeg's own decoder as the reference,
// and a few byte surgeries on the marker segments (to remove tables or rewrite the frame size).
#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include <jpeglib.h>

#include "../support/NamedCases.h"
#include "JpegJump.h"

namespace jpegfx {

struct Encoding {
    int width = 64;
    int height = 48;
    // 1 grayscale, 3 colour (YCbCr in the file), 4 CMYK (or YCCK with ycck).
    int components = 3;
    bool ycck = false;
    bool adobeMarker = true; // only four-component files are affected
    int quality = 90;
    bool progressive = false;
    // Luma sampling factors: 2x2 is 4:2:0, 1x1 is 4:4:4.
    int hSample = 2;
    int vSample = 2;
    int restartInterval = 0; // in MCUs
    // A hand-written scan script (progressive only); empty takes libjpeg's simple progression.
    std::vector<jpeg_scan_info> scans;
};

// A named file that libjpeg refuses with a fatal error of the given code.
struct FatalCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int code;
};
using named_cases::PrintTo;

// A test picture's encoding: 4:2:0 for colour unless told otherwise, 1x1 for other component counts.
inline Encoding Enc(int w, int h, int components, bool progressive = false, int hs = 0, int vs = 0,
                    int restart = 0) {
    Encoding e;
    e.width = w;
    e.height = h;
    e.components = components;
    e.progressive = progressive;
    e.hSample = hs ? hs : (components == 3 ? 2 : 1);
    e.vSample = vs ? vs : (components == 3 ? 2 : 1);
    e.restartInterval = restart;
    return e;
}

// A picture with gradients, sharp edges and some noise, so that upsampling, smoothing and dithering all
// leave their marks.
inline std::vector<std::uint8_t> Pattern(int width, int height, int components) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * height * components);
    std::uint32_t seed = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int noise = static_cast<int>((seed >> 16) % 24) - 12;
            const bool check = ((x / 7) + (y / 5)) % 2 == 0;
            for (int c = 0; c < components; ++c) {
                int v = 0;
                switch (c) {
                case 0:
                    v = x * 255 / std::max(1, width - 1);
                    break;
                case 1:
                    v = y * 255 / std::max(1, height - 1);
                    break;
                case 2:
                    v = check ? 220 : 30;
                    break;
                default:
                    v = (x + y) % 64 < 32 ? 40 : 180;
                    break;
                }
                px[(static_cast<std::size_t>(y) * width + x) * components + c] =
                    static_cast<std::uint8_t>(std::clamp(v + noise, 0, 255));
            }
        }
    return px;
}

// Four solid quadrants (0x00RRGGBB, or CMYK bytes for four components) aligned to the blocks: at quality
// 100 and 4:4:4 they survive almost exactly, so colours can be checked without libjpeg's reference.
inline std::vector<std::uint8_t> Quadrants(int size, int components, const std::uint32_t (&colors)[4]) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * components);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const std::uint32_t v = colors[(y >= size / 2) * 2 + (x >= size / 2)];
            for (int c = 0; c < components; ++c)
                px[(static_cast<std::size_t>(y) * size + x) * components + c] =
                    static_cast<std::uint8_t>(v >> (8 * (components - 1 - c)));
        }
    return px;
}

namespace detail {
struct EncodeState {
    jpeg_compress_struct c;
    JpegJump err;
    unsigned char* out;
    unsigned long size;
};

inline bool GuardedEncode(EncodeState* s, const Encoding* e, const std::uint8_t* px) {
    if (setjmp(s->err.jump)) {
        jpeg_destroy_compress(&s->c);
        return false;
    }
    jpeg_create_compress(&s->c);
    jpeg_mem_dest(&s->c, &s->out, &s->size);
    s->c.image_width = static_cast<JDIMENSION>(e->width);
    s->c.image_height = static_cast<JDIMENSION>(e->height);
    s->c.input_components = e->components;
    s->c.in_color_space = e->components == 1 ? JCS_GRAYSCALE : e->components == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&s->c);
    if (e->components == 4)
        jpeg_set_colorspace(&s->c, e->ycck ? JCS_YCCK : JCS_CMYK);
    s->c.write_Adobe_marker = (e->components == 4 && e->adobeMarker) ? TRUE : FALSE;
    jpeg_set_quality(&s->c, e->quality, TRUE);
    s->c.comp_info[0].h_samp_factor = e->hSample;
    s->c.comp_info[0].v_samp_factor = e->vSample;
    s->c.restart_interval = static_cast<unsigned>(e->restartInterval);
    if (e->progressive) {
        if (e->scans.empty()) {
            jpeg_simple_progression(&s->c);
        } else {
            s->c.scan_info = e->scans.data();
            s->c.num_scans = static_cast<int>(e->scans.size());
        }
    }
    jpeg_start_compress(&s->c, TRUE);
    const auto stride = static_cast<std::size_t>(e->width) * e->components;
    while (s->c.next_scanline < s->c.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(px + s->c.next_scanline * stride);
        jpeg_write_scanlines(&s->c, &row, 1);
    }
    jpeg_finish_compress(&s->c);
    jpeg_destroy_compress(&s->c);
    return true;
}
} // namespace detail

inline std::vector<std::uint8_t> Encode(const Encoding& e, const std::vector<std::uint8_t>& pixels) {
    detail::EncodeState s{};
    s.c.err = s.err.Manager();
    const bool ok = detail::GuardedEncode(&s, &e, pixels.data());
    std::vector<std::uint8_t> bytes;
    if (ok)
        bytes.assign(s.out, s.out + s.size);
    std::free(s.out);
    return bytes;
}

inline std::vector<std::uint8_t> Encode(const Encoding& e) {
    return Encode(e, Pattern(e.width, e.height, e.components));
}

// libjpeg's own decode of the same bytes, with the parameters that the program's decoder promises.
struct Reference {
    int width = 0;
    int height = 0;
    int components = 0;                // per pixel in `pixels`: 3 (in `space` order) or 1 (an index)
    std::vector<std::uint8_t> pixels;  // rows packed
    std::vector<std::uint32_t> colors; // 0x00RRGGBB of each index when quantised
    int errorCode = 0;                 // a fatal error's message code, 0 when none
};

struct DecodeRequest {
    J_COLOR_SPACE space = JCS_EXT_RGB;
    bool quantize = false;
    bool twoPass = true;
};

namespace detail {
struct DecodeState {
    jpeg_decompress_struct d;
    JpegJump err;
    unsigned char* pixels; // malloc'd by the guarded function, freed by its caller
    JSAMPROW row;
    std::uint32_t colors[256]; // 0x00RRGGBB, read before the colour map goes with the image's memory
    int colorCount;
};

inline bool GuardedDecode(DecodeState* s, const std::uint8_t* data, std::size_t size,
                          const DecodeRequest* r) {
    if (setjmp(s->err.jump)) {
        jpeg_destroy_decompress(&s->d);
        return false;
    }
    jpeg_create_decompress(&s->d);
    jpeg_mem_src(&s->d, data, static_cast<unsigned long>(size));
    jpeg_read_header(&s->d, TRUE);
    s->d.out_color_space = r->space;
    s->d.do_block_smoothing = TRUE;
    s->d.dct_method = JDCT_ISLOW;
    s->d.do_fancy_upsampling = TRUE;
    if (r->quantize) {
        s->d.quantize_colors = TRUE;
        s->d.desired_number_of_colors = 236;
        s->d.two_pass_quantize = r->twoPass ? TRUE : FALSE;
        s->d.dither_mode = JDITHER_FS;
    }
    jpeg_start_decompress(&s->d);
    if (s->d.quantize_colors) {
        const bool bgr = r->space == JCS_EXT_BGR;
        s->colorCount = s->d.actual_number_of_colors;
        for (int i = 0; i < s->colorCount; ++i) {
            JSAMPARRAY map = s->d.colormap;
            s->colors[i] = s->d.out_color_components == 1
                               ? std::uint32_t{map[0][i]} * 0x010101u
                               : (std::uint32_t{map[bgr ? 2 : 0][i]} << 16) |
                                     (std::uint32_t{map[1][i]} << 8) | map[bgr ? 0 : 2][i];
        }
    }
    const std::size_t stride = static_cast<std::size_t>(s->d.output_width) * s->d.output_components;
    s->pixels = static_cast<unsigned char*>(std::calloc(stride * s->d.output_height, 1));
    while (s->d.output_scanline < s->d.output_height) {
        s->row = s->pixels + s->d.output_scanline * stride;
        if (jpeg_read_scanlines(&s->d, &s->row, 1) != 1)
            break;
    }
    jpeg_finish_decompress(&s->d);
    jpeg_destroy_decompress(&s->d);
    return true;
}
} // namespace detail

inline Reference Decode(const std::vector<std::uint8_t>& bytes, const DecodeRequest& r = {}) {
    detail::DecodeState s{};
    s.d.err = s.err.Manager();
    Reference ref;
    if (!detail::GuardedDecode(&s, bytes.data(), bytes.size(), &r)) {
        ref.errorCode = s.err.pub.msg_code;
        std::free(s.pixels);
        return ref;
    }
    ref.width = static_cast<int>(s.d.output_width);
    ref.height = static_cast<int>(s.d.output_height);
    ref.components = s.d.output_components;
    ref.pixels.assign(s.pixels, s.pixels + static_cast<std::size_t>(ref.width) * ref.height * ref.components);
    ref.colors.assign(s.colors, s.colors + s.colorCount);
    std::free(s.pixels);
    return ref;
}

// The RGB of a reference pixel, 0x00RRGGBB.
inline std::uint32_t RefRgb(const Reference& r, int x, int y, J_COLOR_SPACE space = JCS_EXT_RGB) {
    const std::uint8_t* p = r.pixels.data() + (static_cast<std::size_t>(y) * r.width + x) * r.components;
    if (r.components == 1)
        return r.colors.empty() ? (std::uint32_t{p[0]} * 0x010101u) : r.colors[p[0]];
    const bool bgr = space == JCS_EXT_BGR;
    return (std::uint32_t{p[bgr ? 2 : 0]} << 16) | (std::uint32_t{p[1]} << 8) | p[bgr ? 0 : 2];
}

// Marker segments between SOI and the first SOS: the marker byte and the segment's offset.
struct Segment {
    std::uint8_t marker;
    std::size_t offset; // of the 0xFF
    std::size_t length; // the whole segment, marker included
};

inline std::vector<Segment> HeaderSegments(const std::vector<std::uint8_t>& b) {
    std::vector<Segment> out;
    std::size_t i = 2;
    while (i + 4 <= b.size() && b[i] == 0xFF) {
        const std::uint8_t m = b[i + 1];
        const std::size_t len = 2 + ((std::size_t{b[i + 2]} << 8) | b[i + 3]);
        out.push_back({m, i, len});
        if (m == 0xDA)
            break;
        i += len;
    }
    return out;
}

inline std::vector<std::uint8_t> WithoutSegments(std::vector<std::uint8_t> b, std::uint8_t marker) {
    auto segs = HeaderSegments(b);
    for (auto it = segs.rbegin(); it != segs.rend(); ++it)
        if (it->marker == marker)
            b.erase(b.begin() + static_cast<std::ptrdiff_t>(it->offset),
                    b.begin() + static_cast<std::ptrdiff_t>(it->offset + it->length));
    return b;
}

// A second frame header between the last scan and the end of the image: fatal, but only once every
// row is decoded.
inline std::vector<std::uint8_t> WithSecondFrameHeader(const std::vector<std::uint8_t>& whole) {
    std::vector<std::uint8_t> bytes(whole.begin(), whole.end() - 2);
    for (const auto& s : HeaderSegments(whole))
        if (s.marker == 0xC0)
            bytes.insert(bytes.end(), whole.begin() + static_cast<std::ptrdiff_t>(s.offset),
                         whole.begin() + static_cast<std::ptrdiff_t>(s.offset + s.length));
    bytes.insert(bytes.end(), {0xFF, 0xD9});
    return bytes;
}

// Rewrites the frame header's size; the entropy data stays as it is.
inline std::vector<std::uint8_t> WithFrameSize(std::vector<std::uint8_t> b, int width, int height) {
    for (const auto& s : HeaderSegments(b))
        if (s.marker == 0xC0 || s.marker == 0xC1 || s.marker == 0xC2) {
            b[s.offset + 5] = static_cast<std::uint8_t>(height >> 8);
            b[s.offset + 6] = static_cast<std::uint8_t>(height);
            b[s.offset + 7] = static_cast<std::uint8_t>(width >> 8);
            b[s.offset + 8] = static_cast<std::uint8_t>(width);
        }
    return b;
}

// Offsets just past each SOS header (where a scan's entropy data begins), in file order.
inline std::vector<std::size_t> ScanDataOffsets(const std::vector<std::uint8_t>& b) {
    std::vector<std::size_t> out;
    std::size_t i = 2;
    bool inScan = false;
    while (i + 1 < b.size()) {
        if (b[i] != 0xFF || (inScan && (b[i + 1] == 0x00 || (b[i + 1] >= 0xD0 && b[i + 1] <= 0xD7)))) {
            i += b[i] == 0xFF ? 2 : 1; // entropy data, a stuffed byte or a restart marker
            continue;
        }
        const std::uint8_t m = b[i + 1];
        if (m == 0xFF) {
            ++i;
            continue;
        }
        if (m == 0xD9 || i + 4 > b.size())
            break;
        const std::size_t len = (std::size_t{b[i + 2]} << 8) | b[i + 3];
        i += 2 + len;
        inScan = m == 0xDA;
        if (inScan)
            out.push_back(i);
    }
    return out;
}

} // namespace jpegfx
