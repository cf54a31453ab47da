#include "JpegDecoder.h"

#include "Exceptions.h"
#include "JpegJump.h"

#include <algorithm>
#include <new>
#include <time.h>

#include <jerror.h>

// libjpeg is C: its fatal-error hook must not return, and a C++ exception must not unwind through its
// frames. The hook below leaves the library by longjmp to the one guarded function of each operation;
// that function destroys the decompressor and reports failure, and only its caller throws EJPEG.
// The guarded functions keep all their state in a Session owned by the caller, hold no C++ object with
// a destructor and change no local variable after setjmp, so nothing they read after the jump is
// indeterminate.

JpegOptions& JpegDefaults() {
    static JpegOptions defaults;
    return defaults;
}

namespace {

constexpr int kRowBatch = 16;
constexpr int kMaxColors = 236;

struct ProgressMonitor {
    jpeg_progress_mgr pub; // first, as above
    const JpegProgress* hook;
    long long lastReportNs;
    int lastPercent;
    bool scansCut;
};

} // namespace

struct JpegReader::Session {
    const JpegLibrary* lib;
    jpeg_decompress_struct cinfo;
    JpegJump err;
    ProgressMonitor progress;
    JSAMPROW rows[kRowBatch];
    JSAMPARRAY cmykRow;
};

