// The click harness's limit: a raw X client with the species window's areas that fills them (the row,
// the four fields, the description and the picture box) in the other of two colours on every press, and
// does nothing else. No toolkit can answer a press sooner.
#include "ClickLayout.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kRowHeight = 16;
const xcb_rectangle_t kFields[] = {{136, 32, 265, 21},  {136, 80, 265, 21},   {136, 128, 265, 21},
                                   {136, 176, 393, 21}, {136, 224, 393, 105}, {408, 32, 121, 121}};

} // namespace

int main() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t attributes[] = {screen->black_pixel,
                                        XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 244, 199, 536, 370, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, attributes);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 5, "Limit");
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, window, 0, nullptr);
    xcb_map_window(c, window);
    xcb_flush(c);
    const std::uint32_t colours[] = {0x00ffff00, 0x000000ff};
    bool announced = false;
    int turn = 0;
    while (const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> e{xcb_wait_for_event(c),
                                                                              &std::free}) {
        const int type = e->response_type & 0x7f;
        if (type == XCB_EXPOSE && !announced) {
            announced = true;
            const int rowY = 32 + kRowHeight / 2;
            click::Announce({window,
                             60,
                             rowY + click::kRowA * kRowHeight,
                             60,
                             rowY + click::kRowB * kRowHeight,
                             {{408, 32, 121, 121}, {136, 32, 265, 21}}});
        } else if (type == XCB_BUTTON_PRESS) {
            const auto* press = reinterpret_cast<const xcb_button_press_event_t*>(e.get());
            const std::uint32_t colour = colours[turn++ % 2];
            xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &colour);
            const xcb_rectangle_t row = {8, static_cast<std::int16_t>(press->event_y - kRowHeight / 2), 121,
                                         kRowHeight};
            xcb_poly_fill_rectangle(c, window, gc, 1, &row);
            xcb_poly_fill_rectangle(c, window, gc, std::size(kFields), kFields);
            xcb_flush(c);
        }
    }
    xcb_disconnect(c);
    return 0;
}
