#pragma once
// A device-independent bitmap in memory: the depth, colour table and rows of the file it came from.
// Rows are kept top-down whatever the file's order, each padded to a multiple of 4 bytes, so decoders
// write straight into row(y).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// A colour mask of 16- and 32-bit pixels, prepared for expanding its channel to 8 bits.
class ChannelMask {
public:
    constexpr ChannelMask() = default;
    explicit ChannelMask(std::uint32_t mask);
    std::uint32_t mask() const { return mask_; }
    // The steps of expand, for conversions that do them many pixels at a time.
    std::uint32_t shift() const { return shift_; }
    std::uint32_t repeat() const { return repeat_; }
    std::uint32_t drop() const { return drop_; }
    // The channel as 8 bits: a narrower one repeats its bits (31 of 5 bits is 255), a wider one keeps
    // its top 8 bits, a zero mask gives 0.
    // Branch-free, so that whole rows vectorise: a narrow channel is repeated by one multiplication
    // by 1 + 2^bits + 2^(2 bits) + ..., a wide one multiplied by 1; then the surplus low bits are dropped.
    // A zero mask multiplies by 0.
    std::uint32_t expand(std::uint32_t pixel) const {
        return (((pixel & mask_) >> shift_) * repeat_) >> drop_;
    }
    // The channel's bits that decide its 8-bit value, as an index below 256: (pixel & mask) >> indexShift.
    std::uint32_t indexShift() const { return indexShift_; }

private:
    std::uint32_t mask_ = 0;
    std::uint32_t shift_ = 0;
    std::uint32_t repeat_ = 0;
    std::uint32_t drop_ = 0;
    std::uint32_t indexShift_ = 0;
};

struct BitMasks {
    std::uint32_t red = 0, green = 0, blue = 0;
    static BitMasks rgb555() { return {0x7C00, 0x03E0, 0x001F}; }
    static BitMasks rgb888() { return {0x00FF0000, 0x0000FF00, 0x000000FF}; }
};

// Leaves new elements uninitialised, for a store whose rows a decoder is about to write anyway.
template <class T> struct DefaultInitAllocator : std::allocator<T> {
    template <class U> struct rebind { using other = DefaultInitAllocator<U>; };
    using std::allocator<T>::allocator;
    template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

class PixelStore {
public:
    PixelStore() = default;
    // Zero-filled rows; 16 bits default to 5-5-5 and 32 bits to 8-8-8 masks.
    PixelStore(int width, int height, int bitsPerPixel);
    // The same with rows left unwritten: the caller writes every row, or clears what it could not.
    struct Unfilled {};
    PixelStore(int width, int height, int bitsPerPixel, Unfilled);

    int width() const { return width_; }
    int height() const { return height_; }
    int bitsPerPixel() const { return bpp_; }
    std::size_t stride() const { return stride_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    static std::size_t strideFor(int width, int bitsPerPixel) {
        return ((static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32) * 4;
    }

    std::uint8_t* row(int y) { return bits_.data() + static_cast<std::size_t>(y) * stride_; }
    const std::uint8_t* row(int y) const { return bits_.data() + static_cast<std::size_t>(y) * stride_; }
    std::uint8_t* bits() { return bits_.data(); }
    const std::uint8_t* bits() const { return bits_.data(); }
    std::size_t byteSize() const { return bits_.size(); }

    // 0x00RRGGBB entries; only 1-, 4- and 8-bit pixels index it.
    std::vector<std::uint32_t>& colorTable() { return colorTable_; }
    const std::vector<std::uint32_t>& colorTable() const { return colorTable_; }
    bool hasPalette() const { return !colorTable_.empty(); }

    void setMasks(const BitMasks& m);
    const BitMasks& masks() const { return masks_; }

    // The pixel as 0x00RRGGBB; an index beyond the colour table reads as black.
    std::uint32_t rgb(int x, int y) const;
    // A rectangle of pixels inside the store.
    struct Region {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // The region's pixels as 0xFFRRGGBB, for drawing: its rows one after the other, stride pixels apart.
    // The region must lie inside the store.
    void regionToRgb32(const Region& region, std::uint32_t* out, std::size_t stride) const;
    // Rows first to last (exclusive), whole, width pixels each.
    void rowsToRgb32(int first, int last, std::uint32_t* out) const {
        regionToRgb32({0, first, width_, last - first}, out, static_cast<std::size_t>(width_));
    }

private:
    int width_ = 0;
    int height_ = 0;
    int bpp_ = 0;
    std::size_t stride_ = 0;
    std::vector<std::uint8_t, DefaultInitAllocator<std::uint8_t>> bits_;
    std::vector<std::uint32_t> colorTable_;
    BitMasks masks_;
    ChannelMask r_, g_, b_;

    template <int Bytes>
    void maskedToRgb32(const Region& region, std::uint32_t* out, std::size_t stride) const;
};
