#include "BmpWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace bmp {
namespace {

class Bytes {
public:
    explicit Bytes(std::vector<std::uint8_t>& out) : out_(out) {}
    void u8(std::uint32_t v) { out_.push_back(static_cast<std::uint8_t>(v)); }
    void u16(std::uint32_t v) {
        u8(v);
        u8(v >> 8);
    }
    void u32(std::uint32_t v) {
        u16(v);
        u16(v >> 16);
    }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void zeros(std::size_t n) { out_.insert(out_.end(), n, 0); }
    void bytes(const std::vector<std::uint8_t>& b) { out_.insert(out_.end(), b.begin(), b.end()); }

private:
    std::vector<std::uint8_t>& out_;
};

void setRaw(PixelStore& s, int x, int y, std::uint32_t v) {
    std::uint8_t* p = s.row(y);
    switch (s.bitsPerPixel()) {
    case 1: {
        const int shift = 7 - (x & 7);
        p[x >> 3] = static_cast<std::uint8_t>((p[x >> 3] & ~(1 << shift)) | ((v & 1) << shift));
        break;
    }
    case 4: {
        const int shift = (x & 1) ? 0 : 4;
        p[x >> 1] = static_cast<std::uint8_t>((p[x >> 1] & ~(0xF << shift)) | ((v & 0xF) << shift));
        break;
    }
    case 8:
        p[x] = static_cast<std::uint8_t>(v);
        break;
    case 16:
        p[2 * x] = static_cast<std::uint8_t>(v);
        p[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
        break;
    case 24:
        p[3 * x] = static_cast<std::uint8_t>(v);
        p[3 * x + 1] = static_cast<std::uint8_t>(v >> 8);
        p[3 * x + 2] = static_cast<std::uint8_t>(v >> 16);
        break;
    case 32:
        for (int i = 0; i < 4; ++i)
            p[4 * x + i] = static_cast<std::uint8_t>(v >> (8 * i));
        break;
    default:
        throw std::invalid_argument("bmp::MakeStore: unsupported depth");
    }
}

std::uint32_t index(const PixelStore& s, int x, int y) {
    const std::uint8_t* p = s.row(y);
    return s.bitsPerPixel() == 8 ? p[x] : (p[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
}

// One row: runs of three or more equal pixels become encoded runs, stretches between them absolute runs
// (padded to 16 bits); stretches too short for absolute mode (counts 0 to 2 are escapes) become runs of
// one or two.
void encodeRow(const PixelStore& s, int y, bool four, std::vector<std::uint8_t>& out) {
    const int w = s.width();
    auto runAt = [&](int i) {
        int r = 1;
        while (i + r < w && r < 255 && index(s, i + r, y) == index(s, i, y))
            ++r;
        return r;
    };
    auto encoded = [&](int count, std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(count));
        out.push_back(static_cast<std::uint8_t>(four ? (v << 4) | v : v));
    };
    int i = 0;
    while (i < w) {
        const int r = runAt(i);
        if (r >= 3) {
            encoded(r, index(s, i, y));
            i += r;
            continue;
        }
        int end = i;
        while (end < w && end - i < 255 && runAt(end) < 3)
            end += runAt(end);
        end = std::min(end, i + 255);
        const int n = end - i;
        if (n < 3) {
            for (int k = i; k < end;) {
                const int rr = std::min(runAt(k), end - k);
                encoded(rr, index(s, k, y));
                k += rr;
            }
        } else {
            out.push_back(0);
            out.push_back(static_cast<std::uint8_t>(n));
            std::size_t written = 0;
            if (four) {
                for (int k = 0; k < n; k += 2, ++written) {
                    const std::uint32_t hi = index(s, i + k, y);
                    const std::uint32_t lo = k + 1 < n ? index(s, i + k + 1, y) : 0;
                    out.push_back(static_cast<std::uint8_t>((hi << 4) | lo));
                }
            } else {
                for (int k = 0; k < n; ++k, ++written)
                    out.push_back(static_cast<std::uint8_t>(index(s, i + k, y)));
            }
            if (written & 1)
                out.push_back(0);
        }
        i = end;
    }
}

} // namespace

PixelStore MakeStore(int width, int height, int bitsPerPixel, const PixelFunction& pixel,
                     const std::vector<std::uint32_t>& colorTable, std::optional<BitMasks> masks) {
    PixelStore s(width, height, bitsPerPixel);
    s.colorTable() = colorTable;
    if (masks && (bitsPerPixel == 16 || bitsPerPixel == 32))
        s.setMasks(*masks);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            setRaw(s, x, y, pixel(x, y));
    return s;
}

std::uint32_t Pack(const BitMasks& masks, std::uint32_t rgb) {
    auto channel = [](std::uint32_t mask, std::uint32_t v8) -> std::uint32_t {
        if (mask == 0)
            return 0;
        const int shift = std::countr_zero(mask);
        const int bits = std::countr_one(mask >> shift);
        const std::uint32_t v = bits >= 8 ? v8 << (bits - 8) : v8 >> (8 - bits);
        return (v << shift) & mask;
    };
    return channel(masks.red, (rgb >> 16) & 0xFF) | channel(masks.green, (rgb >> 8) & 0xFF) |
           channel(masks.blue, rgb & 0xFF);
}

std::vector<std::uint8_t> EncodeRle(const PixelStore& store, std::uint32_t compression, bool topDown) {
    const bool four = compression == kRle4;
    if ((four && store.bitsPerPixel() != 4) || (compression == kRle8 && store.bitsPerPixel() != 8) ||
        (compression != kRle4 && compression != kRle8))
        throw std::invalid_argument("bmp::EncodeRle: RLE8 needs 8 bits, RLE4 4 bits");
    std::vector<std::uint8_t> out;
    for (int r = 0; r < store.height(); ++r) {
        encodeRow(store, topDown ? r : store.height() - 1 - r, four, out);
        if (r + 1 < store.height()) {
            out.push_back(0);
            out.push_back(0);
        }
    }
    out.push_back(0);
    out.push_back(1);
    return out;
}

std::vector<std::uint8_t> Write(const PixelStore& store, const WriteOptions& o) {
    const int bpp = o.bitsPerPixel ? o.bitsPerPixel : store.bitsPerPixel();
    const int width = store.width();
    const int height = store.height();
    const bool core = o.headerSize == 12;

    std::vector<std::uint8_t> pixels;
    if (o.pixelData) {
        pixels = *o.pixelData;
    } else if (o.compression == kRle8 || o.compression == kRle4) {
        pixels = EncodeRle(store, o.compression, o.topDown);
    } else {
        const std::size_t rowSize = PixelStore::strideFor(width, bpp);
        const std::size_t copy = std::min(rowSize, store.stride());
        pixels.assign(rowSize * static_cast<std::size_t>(height), 0);
        for (int r = 0; r < height; ++r)
            std::memcpy(pixels.data() + rowSize * r, store.row(o.topDown ? r : height - 1 - r), copy);
    }

    const int fullTable = bpp <= 8 ? 1 << bpp : 0;
    const int entries = o.colorTableEntries ? *o.colorTableEntries : fullTable;
    const std::size_t entrySize = core ? 3 : 4;
    const bool masksAfterHeader = o.headerSize == 40 && o.compression == kBitFields;
    const BitMasks masks = o.masks ? *o.masks : o.compression == kBitFields ? store.masks() : BitMasks{};

    const std::size_t offset = 14 + o.headerSize + (masksAfterHeader ? 12 : 0) + entrySize * entries + o.gap;
    std::vector<std::uint8_t> out;
    out.reserve(offset + pixels.size());
    Bytes b(out);
    b.u8('B');
    b.u8('M');
    b.u32(static_cast<std::uint32_t>(offset + pixels.size()));
    b.u32(0);
    b.u32(o.dataOffsetField ? *o.dataOffsetField : static_cast<std::uint32_t>(offset));

    if (core) {
        b.u32(12);
        b.u16(static_cast<std::uint32_t>(width));
        b.u16(static_cast<std::uint32_t>(height));
        b.u16(o.planes);
        b.u16(static_cast<std::uint32_t>(bpp));
    } else {
        // Any other size gets the 40-byte fields, cut or extended with the masks and zeros.
        std::vector<std::uint8_t> info;
        Bytes h(info);
        h.u32(o.headerSize);
        h.i32(width);
        h.i32(o.topDown ? -height : height);
        h.u16(o.planes);
        h.u16(static_cast<std::uint32_t>(bpp));
        h.u32(o.compression);
        h.u32(o.imageSizeField ? *o.imageSizeField : static_cast<std::uint32_t>(pixels.size()));
        h.u32(2835); // 72 dots per inch
        h.u32(2835);
        h.u32(o.colorsUsedField ? *o.colorsUsedField : static_cast<std::uint32_t>(entries));
        h.u32(0);
        if (o.headerSize >= 52 && o.headerSize != 64) {
            h.u32(masks.red);
            h.u32(masks.green);
            h.u32(masks.blue);
            if (o.headerSize >= 56)
                h.u32(o.alphaMask);
            if (o.headerSize >= 108) {
                h.u32(0x73524742); // "sRGB"
                h.zeros(48);       // end points and gamma, unused with sRGB
            }
            if (o.headerSize >= 124)
                h.u32(4); // rendering intent: pictures
        }
        info.resize(o.headerSize, 0);
        b.bytes(info);
    }
    if (masksAfterHeader) {
        b.u32(masks.red);
        b.u32(masks.green);
        b.u32(masks.blue);
    }
    const auto& table = store.colorTable();
    for (int i = 0; i < entries; ++i) {
        const std::uint32_t c = i < static_cast<int>(table.size()) ? table[i] : 0;
        b.u8(c);
        b.u8(c >> 8);
        b.u8(c >> 16);
        if (!core)
            b.u8(0);
    }
    b.zeros(o.gap);
    b.bytes(pixels);
    return out;
}

} // namespace bmp
