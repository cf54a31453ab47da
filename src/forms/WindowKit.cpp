#include "WindowKit.h"

#include "Application.h"
#include "Assets.h"

#include <array>

void SetUpWindow(TForm& form, const AnsiString& name, const AnsiString& caption, int left, int top,
                 const TFont& font) {
    form.Name = name;
    form.SetCaption(caption);
    form.SetClientSize(536, 370);
    form.Color = clBlack;
    form.SetFont(font);
    form.SetLeft(left);
    form.SetTop(top);
}

namespace {

TBitmap decode(std::span<const std::uint8_t> file) {
    TBitmap b;
    b.LoadFromStream(file);
    return b;
}

TRgbImage iconImage() {
    TBitmap icon = decode(IconFile());
    return icon.Rgb();
}

} // namespace

const TRgbImage& ProgramIcon() {
    static const TRgbImage icon = iconImage();
    return icon;
}

void SetWindowIcon(TForm& form) {
    form.SetIcon(ProgramIcon());
}

const TBitmap& SharedButtonPicture(ButtonPicture picture) {
    static const std::array<TBitmap, 6> pictures = [] {
        std::array<TBitmap, 6> all;
        for (int i = 0; i < 6; ++i)
            all[static_cast<std::size_t>(i)] = decode(ButtonPictureFile(static_cast<ButtonPicture>(i)));
        return all;
    }();
    return pictures[static_cast<std::size_t>(picture)];
}

std::unique_ptr<TOutlookBtn> MakeButton(TForm& form, const char* name, int left, int top, int width,
                                        int height, ButtonPicture picture) {
    auto button = std::make_unique<TOutlookBtn>(&form);
    button->Name = name;
    button->SetBounds(left, top, width, height);
    button->SetBitmap(SharedButtonPicture(picture));
    // The word is part of the picture; a screen reader needs it as text.
    button->AccessibleName = cp1251::fromUtf8(ButtonPictureText(picture)).value_or(AnsiString());
    button->SetChecked(false);
    button->SetStyle(bsMSOffice);
    return button;
}

void GoTo(TForm& self, TForm& target) {
    self.SetVisible(false);
    target.SetVisible(true);
    target.SetLeft(self.Left());
    target.SetTop(self.Top());
}

void EndProgram() {
    Application->Terminate();
}
