#include "WindowKit.h"

#include "Application.h"
#include "Assets.h"
#include "Exceptions.h"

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

const TBitmap& SharedStarField() {
    static const TBitmap sky = decode(StarFieldFile());
    return sky;
}

std::unique_ptr<TFrame> MakeFrame(TForm& form, TColor fontColor, int fontHeight) {
    auto frame = std::make_unique<TFrame>(&form);
    frame->Name = "Frame1";
    frame->SetBounds(0, 0, 536, 370);
    frame->SetAlign(alClient);
    frame->SetFont({"Arial", fontHeight, fontColor});
    frame->SetAlignment(taCenter);
    frame->SetInActiveBitmap(SharedStarField());
    frame->SetActiveBitmap(SharedStarField());
    frame->SetActived(true);
    frame->SetAttach(Atnone);
    frame->SetBorder(1);
    frame->SetBorderStyle(Bsnone);
    return frame;
}

namespace {

// What each picture's button does, for its tooltip.
AnsiString purposeOf(ButtonPicture picture) {
    switch (picture) {
    case ButtonPicture::Rby:
        return cp(u8"Список первого поколения");
    case ButtonPicture::Gsc:
        return cp(u8"Список второго поколения");
    default:
        return AnsiString(cp(u8"Страница «")) +
               cp1251::fromUtf8(ButtonPictureText(picture)).value_or(AnsiString()) + AnsiString(cp(u8"»"));
    }
}

} // namespace

std::unique_ptr<TOutlookBtn> MakeButton(TForm& form, const char* name, int left, int top, int width,
                                        int height, ButtonPicture picture) {
    auto button = std::make_unique<TOutlookBtn>(&form);
    button->Name = name;
    button->SetBounds(left, top, width, height);
    button->SetBitmap(SharedButtonPicture(picture));
    // The word is part of the picture; a screen reader needs it as text.
    button->AccessibleName = cp1251::fromUtf8(ButtonPictureText(picture)).value_or(AnsiString());
    button->ShortCut = AltDigit(char('1' + static_cast<int>(picture)));
    button->Hint = purposeOf(picture) + " (" + ShortCutText(button->ShortCut) + ")";
    button->SetChecked(false);
    button->SetStyle(bsMSOffice);
    return button;
}

void MarkCurrentPage(TOutlookBtn& button) {
    button.AccessibleChecked = [] { return true; };
}

void MarkShownList(TOutlookBtn& toggle, const TListBox& list) {
    toggle.AccessibleChecked = [&list] { return list.Visible(); };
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

const TFont kCatalogueLabelFont{"MS Sans Serif", 15, clYellow};
const TFont kCatalogueFieldFont{"MS Sans Serif", 11, clYellow};

std::unique_ptr<TLabel> MakeLabel(TForm& form, const char* name, int left, int top, const AnsiString& caption,
                                  const TFont* font) {
    auto label = std::make_unique<TLabel>(&form);
    label->Name = name;
    if (font)
        label->SetFont(*font);
    label->SetBounds(left, top, 0, 0);
    label->SetCaption(caption);
    return label;
}

namespace {

template <class Control>
std::unique_ptr<Control> makeField(TForm& form, const char* name, const TRect& bounds, const TFont& font,
                                   int tabOrder) {
    auto control = std::make_unique<Control>(&form);
    control->Name = name;
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    // The colour first: a font of the window's colour then leaves the field's colours as they are.
    control->SetColor(clBlack);
    control->SetFont(font);
    control->SetTabOrder(tabOrder);
    return control;
}

} // namespace

std::unique_ptr<TEdit> MakeEdit(TForm& form, const char* name, const TRect& bounds, const TFont& font,
                                int tabOrder) {
    return makeField<TEdit>(form, name, bounds, font, tabOrder);
}

std::unique_ptr<TRichEdit> MakeRichEdit(TForm& form, const char* name, const TRect& bounds, const TFont& font,
                                        int tabOrder) {
    return makeField<TRichEdit>(form, name, bounds, font, tabOrder);
}

std::unique_ptr<TRichEdit> MakeTextBox(TForm& form, const char* name, const TRect& bounds, const TFont& font,
                                       int tabOrder) {
    auto box = MakeRichEdit(form, name, bounds, font, tabOrder);
    box->SetScrollBars(ssNone);
    box->SetWordWrap(true);
    return box;
}

std::unique_ptr<TListBox> MakeList(TForm& form, const char* name, const TRect& bounds, const TFont& font,
                                   const std::vector<AnsiString>& items, int tabOrder) {
    auto list = makeField<TListBox>(form, name, bounds, font, tabOrder);
    list->SetItemHeight(13);
    list->SetItems(items);
    return list;
}

void TextFields::Assign(const FieldAssignment& a) {
    if (a.kind == AssignKind::Text) {
        for (const auto& [name, edit] : edits_)
            if (name == a.target)
                return edit->SetText(AnsiString(a.value));
        for (const auto& [name, box] : boxes_)
            if (name == a.target)
                return box->SetText(AnsiString(a.value));
    }
    throw Exception("No text field " + AnsiString(a.target));
}
