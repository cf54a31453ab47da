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
    LoadFromStream(file.ReadAll());
}

TPictureFile::TPictureFile(const AnsiString& fileName) {
    std::string path = fileName;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    // Non-blocking, so that a FIFO named like a picture cannot freeze the program; only regular files.
    // Linux cannot keep other programs from writing the file meanwhile (its locks are advisory only), so
    // a graphic takes the length once and treats whatever it then reads as the file: the decoders trust
    // none of it, and a file that shrinks ends early.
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

std::vector<std::uint8_t> TPictureFile::ReadAll() {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size_));
    bytes.resize(ReadAt(0, bytes));
    return bytes;
}

std::size_t TPictureFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) {
    std::size_t have = 0;
    while (have < into.size()) {
        const ssize_t got =
            ::pread(fd_, into.data() + have, into.size() - have, static_cast<off_t>(offset + have));
        if (got < 0)
            throw EReadError("Stream read error");
        if (got == 0)
            break; // shortened since it was opened
        have += static_cast<std::size_t>(got);
    }
    return have;
}

std::vector<std::uint8_t> ReadWholeFile(const AnsiString& fileName) {
    TPictureFile file(fileName);
    return file.ReadAll();
}
