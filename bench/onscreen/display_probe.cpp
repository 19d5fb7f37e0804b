/*
 * Watches an X display through one connection, with a shared-memory image as large as the screen
 * and a damage object on the root window. readEvents takes in the events: damage sets the drawn
 * flag, and windows mapped or unmapped directly under the root join a list with their times. The
 * waiting methods watch that flag, shoot clears it as it copies the screen, and takeFrameEvents
 * hands the list over. Setup that fails throws std::runtime_error.
 */
#include "display_probe.h"

#include "clock.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdexcept>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace onscreen {

// Keeps the Xlib types out of the header. image->data and segment.shmaddr are the same address,
// and shot.pixels points there too once shoot has run.
struct DisplayProbe::State {
    Display* x = nullptr;
    Window root = 0;
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    Damage damage = 0;
    int damageEventBase = 0;
    bool drawn = false;
    Shot shot;
    std::vector<FrameEvent> frameEvents;
    Atom clientList = 0, pidAtom = 0, nameAtom = 0, utf8 = 0;
};

DisplayProbe::DisplayProbe(const std::string& display) : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.x = XOpenDisplay(display.c_str());
    if (!s.x)
        throw std::runtime_error("cannot open display " + display);
    s.root = DefaultRootWindow(s.x);
    int errorBase = 0;
    if (!XShmQueryExtension(s.x))
        throw std::runtime_error("the X server has no shared-memory extension");
    if (!XDamageQueryExtension(s.x, &s.damageEventBase, &errorBase))
        throw std::runtime_error("the X server has no damage extension");

    const int screen = DefaultScreen(s.x);
    s.image = XShmCreateImage(s.x, DefaultVisual(s.x, screen), unsigned(DefaultDepth(s.x, screen)),
                              ZPixmap, nullptr, &s.segment, unsigned(DisplayWidth(s.x, screen)),
                              unsigned(DisplayHeight(s.x, screen)));
    if (!s.image || s.image->bits_per_pixel != 32)
        throw std::runtime_error("the display is not 32 bits a pixel");
    // The segment can be sized only now, from the bytes_per_line that XShmCreateImage worked out:
    // 1280x1024 at 4 bytes a pixel takes 5120 x 1024 = 5242880 bytes.
    s.segment.shmid =
        shmget(IPC_PRIVATE, std::size_t(s.image->bytes_per_line) * std::size_t(s.image->height),
               IPC_CREAT | 0600);
    s.segment.shmaddr = s.image->data = static_cast<char*>(shmat(s.segment.shmid, nullptr, 0));
    s.segment.readOnly = False;
    if (s.segment.shmaddr == reinterpret_cast<char*>(-1) || !XShmAttach(s.x, &s.segment))
        throw std::runtime_error("cannot share memory with the X server");
    // Marked for removal now, so it goes even if the benchmark is killed.
    shmctl(s.segment.shmid, IPC_RMID, nullptr);

    // Drawing into any window draws into the display behind the root window.
    s.damage = XDamageCreate(s.x, s.root, XDamageReportNonEmpty);
    XSelectInput(s.x, s.root, SubstructureNotifyMask);
    s.clientList = XInternAtom(s.x, "_NET_CLIENT_LIST", False);
    s.pidAtom = XInternAtom(s.x, "_NET_WM_PID", False);
    s.nameAtom = XInternAtom(s.x, "_NET_WM_NAME", False);
    s.utf8 = XInternAtom(s.x, "UTF8_STRING", False);
    XSync(s.x, False);
}

DisplayProbe::~DisplayProbe() {
    State& s = *state_;
    XShmDetach(s.x, &s.segment);
    XDestroyImage(s.image);
    shmdt(s.segment.shmaddr);
    XCloseDisplay(s.x);
}

int DisplayProbe::width() const {
    return state_->image->width;
}
int DisplayProbe::height() const {
    return state_->image->height;
}
void* DisplayProbe::connection() const {
    return state_->x;
}

void DisplayProbe::setDesktopColour(std::uint32_t colour) {
    XSetWindowBackground(state_->x, state_->root, colour);
    XClearWindow(state_->x, state_->root);
    XSync(state_->x, False);
}

const Shot& DisplayProbe::shoot() {
    State& s = *state_;
    const double before = nowMs();
    // Subtracted before the copy: the server reports damage when it goes from empty to non-empty,
    // so this arms the next event, and drawing during or after the copy is reported rather than
    // lost.
    XDamageSubtract(s.x, s.damage, None, None);
    if (!XShmGetImage(s.x, s.root, s.image, 0, 0, AllPlanes))
        throw std::runtime_error("screenshot failed");
    const double after = nowMs();
    // Events that came in during the request still wait in Xlib's queue, so the next readEvents
    // can set the flag again.
    s.drawn = false;
    s.shot.at = (before + after) / 2;
    s.shot.pixels = {reinterpret_cast<const std::uint32_t*>(s.image->data), s.image->width,
                     s.image->height, s.image->bytes_per_line / 4};
    return s.shot;
}

