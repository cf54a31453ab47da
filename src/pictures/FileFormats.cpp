#include "FileFormats.h"

#include "Bitmap.h"
#include "JpegImage.h"
#include "Metafile.h"

#include "Exceptions.h"

void TRefusedGraphic::LoadFromStream(std::span<const std::uint8_t>) {
    throw EInvalidGraphic(message_);
}

namespace {

template <class G> TGraphicClass classOf(const char* name) {
    return {name, [] { return std::unique_ptr<TGraphic>(new G); }};
}

} // namespace

TFileFormatsList::TFileFormatsList() {
    Add("wmf", "Metafiles", classOf<TMetafile>("TMetafile"));
    Add("emf", "Enhanced Metafiles", classOf<TMetafile>("TMetafile"));
    Add("ico", "Icons", classOf<TIcon>("TIcon"));
    Add("bmp", "Bitmaps", classOf<TBitmap>("TBitmap"));
    Add("jpeg", "JPEG Image File", classOf<TJPEGImage>("TJPEGImage"));
    Add("jpg", "JPEG Image File", classOf<TJPEGImage>("TJPEGImage"));
}

TFileFormatsList& TFileFormatsList::Instance() {
    static TFileFormatsList list;
    return list;
}

void TFileFormatsList::Add(const AnsiString& extension, const AnsiString& description,
                           TGraphicClass graphicClass) {
    entries_.push_back({AnsiLowerCase(extension), description, std::move(graphicClass)});
}

const TGraphicClass* TFileFormatsList::FindExt(const AnsiString& extension) const {
    const AnsiString ext = AnsiLowerCase(extension);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->Extension == ext)
            return &it->Class;
    return nullptr;
}

const TGraphicClass* TFileFormatsList::FindClassName(const AnsiString& className) const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->Class.ClassName == className)
            return &it->Class;
    return nullptr;
}

AnsiString AnsiLowerCase(AnsiString text) {
    for (char& ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF))
            ch = static_cast<char>(c + 0x20);
        else if (c == 0xA8)
            ch = static_cast<char>(0xB8);
    }
    return text;
}
