// The Windows bitmap format, as far as this reader needs it.
//
// A file is a 14-byte file header ("BM", file size, two reserved words, offset of the pixel data), an
// info header that begins with its own size, optional colour masks, a colour table and the pixel rows.
// The info header grew over the years, and its size tells the versions apart:
//   12   the old core header of OS/2 1.x and Windows 2: unsigned 16-bit width and height, planes and
//        depth; its colour table has 3-byte entries (blue, green, red) and is always full (2^bpp entries
//        at 1, 4 and 8 bits), as the header has no count of used colours.
//   40   the Windows 3 info header: signed 32-bit width and height (a negative height stores the rows
//        top-down), planes, depth, compression, image size, resolution, used and important colours.
//        With bit fields (compression 3) at 16 or 32 bits, three 32-bit masks follow the header.
//   52, 56   the same with the red, green, blue (and alpha) masks inside the header at offset 40.
//   64   the OS/2 2.x header: the 40-byte fields and OS/2 extras. Its compressions 3 and 4 mean Huffman
//        and 24-bit run-length coding, which nothing writes any more; they are refused.
//   108, 124 the version 4 and 5 headers: masks as at 56, then colour space, end points, gamma and (124)
//        intent and profile. Only the masks matter here; alpha is ignored, as the picture box shows no
//        transparency.
// Sizes below 12 and from 13 to 39 exist nowhere and are refused; larger unknown sizes are read for their
// first 40 bytes (and the masks when there is room for them) and the rest is skipped.
//
// Pixels: 1, 4 and 8 bits index the colour table (4-byte entries blue, green, red, unused), 24 bits are
// blue, green, red; 16 bits without masks are 5-5-5 and 32 bits without masks 8-8-8 with the top byte
// unused. Each row is padded to a multiple of 4 bytes; rows run bottom-up unless the height is negative.
// The run-length encodings (compression 1 at 8 bits, 2 at 4 bits) are pairs of bytes: a count and a value
// (a run; at 4 bits the value's two nibbles alternate), or 0 and an escape: 0 ends the line, 1 ends the
// bitmap, 2 moves by the next two bytes (right, up), and 3 to 255 start an absolute run of that many
// pixels, padded to 16 bits. Run-length files are always bottom-up.
//
// The reader trusts no field: every size is checked against the bytes that are there, the pixel store is
// bounded before it is allocated, runs and deltas are clipped to the picture, and a colour index beyond
// the table reads as black (PixelStore::rgb). Choices the classic reading leaves open:
//   - the pixel data starts at the file header's offset when that lies at or after the end of the colour
//     table and inside the file (writers may leave a gap), otherwise straight after the table;
//   - a file that ends inside its info header, or declares more than 256 colours, is not valid;
//   - a declared header longer than the whole file is a read error, as the classic reader met it.
#include "BmpReader.h"

#include "LittleEndian.h"

