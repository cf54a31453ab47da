#include "XConnection.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

bool IsLocalDisplay(const char* name) {
    if (!name)
        return false;
    const std::string_view n(name);
    return n.starts_with(':') || n.starts_with("unix:") || n.starts_with('/');
}

XConnection::XConnection() {
    int number = 0;
    c_ = xcb_connect(nullptr, &number);
    if (xcb_connection_has_error(c_))
        return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
    for (; it.rem && number > 0; --number)
        xcb_screen_next(&it);
    if (it.rem)
        screen_ = it.data;
}

XConnection::~XConnection() {
    xcb_disconnect(c_);
}

xcb_atom_t XConnection::Atom(const char* name) const {
    const auto cookie = xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c_, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}
