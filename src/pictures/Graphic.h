#pragma once
// The base of every kind of picture a picture container can hold.
#include "Canvas.h"
#include "Cp1251.h"
#include "Object.h"

#include <cstdint>
#include <span>
#include <vector>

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
    virtual bool HasPalette() const { return false; }

    bool PaletteModified = false;
    TNotifyEvent OnChange;
    TNotifyEvent OnProgress;

protected:
    void Changed() {
        if (OnChange)
            OnChange(this);
    }
};

// The whole content of a regular file, opened without blocking; EFOpenError("Cannot open file %s")
// with the name as given otherwise.
std::vector<std::uint8_t> ReadWholeFile(const AnsiString& fileName);
