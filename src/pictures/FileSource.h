#pragma once
// An opened picture file as a byte source: each view is read into one buffer of at most a window's size,
// which a reader reuses for the next, so a large file never sits in memory whole.
#include "ByteSource.h"
#include "Graphic.h"

#include <memory>

class FileSource final : public ByteSource {
public:
    static constexpr std::size_t kWindow = 256 * 1024;

    explicit FileSource(TPictureFile& file) : file_(file) {}
    std::uint64_t Length() const override { return file_.Size(); }
    // Reads at least a page's worth when the file has it, so that the headers and colour table come in
    // one read. EReadError "Stream read error" on a failed read.
    std::span<const std::uint8_t> View(std::uint64_t offset, std::size_t wanted) override;

private:
    TPictureFile& file_;
    // Not value-initialised: only the bytes a read filled are ever shown, and zeroing a window first
    // would cost as much as the read.
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::size_t capacity_ = 0;
    std::uint64_t start_ = 0; // the file offset of buffer_[0]
    std::size_t have_ = 0;    // bytes of buffer_ read from there
};
