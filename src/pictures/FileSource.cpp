#include "FileSource.h"

#include <algorithm>

namespace {
constexpr std::size_t kLeastRead = 4096;
}

std::span<const std::uint8_t> FileSource::View(std::uint64_t offset, std::size_t wanted) {
    if (offset >= Length())
        return {};
    const std::size_t n = static_cast<std::size_t>(
        std::min<std::uint64_t>({std::uint64_t{std::min(wanted, kWindow)}, Length() - offset}));
    if (offset < start_ || offset + n > start_ + have_) {
        const std::size_t read =
            static_cast<std::size_t>(std::min<std::uint64_t>(std::max(n, kLeastRead), Length() - offset));
        if (capacity_ < read) {
            buffer_ = std::make_unique_for_overwrite<std::uint8_t[]>(read);
            capacity_ = read;
            have_ = 0;
        }
        start_ = offset;
        have_ = file_.ReadAt(offset, {buffer_.get(), read});
    }
    const std::size_t at = static_cast<std::size_t>(offset - start_);
    return {buffer_.get() + at, std::min(n, have_ - std::min(at, have_))};
}