#include "Exceptions.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace bmp {
namespace {

[[noreturn]] void notValid() {
    throw EInvalidGraphic("Bitmap image is not valid");
}
[[noreturn]] void readError() {
    throw EReadError("Stream read error");
}

using le::U16;
using le::U32;

struct Header {
    std::uint32_t size = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // negative: top-down
    std::uint16_t planes = 0;
    std::uint16_t bpp = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t imageSize = 0;
    std::uint32_t colorsUsed = 0;
    bool hasMasks = false;
    BitMasks masks;
};

bool depthAndCompressionFit(const Header& h) {
    switch (h.compression) {
    case kRgb:
        return h.bpp == 1 || h.bpp == 4 || h.bpp == 8 || h.bpp == 16 || h.bpp == 24 || h.bpp == 32;
    case kRle8:
        return h.bpp == 8;
    case kRle4:
        return h.bpp == 4;
    case kBitFields:
        return (h.bpp == 16 || h.bpp == 32) && h.size != 64;
    default:
        return false;
    }
}

// The pixel data of a file, looked at through a source's views: at() is the next unread byte, and
// ensure(n) brings n bytes into view, or all that are left when fewer are.
class DataCursor {
public:
    DataCursor(ByteSource& source, std::uint64_t from, std::uint64_t bytes)
        : source_(source), pos_(from), end_(from + bytes) {}
    std::size_t ensure(std::size_t n) {
        if (view_.size() - i_ < n && pos_ + view_.size() < end_) {
            pos_ += i_;
            i_ = 0;
            view_ =
                source_.View(pos_, static_cast<std::size_t>(std::min<std::uint64_t>(end_ - pos_, SIZE_MAX)));
        }
        return view_.size() - i_;
    }
    const std::uint8_t* at() const { return view_.data() + i_; }
    void skip(std::size_t n) { i_ += std::min(n, view_.size() - i_); }

private:
    ByteSource& source_;
    std::uint64_t pos_;
    std::uint64_t end_;
    std::span<const std::uint8_t> view_;
    std::size_t i_ = 0;
};

// Decodes run-length data into a zeroed store. File row 0 is the bottom row of the picture.
void decodeRle(DataCursor data, PixelStore& store, bool four) {
    const int width = store.width();
    const int height = store.height();
    int x = 0;
    int line = 0; // counted from the bottom
    std::uint8_t* row = store.row(height - 1);
    auto put = [&](std::uint32_t v) {
        if (x < width) {
            if (four) {
                const int shift = (x & 1) ? 0 : 4;
                row[x >> 1] = static_cast<std::uint8_t>((row[x >> 1] & ~(0xF << shift)) | (v << shift));
            } else {
                row[x] = static_cast<std::uint8_t>(v);
            }
            ++x;
        }
    };
    // The longest token, an absolute run of 255 pixels with its pad byte, fits in any view.
    while (data.ensure(2) >= 2 && line < height) {
        const unsigned count = data.at()[0];
        const unsigned value = data.at()[1];
        data.skip(2);
        if (count > 0) {
            const unsigned n = std::min<unsigned>(count, static_cast<unsigned>(std::max(0, width - x)));
            if (four) {
                for (unsigned k = 0; k < n; ++k)
                    put((k & 1) ? value & 0xF : value >> 4);
            } else if (n > 0) {
                std::memset(row + x, static_cast<int>(value), n);
                x += static_cast<int>(n);
            }
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            if (++line < height)
                row = store.row(height - 1 - line);
            break;
        case 1: // end of bitmap
            return;
        case 2: { // delta
            if (data.ensure(2) < 2)
                return;
            x = static_cast<int>(std::min<std::int64_t>(std::int64_t{x} + data.at()[0], width));
            line += data.at()[1];
            data.skip(2);
            if (line < height)
                row = store.row(height - 1 - line);
            break;
        }
        default: { // absolute run
            const std::size_t bytes = four ? (value + 1) / 2 : value;
            const std::size_t padded = (bytes + 1) & ~std::size_t{1};
            const std::size_t have = std::min(bytes, data.ensure(padded));
            const std::uint8_t* run = data.at();
            if (four) {
                const unsigned pixels = static_cast<unsigned>(std::min<std::size_t>(value, have * 2));
                for (unsigned k = 0; k < pixels; ++k) {
                    const std::uint8_t b = run[k / 2];
                    put((k & 1) ? b & 0xF : b >> 4);
                }
            } else {
                const std::size_t n = std::min(have, static_cast<std::size_t>(std::max(0, width - x)));
                std::memcpy(row + x, run, n);
                x += static_cast<int>(n);
            }
            data.skip(padded);
            break;
        }
        }
    }
}

// Copies uncompressed rows in file order into a store left unfilled, and clears what the data does
// not reach.
void copyRows(DataCursor data, PixelStore& store, bool topDown) {
    const int height = store.height();
    const std::size_t stride = store.stride();
    int r = 0;
    std::size_t inRow = 0;
    for (std::size_t n; r < height && (n = data.ensure(stride - inRow)) > 0;) {
        while (n > 0 && r < height) {
            const std::size_t part = std::min(n, stride - inRow);
            std::memcpy(store.row(topDown ? r : height - 1 - r) + inRow, data.at(), part);
            data.skip(part);
            n -= part;
            inRow += part;
            if (inRow == stride) {
                inRow = 0;
                ++r;
            }
        }
    }
    for (; r < height; ++r, inRow = 0)
        std::memset(store.row(topDown ? r : height - 1 - r) + inRow, 0, stride - inRow);
}

// Where everything lies in a file of the given length, as its headers say, with every refusal that the
// headers alone decide. head holds the file's first kHeadBytes, or all of it when it is shorter.
struct Layout {
    Header h;
    bool core = false;
    int width = 0;
    int height = 0;
    std::uint64_t rowSize = 0;
    std::size_t tablePos = 0;
    std::size_t entries = 0;
    std::size_t entrySize = 4;
    std::size_t dataPos = 0;
    std::size_t dataBytes = 0; // from dataPos to the end of the file or of the declared image size
    bool rle() const { return h.compression == kRle8 || h.compression == kRle4; }
};

Layout layOut(const std::uint8_t* p, std::uint64_t fileLength, std::uint64_t maxPixelBytes) {
    if (fileLength > SIZE_MAX)
        notValid();
    const auto length = static_cast<std::size_t>(fileLength);

    // File header. Of its fields only the signature and the data offset are used.
    if (length < 14)
        readError();
    if (p[0] != 'B' || p[1] != 'M')
        notValid();
    const std::uint32_t dataOffset = U32(p + 10);

    // Info header.
    if (length < 18)
        notValid();
    Layout l;
    Header& h = l.h;
    h.size = U32(p + 14);
    if (h.size < 12 || (h.size > 12 && h.size < 40))
        notValid();
    if (h.size > length)
        readError();
    if (14 + std::uint64_t{h.size} > length)
        notValid();
    const std::uint8_t* ih = p + 14;
    l.core = h.size == 12;
    if (l.core) {
        h.width = U16(ih + 4);
        h.height = U16(ih + 6);
        h.planes = U16(ih + 8);
        h.bpp = U16(ih + 10);
    } else {
        h.width = static_cast<std::int32_t>(U32(ih + 4));
        h.height = static_cast<std::int32_t>(U32(ih + 8));
        h.planes = U16(ih + 12);
        h.bpp = U16(ih + 14);
        h.compression = U32(ih + 16);
        h.imageSize = U32(ih + 20);
        h.colorsUsed = U32(ih + 32);
        if (h.size >= 52 && h.size != 64) {
            h.hasMasks = true;
            h.masks = {U32(ih + 40), U32(ih + 44), U32(ih + 48)};
        }
    }
    if (h.planes != 1)
        notValid();
    if (!depthAndCompressionFit(h))
        notValid();
    // The most negative height has no positive counterpart; run-length data is always bottom-up.
    if (h.width <= 0 || h.height == 0 || h.height == INT32_MIN || (l.rle() && h.height < 0))
        notValid();
    // Masks with bit fields must sit in the header (52 bytes on) or straight after a 40-byte one.
    if (h.compression == kBitFields && !h.hasMasks && h.size != 40)
        notValid();
    if (h.colorsUsed > 256)
        notValid();
    l.width = static_cast<int>(h.width);
    l.height = static_cast<int>(h.height < 0 ? -h.height : h.height);
    l.rowSize = PixelStore::strideFor(l.width, h.bpp);
    if (l.rowSize * static_cast<std::uint64_t>(l.height) > maxPixelBytes)
        notValid();

    std::size_t pos = 14 + h.size;
    if (h.compression == kBitFields && h.size == 40) {
        if (length - pos < 12)
            readError();
        h.masks = {U32(p + pos), U32(p + pos + 4), U32(p + pos + 8)};
        pos += 12;
    }

    // Colour table.
    l.entries = h.colorsUsed;
    if (l.core || l.entries == 0)
        l.entries = h.bpp <= 8 ? std::size_t{1} << h.bpp : 0;
    l.entrySize = l.core ? 3 : 4;
    if ((length - pos) / l.entrySize < l.entries)
        readError();
    l.tablePos = pos;
    pos += l.entries * l.entrySize;

    // Pixel data.
    if (dataOffset >= pos && dataOffset < length)
        pos = dataOffset;
    l.dataPos = pos;
    l.dataBytes = length - pos;
    if (h.imageSize != 0)
        l.dataBytes = std::min<std::size_t>(l.dataBytes, h.imageSize);
    return l;
}

PixelStore readFrom(ByteSource& source, std::uint64_t maxPixelBytes) {
    if (source.Length() == 0)
        return {};
    // A file that turns out shorter than its head is all in the head's view.
    const std::span<const std::uint8_t> head = source.View(0, kHeadBytes);
    const std::uint64_t length = head.size() < kHeadBytes ? head.size() : source.Length();
    const Layout l = layOut(head.data(), length, maxPixelBytes);
    const Header& h = l.h;
    // Run-length data may skip pixels, which then stay zero; uncompressed rows are all written.
    PixelStore store = l.rle() ? PixelStore(l.width, l.height, h.bpp)
                               : PixelStore(l.width, l.height, h.bpp, PixelStore::Unfilled{});
    if (h.bpp <= 8) {
        const std::size_t tableBytes = l.entries * l.entrySize;
        const std::span<const std::uint8_t> t = source.View(l.tablePos, tableBytes);
        if (t.size() < tableBytes)
            readError();
        auto& table = store.colorTable();
        table.resize(l.entries);
        for (std::size_t k = 0; k < l.entries; ++k) {
            const std::uint8_t* e = t.data() + k * l.entrySize;
            table[k] = (std::uint32_t{e[2]} << 16) | (std::uint32_t{e[1]} << 8) | e[0];
        }
    }
    if (h.compression == kBitFields)
        store.setMasks(h.masks);

    if (l.rle()) {
        decodeRle(DataCursor(source, l.dataPos, l.dataBytes), store, h.compression == kRle4);
        return store;
    }
    // Rows past the picture's last are never read.
    const std::uint64_t rows = l.rowSize * static_cast<std::uint64_t>(l.height);
    copyRows(DataCursor(source, l.dataPos, std::min<std::uint64_t>(l.dataBytes, rows)), store, h.height < 0);
    return store;
}

} // namespace

PixelStore Read(ByteSource& source, std::uint64_t maxPixelBytes) {
    if (source.Length() > kMaxFileBytes)
        notValid();
    return readFrom(source, maxPixelBytes);
}

PixelStore Read(std::span<const std::uint8_t> file, std::uint64_t maxPixelBytes) {
    MemorySource source(file);
    return readFrom(source, maxPixelBytes);
}

} // namespace bmp
