#pragma once
// The bytes of a picture file as a reader sees them: views of a window's worth at a time, so that a file
// on disk is read piece by piece into a small buffer instead of being held whole beside its pixels.
#include <cstddef>
#include <cstdint>
#include <span>

class ByteSource {
public:
    // Every view holds at least this many bytes where the file has them: room for a bitmap's headers,
    // its largest colour table and its longest run-length token.
    static constexpr std::size_t kMinWindow = 1024;

    virtual ~ByteSource() = default;
    // The file's length as it was when the source was made; the bytes there may turn out fewer.
    virtual std::uint64_t Length() const = 0;
    // The bytes from offset on: wanted of them, or fewer where the window or the file ends first (none
    // past the end). Valid until the next call.
    virtual std::span<const std::uint8_t> View(std::uint64_t offset, std::size_t wanted) = 0;
};

// Bytes already in memory. A window narrower than the whole (at least kMinWindow) makes the views as
// short as a file's buffer would, for checking that readers make the same picture either way.
class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes, std::size_t window = SIZE_MAX)
        : bytes_(bytes), window_(window < kMinWindow ? kMinWindow : window) {}
    std::uint64_t Length() const override { return bytes_.size(); }
    std::span<const std::uint8_t> View(std::uint64_t offset, std::size_t wanted) override {
        if (offset >= bytes_.size())
            return {};
        const std::size_t left = bytes_.size() - static_cast<std::size_t>(offset);
        const std::size_t n = wanted < window_ ? wanted : window_;
        return bytes_.subspan(static_cast<std::size_t>(offset), n < left ? n : left);
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t window_;
};
