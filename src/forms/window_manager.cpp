#include "forms/window_manager.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace forms {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_intern_atom_cookie_t askAtom(xcb_connection_t* connection, const char* name) {
    return xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
}

xcb_atom_t atomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

ReplyPtr<xcb_get_property_reply_t> property(xcb_connection_t* connection, xcb_window_t window,
                                            xcb_atom_t name, xcb_atom_t type) {
    return ReplyPtr<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr));
}

// The window that a running manager names on the root and on itself; a manager that has
// gone leaves the root's entry behind, naming a window that no longer says so.
bool managerIsRunning(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t check) {
    const auto named = [&](xcb_window_t window) -> xcb_window_t {
        const auto reply = property(connection, window, check, XCB_ATOM_WINDOW);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
            return XCB_WINDOW_NONE;
        return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    };
    const xcb_window_t manager = named(root);
    return manager != XCB_WINDOW_NONE && named(manager) == manager;
}

bool managerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t supported,
                     xcb_atom_t horizontal, xcb_atom_t vertical) {
    const auto reply = property(connection, root, supported, XCB_ATOM_ATOM);
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    bool hasHorizontal = false, hasVertical = false;
    for (int i = 0; i < count; ++i) {
        hasHorizontal = hasHorizontal || atoms[i] == horizontal;
        hasVertical = hasVertical || atoms[i] == vertical;
    }
    return hasHorizontal && hasVertical;
}

} // namespace

bool platformMaximizes() {
    // Asked once: the answer takes several round trips to the X server, which would hold
    // up every change of screens while the window manager is busy.
    static const bool answer = [] {
        // The headless platform offers the X11 interface too, with no connection behind it.
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return true;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        if (!screen)
            return true;
        const auto askCheck = askAtom(connection, "_NET_SUPPORTING_WM_CHECK");
        const auto askSupported = askAtom(connection, "_NET_SUPPORTED");
        const auto askHorizontal = askAtom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
        const auto askVertical = askAtom(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
        const xcb_atom_t check = atomOf(connection, askCheck);
        const xcb_atom_t supported = atomOf(connection, askSupported);
        const xcb_atom_t horizontal = atomOf(connection, askHorizontal);
        const xcb_atom_t vertical = atomOf(connection, askVertical);
        return managerIsRunning(connection, screen->root, check) &&
               managerSupports(connection, screen->root, supported, horizontal, vertical);
    }();
    return answer;
}

} // namespace forms
