#pragma once
// The framework's own talk with the X server, for what it must say before Qt runs or where Qt cannot
// draw: one connection to the display that DISPLAY names, and the server resources made on it, each freed
// with its object.
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

// Whether a display name (DISPLAY's form) names a server on this machine's local socket, the only kind
// that can share memory with its clients; a host name, even this machine's, means a network connection.
bool IsLocalDisplay(const char* name);

class XConnection {
public:
    XConnection();
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    // Whether the server was reached and has the screen that DISPLAY names (the other calls need it).
    bool Open() const { return screen_ != nullptr; }
    xcb_connection_t* get() const { return c_; }
    // The screen that DISPLAY names.
    const xcb_screen_t& Screen() const { return *screen_; }
    xcb_atom_t Atom(const char* name) const;

private:
    xcb_connection_t* c_;
    const xcb_screen_t* screen_ = nullptr;
};

// A window, font or graphics context of the server, freed by Free when the object goes.
template <xcb_void_cookie_t (*Free)(xcb_connection_t*, std::uint32_t)> class XResource {
public:
    explicit XResource(const XConnection& x) : c_(x.get()), id_(xcb_generate_id(c_)) {}
    ~XResource() {
        if (made_)
            Free(c_, id_);
    }
    XResource(const XResource&) = delete;
    XResource& operator=(const XResource&) = delete;

    std::uint32_t id() const { return id_; }
    bool Exists() const { return made_; }
    // Takes the request that makes it; false, and nothing to free, when the server refused it.
    bool Make(xcb_void_cookie_t request) {
        if (xcb_generic_error_t* error = xcb_request_check(c_, request)) {
            std::free(error);
            return false;
        }
        return made_ = true;
    }

private:
    xcb_connection_t* c_;
    std::uint32_t id_;
    bool made_ = false;
};

using XWindow = XResource<xcb_destroy_window>;
using XFont = XResource<xcb_close_font>;
using XGc = XResource<xcb_free_gc>;
