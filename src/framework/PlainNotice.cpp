#include "PlainNotice.h"

#include "XConnection.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The misc fixed fonts hold Cyrillic in their Unicode encoding; "fixed" is built into every server.
constexpr char kUnicodeFont[] = "-misc-fixed-medium-r-normal--15-*-*-*-c-*-iso10646-1";
constexpr char kServerFont[] = "fixed";
constexpr int kMargin = 16, kGap = 14, kButtonWidth = 80, kButtonPadding = 6;

using XText = std::vector<xcb_char2b_t>;

XText toXText(const AnsiString& line) {
    XText text;
    for (const char c : line) {
        const char32_t u = cp1251::toUnicode(static_cast<unsigned char>(c));
        text.push_back({static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u & 0xFF)});
    }
    return text;
}

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <class T> Reply<T> reply(T* r) {
    return Reply<T>(r, &std::free);
}

struct Box {
    std::int16_t x = 0, y = 0;
    std::uint16_t width = 0, height = 0;
    bool Holds(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

class NoticeWindow {
public:
    NoticeWindow(const XConnection& x, const TPlainNotice& notice)
        : x_(x), font_(x), window_(x), gc_(x), delete_(x.Atom("WM_DELETE_WINDOW")) {
        const bool unicode = openFont(kUnicodeFont);
        if (!unicode && !openFont(kServerFont))
            return;
        for (const AnsiString& line : unicode ? notice.lines : notice.asciiLines)
            lines_.push_back(toXText(line));
        if (lay() && create())
            name(notice.caption);
    }

    // Until the user closes it.
    void Run() const {
        if (!gc_.Exists())
            return;
        xcb_map_window(x_.get(), window_.id());
        xcb_flush(x_.get());
        while (const auto event = reply(xcb_wait_for_event(x_.get())))
            if (ends(*event))
                return;
    }

private:
    bool openFont(const char* name) {
        return font_.Make(
            xcb_open_font_checked(x_.get(), font_.id(), static_cast<std::uint16_t>(std::strlen(name)), name));
    }

    int width(const XText& text) const {
        const auto r = reply(xcb_query_text_extents_reply(
            x_.get(),
            xcb_query_text_extents(x_.get(), font_.id(), static_cast<std::uint32_t>(text.size()),
                                   text.data()),
            nullptr));
        return r ? r->overall_width : 0;
    }

    // Sizes the window on its text and places it in the middle of the screen.
    bool lay() {
        const auto metrics =
            reply(xcb_query_font_reply(x_.get(), xcb_query_font(x_.get(), font_.id()), nullptr));
        if (!metrics)
            return false;
        ascent_ = metrics->font_ascent;
        lineHeight_ = metrics->font_ascent + metrics->font_descent + 2;
        int textWidth = kButtonWidth;
        for (const XText& line : lines_)
            textWidth = std::max(textWidth, width(line));
        const xcb_screen_t& screen = x_.Screen();
        frame_.width = static_cast<std::uint16_t>(textWidth + 2 * kMargin);
        button_.width = kButtonWidth;
        button_.height = static_cast<std::uint16_t>(lineHeight_ + 2 * kButtonPadding);
        button_.x = static_cast<std::int16_t>((frame_.width - button_.width) / 2);
        button_.y = static_cast<std::int16_t>(kMargin + int(lines_.size()) * lineHeight_ + kGap);
        frame_.height = static_cast<std::uint16_t>(button_.y + button_.height + kMargin);
        frame_.x = static_cast<std::int16_t>(std::max(0, (screen.width_in_pixels - frame_.width) / 2));
        frame_.y = static_cast<std::int16_t>(std::max(0, (screen.height_in_pixels - frame_.height) / 2));
        return true;
    }

    bool create() {
        const xcb_screen_t& screen = x_.Screen();
        const std::uint32_t window[] = {screen.white_pixel, XCB_EVENT_MASK_EXPOSURE |
                                                                XCB_EVENT_MASK_KEY_PRESS |
                                                                XCB_EVENT_MASK_BUTTON_PRESS};
        if (!window_.Make(xcb_create_window_checked(x_.get(), XCB_COPY_FROM_PARENT, window_.id(), screen.root,
                                                    frame_.x, frame_.y, frame_.width, frame_.height, 0,
                                                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual,
                                                    XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, window)))
            return false;
        const std::uint32_t gc[] = {screen.black_pixel, screen.white_pixel, font_.id()};
        return gc_.Make(xcb_create_gc_checked(x_.get(), gc_.id(), window_.id(),
                                              XCB_GC_FOREGROUND | XCB_GC_BACKGROUND | XCB_GC_FONT, gc));
    }

    // The caption, the close protocol, and a fixed size and place, as a message box has.
    void name(const AnsiString& caption) const {
        const std::string utf8 = cp1251::toUtf8(caption);
        const xcb_atom_t utf8String = x_.Atom("UTF8_STRING");
        for (const xcb_atom_t property : {xcb_atom_t(XCB_ATOM_WM_NAME), x_.Atom("_NET_WM_NAME")})
            set(property, utf8String, 8, std::uint32_t(utf8.size()), utf8.data());
        set(x_.Atom("WM_PROTOCOLS"), XCB_ATOM_ATOM, 32, 1, &delete_);
        const xcb_atom_t dialog = x_.Atom("_NET_WM_WINDOW_TYPE_DIALOG");
        set(x_.Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dialog);
        // WM_SIZE_HINTS: program-given position, minimum and maximum size.
        const std::uint32_t hints[18] = {4 | 16 | 32,
                                         std::uint32_t(frame_.x),
                                         std::uint32_t(frame_.y),
                                         frame_.width,
                                         frame_.height,
                                         frame_.width,
                                         frame_.height,
                                         frame_.width,
                                         frame_.height};
        set(XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
        // WM_HINTS: it takes the keyboard focus.
        const std::uint32_t input[9] = {1, 1};
        set(XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, input);
    }

    void set(xcb_atom_t property, xcb_atom_t type, std::uint8_t format, std::uint32_t count,
             const void* data) const {
        xcb_change_property(x_.get(), XCB_PROP_MODE_REPLACE, window_.id(), property, type, format, count,
                            data);
    }

    void text(const XText& t, int x, int baseline) const {
        xcb_image_text_16(x_.get(), static_cast<std::uint8_t>(std::min<std::size_t>(t.size(), 255)),
                          window_.id(), gc_.id(), static_cast<std::int16_t>(x),
                          static_cast<std::int16_t>(baseline), t.data());
    }

    void draw() const {
        int baseline = kMargin + ascent_;
        for (const XText& line : lines_) {
            text(line, kMargin, baseline);
            baseline += lineHeight_;
        }
        const xcb_rectangle_t outline = {button_.x, button_.y, std::uint16_t(button_.width - 1),
                                         std::uint16_t(button_.height - 1)};
        xcb_poly_rectangle(x_.get(), window_.id(), gc_.id(), 1, &outline);
        const XText ok = toXText("OK");
        text(ok, button_.x + (button_.width - width(ok)) / 2, button_.y + kButtonPadding + ascent_);
        xcb_flush(x_.get());
    }

    bool ends(const xcb_generic_event_t& event) const {
        switch (event.response_type & 0x7F) {
        case XCB_EXPOSE:
            if (reinterpret_cast<const xcb_expose_event_t&>(event).count == 0)
                draw();
            return false;
        case XCB_KEY_PRESS:
            return true;
        case XCB_BUTTON_PRESS: {
            const auto& press = reinterpret_cast<const xcb_button_press_event_t&>(event);
            return press.detail == XCB_BUTTON_INDEX_1 && button_.Holds(press.event_x, press.event_y);
        }
        case XCB_CLIENT_MESSAGE:
            return reinterpret_cast<const xcb_client_message_event_t&>(event).data.data32[0] == delete_;
        default:
            return false;
        }
    }

    const XConnection& x_;
    XFont font_;
    XWindow window_;
    XGc gc_;
    xcb_atom_t delete_;
    std::vector<XText> lines_;
    int ascent_ = 0, lineHeight_ = 0;
    Box frame_, button_;
};

} // namespace

void ShowPlainNotice(const TPlainNotice& notice) {
    const XConnection x;
    if (x.Open())
        NoticeWindow(x, notice).Run();
}
