#pragma once
// The base of every kind of picture a picture container can hold.
#include "Canvas.h"
#include "Cp1251.h"
#include "Object.h"

#include <cstdint>
#include <span>
#include <vector>

// A picture file opened for reading by its relative name (backslashes as separators): regular files only,
// opened without blocking. EFOpenError "Cannot open file %s" with the name as given otherwise.
class TPictureFile {
public:
    explicit TPictureFile(const AnsiString& fileName);
    ~TPictureFile();
    TPictureFile(const TPictureFile&) = delete;
    TPictureFile& operator=(const TPictureFile&) = delete;

    // The length when it was opened.
    std::uint64_t Size() const { return size_; }
    // The whole file as long as it was when opened, fewer bytes where it has shrunk since; EReadError
    // "Stream read error" on a failed read.
    std::vector<std::uint8_t> ReadAll();
    // Up to into.size() bytes from offset on, fewer where the file ends; returns how many. EReadError
    // "Stream read error" on a failed read.
    std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> into);

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

class TGraphic : public TObject {
public:
    ~TGraphic() override;

    // Loads from the bytes of a whole file (a stream's current position to its end).
    virtual void LoadFromStream(std::span<const std::uint8_t> data) = 0;
    // Opens the file by its relative name (backslashes as separators) and loads it.
    void LoadFromFile(const AnsiString& fileName);

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    bool Empty() const { return Width() == 0 || Height() == 0; }
    // Draws into rect on the canvas; a graphic that decodes lazily does so here, and may throw.
    virtual void Draw(TCanvas& canvas, const TRect& rect) = 0;
    virtual bool Transparent() const { return false; }
    // Whether Draw sets every pixel of the graphic's size; one that may stop part-way (a lazy decoder
    // meeting an error) says no.
    virtual bool DrawsEveryPixel() const { return false; }
    virtual bool HasPalette() const { return false; }

    bool PaletteModified = false;
    TNotifyEvent OnChange;
    TNotifyEvent OnProgress;

protected:
    // Reads of the opened file what this kind of picture needs and loads it. The default reads it all; a
    // kind with a header sizes its read, and refuses a file it could never hold, from the header first.
    virtual void LoadFromOpenFile(TPictureFile& file);
    void Changed() {
        if (OnChange)
            OnChange(this);
    }
};

// The whole content of a picture file (see TPictureFile).
std::vector<std::uint8_t> ReadWholeFile(const AnsiString& fileName);
