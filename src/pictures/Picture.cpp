#include "Picture.h"

#include "LittleEndian.h"

#include "Exceptions.h"
#include "FileFormats.h"

TPicture::TPicture() {
    TFileFormatsList::Instance();
}
TPicture::~TPicture() = default;

AnsiString PictureExtension(const AnsiString& fileName) {
    const std::size_t dot = fileName.rfind('.');
    const std::size_t sep = fileName.find_last_of("\\:");
    if (dot == AnsiString::npos || (sep != AnsiString::npos && dot < sep))
        return {};
    return fileName.substr(dot + 1);
}

void TPicture::LoadFromFile(const AnsiString& fileName) {
    const AnsiString ext = PictureExtension(fileName);
    const TGraphicClass* cls = TFileFormatsList::Instance().FindExt(ext);
    if (!cls)
        throw EInvalidGraphic(FmtStr("Unknown picture file extension (.%s)", ext));
    std::unique_ptr<TGraphic> graphic = cls->Create();
    graphic->OnProgress = [](TObject*) {};
    graphic->LoadFromFile(fileName); // on failure the new graphic goes and the current one stays
    adopt(std::move(graphic));
}

void TPicture::LoadStored(std::span<const std::uint8_t> data) {
    if (data.empty() || data.size() < 1u + data[0] + 4u)
        throw EReadError("Stream read error");
    const AnsiString className(reinterpret_cast<const char*>(data.data() + 1), data[0]);
    const std::span<const std::uint8_t> rest = data.subspan(1u + data[0]);
    const std::uint32_t size = le::U32(rest.data());
    if (size > rest.size() - 4)
        throw EReadError("Stream read error");
    const TGraphicClass* cls = TFileFormatsList::Instance().FindClassName(className);
    if (!cls)
        throw EInvalidGraphic("Unknown picture class " + className);
    std::unique_ptr<TGraphic> graphic = cls->Create();
    graphic->LoadFromStream(rest.subspan(4, size));
    adopt(std::move(graphic));
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic) {
    adopt(std::move(graphic));
}

void TPicture::adopt(std::unique_ptr<TGraphic> graphic) {
    graphic_ = std::move(graphic);
    if (graphic_)
        graphic_->OnChange = [this](TObject*) { changed(); };
    changed();
}

void TPicture::changed() {
    if (OnChange)
        OnChange(this);
}