namespace {

using Session = JpegReader::Session;

// The coarse monotonic clock (a few milliseconds' resolution) serves a half-second interval and costs
// a fraction of the precise one, which a small picture would read at almost every progress call.
long long NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void MonitorProgress(j_common_ptr cinfo) noexcept {
    auto* m = reinterpret_cast<ProgressMonitor*>(cinfo->progress);
    if (cinfo->is_decompressor) {
        // Each scan of a progressive file revisits the whole coefficient buffer, so a small file of
        // thousands of empty scans would take minutes. Past the limit the source runs dry: the memory
        // source then supplies an end-of-image marker and the decoder finishes as for a truncated file.
        auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
        if (!m->scansCut && d->input_scan_number > kJpegMaxScans) {
            d->src->bytes_in_buffer = 0;
            m->scansCut = true;
        }
    }
    if (m->hook == nullptr || !m->hook->report)
        return;
    // The clock first: reading the coarse one costs less than the percentage's divisions, and within
    // the interval (a small picture's whole decode) nothing more is needed.
    const long long now = NowNs();
    if (now - m->lastReportNs < std::chrono::nanoseconds(m->hook->interval).count())
        return;
    const long long limit = std::max(1L, m->pub.pass_limit);
    const long long total = std::max(1, m->pub.total_passes);
    const long long done =
        m->pub.completed_passes * limit + std::clamp(m->pub.pass_counter, 0L, m->pub.pass_limit);
    const int percent = static_cast<int>(std::clamp(done * 100 / (limit * total), 0LL, 100LL));
    if (percent == m->lastPercent)
        return;
    m->lastPercent = percent;
    m->lastReportNs = now;
    try {
        m->hook->report(percent);
    } catch (...) {
        // Progress is advisory; nothing may unwind through the decoder.
    }
}

// Called inside the guard: may leave by longjmp, so it holds no C++ objects either.
void ReadCheckedHeader(const JpegLibrary* lib, j_decompress_ptr c, const std::uint8_t* data,
                       std::size_t size) {
    c->mem->max_memory_to_use = kJpegMaxDecoderMemory;
    lib->mem_src(c, data, static_cast<unsigned long>(size));
    lib->read_header(c, TRUE);
    if (static_cast<std::uint64_t>(c->image_width) * c->image_height * 3 > kJpegMaxPixelBytes)
        ERREXIT1(c, JERR_IMAGE_TOO_BIG, JPEG_MAX_DIMENSION);
}

// Leaves the decompressor open after a header that reads correctly, destroyed otherwise.
bool GuardedOpen(Session* s, const std::uint8_t* data, std::size_t size, JpegHeader* out) {
    j_decompress_ptr const c = &s->cinfo;
    if (setjmp(s->err.jump)) {
        s->lib->destroy_decompress(c);
        return false;
    }
    s->lib->create_decompress(c);
    ReadCheckedHeader(s->lib, c, data, size);
    out->width = static_cast<int>(c->image_width);
    out->height = static_cast<int>(c->image_height);
    out->grayscale = c->jpeg_color_space == JCS_GRAYSCALE;
    out->progressive = s->lib->has_multiple_scans(c) != FALSE;
    return true;
}

void SetDecodeParameters(j_decompress_ptr c, const JpegOptions* o) {
    c->scale_num = 1;
    c->scale_denom = 1u << static_cast<unsigned>(o->scale);
    c->do_block_smoothing = o->smoothing ? TRUE : FALSE;
    c->buffered_image = FALSE;
    if (o->performance == JpegPerformance::BestSpeed) {
        c->dct_method = JDCT_IFAST;
        c->two_pass_quantize = FALSE;
        c->dither_mode = JDITHER_ORDERED;
    } else {
        c->dct_method = JDCT_ISLOW;
        c->do_fancy_upsampling = TRUE;
        c->two_pass_quantize = TRUE;
        c->dither_mode = JDITHER_FS;
    }
    // Four-component files are converted to RGB row by row and never quantised.
    if (c->jpeg_color_space == JCS_CMYK || c->jpeg_color_space == JCS_YCCK) {
        c->out_color_space = JCS_CMYK;
        return;
    }
    // Grayscale stays one component (BGR output would make it 24-bit grey); colour arrives in the
    // store's blue-green-red order.
    c->out_color_space = (o->grayscale || c->jpeg_color_space == JCS_GRAYSCALE) ? JCS_GRAYSCALE : JCS_EXT_BGR;
    if (o->pixelFormat == JpegPixelFormat::Bits8 || c->out_color_space == JCS_GRAYSCALE) {
        c->quantize_colors = TRUE;
        c->desired_number_of_colors = kMaxColors;
    }
}

// The store's depth for what libjpeg is about to deliver, or 0 when the two would disagree.
int StoreBitsFor(j_decompress_ptr c) {
    if (c->quantize_colors)
        return c->output_components == 1 ? 8 : 0;
    if (c->out_color_space == JCS_CMYK)
        return c->output_components == 4 ? 24 : 0;
    return c->output_components == 3 ? 24 : 0;
}

// Sizes the store and gives it the decoder's colour map, as many entries as colours in use. Catches
// its own allocation failure: no exception may pass through the guarded function.
bool PrepareStore(j_decompress_ptr c, int bits, PixelStore* out) noexcept {
    try {
        // Every row is written by the decoder or cleared once it stops (ClearRowsFrom).
        *out = PixelStore(static_cast<int>(c->output_width), static_cast<int>(c->output_height), bits,
                          PixelStore::Unfilled{});
        if (c->quantize_colors) {
            auto& table = out->colorTable();
            table.resize(static_cast<std::size_t>(c->actual_number_of_colors));
            for (std::size_t i = 0; i < table.size(); ++i) {
                if (c->out_color_components == 1) {
                    const std::uint32_t v = c->colormap[0][i];
                    table[i] = (v << 16) | (v << 8) | v;
                } else {
                    // Component 0 is blue: the decoder works in the store's byte order.
                    table[i] = (std::uint32_t{c->colormap[2][i]} << 16) |
                               (std::uint32_t{c->colormap[1][i]} << 8) | c->colormap[0][i];
                }
            }
        }
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// With an Adobe marker the file stores CMYK inverted (0 is full ink), as Adobe's encoders write it.
void CmykToBgr(const JSAMPLE* in, std::uint8_t* out, int width, bool inverted) {
    for (int x = 0; x < width; ++x, in += 4, out += 3) {
        unsigned cyan = in[0], magenta = in[1], yellow = in[2], black = in[3];
        if (!inverted) {
            cyan = 255 - cyan;
            magenta = 255 - magenta;
            yellow = 255 - yellow;
            black = 255 - black;
        }
        // Now each value is the light left by its ink.
        out[0] = static_cast<std::uint8_t>((yellow * black + 127) / 255);
        out[1] = static_cast<std::uint8_t>((magenta * black + 127) / 255);
        out[2] = static_cast<std::uint8_t>((cyan * black + 127) / 255);
    }
}

// Rows the decoder never reached show as zero bytes, as in a freshly cleared bitmap.
void ClearRowsFrom(PixelStore* out, int first) noexcept {
    for (int y = std::max(first, 0); y < out->height(); ++y)
        std::fill_n(out->row(y), out->stride(), std::uint8_t{0});
}

// Called inside the guard. Rows go straight into the store, several per call; four-component rows pass
// through a one-row buffer owned by the decompressor.
void ReadRows(Session* s, PixelStore* out) {
    j_decompress_ptr const c = &s->cinfo;
    if (c->out_color_space == JCS_CMYK) {
        s->cmykRow =
            (*c->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(c), JPOOL_IMAGE, c->output_width * 4, 1);
        const bool inverted = c->saw_Adobe_marker != FALSE;
        while (c->output_scanline < c->output_height) {
            const int y = static_cast<int>(c->output_scanline);
            if (s->lib->read_scanlines(c, s->cmykRow, 1) != 1)
                return;
            CmykToBgr(s->cmykRow[0], out->row(y), out->width(), inverted);
        }
        return;
    }
    while (c->output_scanline < c->output_height) {
        const int y = static_cast<int>(c->output_scanline);
        const int n = std::min(kRowBatch, static_cast<int>(c->output_height) - y);
        for (int i = 0; i < n; ++i)
            s->rows[i] = out->row(y + i);
        if (s->lib->read_scanlines(c, s->rows, static_cast<JDIMENSION>(n)) == 0)
            return;
    }
}

// Decodes from an open decompressor that has read the header, and destroys it.
bool GuardedDecode(Session* s, const JpegOptions* options, PixelStore* out) {
    j_decompress_ptr const c = &s->cinfo;
    if (setjmp(s->err.jump)) {
        ClearRowsFrom(out, static_cast<int>(c->output_scanline));
        s->lib->destroy_decompress(c);
        return false;
    }
    c->progress = &s->progress.pub;
    SetDecodeParameters(c, options);
    s->lib->start_decompress(c);
    if (StoreBitsFor(c) == 0)
        ERREXIT(c, JERR_CONVERSION_NOTIMPL);
    if (!PrepareStore(c, StoreBitsFor(c), out))
        ERREXIT1(c, JERR_OUT_OF_MEMORY, 0);
    ReadRows(s, out);
    ClearRowsFrom(out, static_cast<int>(c->output_scanline));
    s->lib->finish_decompress(c);
    s->lib->destroy_decompress(c);
    return true;
}

[[noreturn]] void ThrowJpegError(int code) {
    throw EJPEG(FmtStr("JPEG error #%d", static_cast<long long>(code)));
}

[[noreturn]] void ThrowDecoderError(const Session& s) {
    ThrowJpegError(s.err.pub.msg_code);
}

// A decompressor that has read the header of the bytes, which it gives in header. Throws EJPEG.
std::unique_ptr<Session> OpenSession(const std::uint8_t* data, std::size_t size, JpegHeader* header) {
    auto s = std::make_unique<Session>();
    s->lib = &Jpeg();
    s->cinfo.err = s->err.Manager();
    if (!GuardedOpen(s.get(), data, size, header))
        ThrowDecoderError(*s);
    return s;
}

} // namespace

void CheckJpegFileSize(std::uint64_t size) {
    if (size > kJpegMaxFileBytes)
        ThrowJpegError(JERR_OUT_OF_MEMORY);
}

JpegReader::JpegReader(const std::uint8_t* data, std::size_t size)
    : data_(data), size_(size), session_(OpenSession(data, size, &header_)) {}

JpegReader::~JpegReader() {
    if (session_)
        session_->lib->destroy_decompress(&session_->cinfo);
}

void JpegReader::Decode(const JpegOptions& options, PixelStore& out, const JpegProgress* progress) {
    out = PixelStore();
    // Released whatever the outcome: the decode destroys the decompressor.
    const std::unique_ptr<Session> s = session_ ? std::move(session_) : OpenSession(data_, size_, &header_);
    s->progress.pub.progress_monitor = MonitorProgress;
    s->progress.hook = progress;
    s->progress.lastPercent = -1;
    s->progress.lastReportNs = NowNs();
    if (!GuardedDecode(s.get(), &options, &out))
        ThrowDecoderError(*s);
}

JpegHeader ReadJpegHeader(const std::uint8_t* data, std::size_t size) {
    return JpegReader(data, size).Header();
}

void DecodeJpeg(const std::uint8_t* data, std::size_t size, const JpegOptions& options, PixelStore& out,
                const JpegProgress* progress) {
    out = PixelStore();
    JpegReader(data, size).Decode(options, out, progress);
}