void DisplayProbe::readEvents() {
    State& s = *state_;
    while (XPending(s.x) > 0) {
        XEvent event;
        XNextEvent(s.x, &event);
        const double at = nowMs();
        if (event.type == s.damageEventBase + XDamageNotify)
            s.drawn = true;
        else if (event.type == MapNotify && event.xmap.event == s.root)
            s.frameEvents.push_back({at, true});
        else if (event.type == UnmapNotify && event.xunmap.event == s.root)
            s.frameEvents.push_back({at, false});
    }
}

// Returns at once if drawing was noted earlier and not yet cleared, and leaves the flag set for
// shoot or waitForQuiet to clear.
bool DisplayProbe::waitForDrawing(double timeoutMs) {
    State& s = *state_;
    const double deadline = nowMs() + timeoutMs;
    XFlush(s.x);
    for (;;) {
        // Events that Xlib has already queued do not make the socket readable, so the queue is
        // emptied before poll sleeps on it.
        readEvents();
        if (s.drawn)
            return true;
        const double left = deadline - nowMs();
        if (left <= 0)
            return false;
        pollfd descriptor{ConnectionNumber(s.x), POLLIN, 0};
        // Rounded up: with 0.4 ms left, int gives 0 and the loop would spin instead of sleeping.
        poll(&descriptor, 1, int(left) + 1);
    }
}

// Each drawing starts the quiet time afresh: with 60 and 2000, drawing seen at 10 and 50 ms lets
// it return at about 110 ms.
void DisplayProbe::waitForQuiet(double quietMs, double maxMs) {
    const double end = nowMs() + maxMs;
    for (;;) {
        const double left = end - nowMs();
        if (left <= 0 || !waitForDrawing(std::min(quietMs, left)))
            return;
        // Without this the damage would stay non-empty, no further event would come and a busy
        // display would seem quiet.
        XDamageSubtract(state_->x, state_->damage, None, None);
        state_->drawn = false;
    }
}

std::vector<FrameEvent> DisplayProbe::takeFrameEvents() {
    readEvents();
    std::vector<FrameEvent> events;
    events.swap(state_->frameEvents);
    return events;
}

namespace {

std::vector<unsigned char> property(Display* x, Window window, Atom name, Atom type) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned char> result;
    if (XGetWindowProperty(x, window, name, 0, 1 << 16, False, type, &actual, &format, &count,
                           &after, &data) == Success &&
        data) {
        // Xlib hands over 32-bit items as longs, 8 bytes each on 64-bit Linux, so 3 window ids
        // make 24 bytes.
        const std::size_t unit = format == 32 ? sizeof(long) : std::size_t(format / 8);
        result.assign(data, data + count * unit);
    }
    if (data)
        XFree(data);
    return result;
}

// Windows that vanish while they are read raise errors that do not matter here.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

std::vector<ClientWindow> DisplayProbe::windowsOf(pid_t pid) {
    State& s = *state_;
    auto previous = XSetErrorHandler(ignoreErrors);
    std::vector<ClientWindow> result;
    const auto list = property(s.x, s.root, s.clientList, XA_WINDOW);
    const auto* windows = reinterpret_cast<const long*>(list.data());
    for (std::size_t i = 0; i < list.size() / sizeof(long); ++i) {
        const Window window = Window(windows[i]);
        const auto owner = property(s.x, window, s.pidAtom, XA_CARDINAL);
        if (owner.size() < sizeof(long) || *reinterpret_cast<const long*>(owner.data()) != pid)
            continue;
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(s.x, window, &attributes) || attributes.map_state != IsViewable)
            continue;
        ClientWindow client;
        client.id = window;
        const auto name = property(s.x, window, s.nameAtom, s.utf8);
        client.title.assign(name.begin(), name.end());
        Window child = 0;
        // The attributes give a position relative to the parent, which may be a frame, so the
        // window's own corner is translated to the root.
        XTranslateCoordinates(s.x, window, s.root, 0, 0, &client.area.x, &client.area.y, &child);
        client.area.width = attributes.width;
        client.area.height = attributes.height;
        result.push_back(client);
    }
    // Lets errors from the requests above arrive while ignoreErrors is still in place; the handler
    // is one for the whole process.
    XSync(s.x, False);
    XSetErrorHandler(previous);
    return result;
}

} // namespace onscreen
