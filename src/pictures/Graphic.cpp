#include "Graphic.h"

#include "Exceptions.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TGraphic::~TGraphic() = default;

void TGraphic::LoadFromFile(const AnsiString& fileName) {
    TPictureFile file(fileName);
    LoadFromOpenFile(file);
}

void TGraphic::LoadFromOpenFile(TPictureFile& file) {
    LoadFromStream(file.ReadStart(file.Size()));
}

TPictureFile::TPictureFile(const AnsiString& fileName) {
    std::string path = fileName;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    // Non-blocking, so that a FIFO named like a picture cannot freeze the program; only regular files.
    // Linux cannot keep other programs from writing the file meanwhile (its locks are advisory only), so
    // a graphic reads what it needs at once and decodes from memory.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd_ >= 0)
            ::close(fd_);
        throw EFOpenError(FmtStr("Cannot open file %s", fileName));
    }
    size_ = static_cast<std::uint64_t>(st.st_size);
}

TPictureFile::~TPictureFile() {
    ::close(fd_);
}

std::vector<std::uint8_t> TPictureFile::ReadStart(std::uint64_t n) {
    if (::lseek(fd_, 0, SEEK_SET) != 0)
        throw EReadError("Stream read error");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min<std::uint64_t>(n, size_)));
    std::size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t got = ::read(fd_, bytes.data() + have, bytes.size() - have);
        if (got < 0)
            throw EReadError("Stream read error");
        if (got == 0)
            break; // shortened since it was opened
        have += static_cast<std::size_t>(got);
    }
    bytes.resize(have);
    return bytes;
}

std::vector<std::uint8_t> ReadWholeFile(const AnsiString& fileName) {
    TPictureFile file(fileName);
    return file.ReadStart(file.Size());
}
