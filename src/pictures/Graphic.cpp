#include "Graphic.h"

#include "Exceptions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TGraphic::~TGraphic() = default;

void TGraphic::LoadFromFile(const AnsiString& fileName) {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(fileName);
    LoadFromStream(bytes);
}

namespace {

// Closes the descriptor on every way out.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::vector<std::uint8_t> ReadWholeFile(const AnsiString& fileName) {
    std::string path = fileName;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    const auto fail = [&] { return EFOpenError(FmtStr("Cannot open file %s", fileName)); };
    // Non-blocking, so that a FIFO named like a picture cannot freeze the program; only regular files.
    // Linux cannot keep other programs from writing the file meanwhile (its locks are advisory only), so
    // the whole file is read at once and decoded from memory.
    FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
        throw fail();
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(file.get(), chunk, sizeof chunk);
        if (n < 0)
            throw EReadError("Stream read error");
        if (n == 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}
