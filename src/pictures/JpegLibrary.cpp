#include "JpegLibrary.h"

#include "Exceptions.h"

#include <dlfcn.h>
#include <string>

namespace {

// The name the library is installed under for the ABI these headers describe (62, then 7, 8, 9).
std::string SharedObjectName() {
    constexpr int abi = JPEG_LIB_VERSION == 62 ? 62 : JPEG_LIB_VERSION / 10;
    return "libjpeg.so." + std::to_string(abi);
}

class Loaded {
public:
    Loaded() : handle_(dlopen(SharedObjectName().c_str(), RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_) {
            failure_ = dlerror();
            return;
        }
        const bool all = take(table_.std_error, "jpeg_std_error") &&
                         take(table_.CreateDecompress, "jpeg_CreateDecompress") &&
                         take(table_.destroy_decompress, "jpeg_destroy_decompress") &&
                         take(table_.mem_src, "jpeg_mem_src") &&
                         take(table_.read_header, "jpeg_read_header") &&
                         take(table_.has_multiple_scans, "jpeg_has_multiple_scans") &&
                         take(table_.start_decompress, "jpeg_start_decompress") &&
                         take(table_.read_scanlines, "jpeg_read_scanlines") &&
                         take(table_.finish_decompress, "jpeg_finish_decompress");
        if (!all) {
            dlclose(handle_);
            handle_ = nullptr;
        }
    }
    // Never closed: a picture's decoder may be released as the process ends, after this object.
    ~Loaded() = default;
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;

    const JpegLibrary* Table() const { return handle_ ? &table_ : nullptr; }
    const std::string& Failure() const { return failure_; }

private:
    template <typename F> bool take(F& f, const char* name) {
        f = reinterpret_cast<F>(dlsym(handle_, name));
        if (!f)
            failure_ = std::string(name) + " is missing from " + SharedObjectName();
        return f != nullptr;
    }

    void* handle_;
    JpegLibrary table_{};
    std::string failure_;
};

} // namespace

const JpegLibrary& Jpeg() {
    static const Loaded library;
    if (!library.Table())
        throw EJPEG("JPEG library unavailable: " + library.Failure());
    return *library.Table();
}
