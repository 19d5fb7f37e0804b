#include "forms/store_memory.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace forms {

namespace {

struct PageSpan {
    void* start = nullptr;
    size_t length = 0;
};

// The whole pages of the store's image; none when it is not an image in memory.
PageSpan pagesOf(QBackingStore& store) {
    auto* image = dynamic_cast<QImage*>(store.paintDevice());
    if (!image || image->isNull())
        return {};
    const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<quintptr>(image->constBits());
    const auto end = begin + static_cast<quintptr>(image->sizeInBytes());
    const quintptr first = (begin + page - 1) & ~(page - 1);
    const quintptr last = end & ~(page - 1);
    if (last <= first)
        return {};
    return {reinterpret_cast<void*>(first), last - first};
}

QThreadPool* poolOf(int threads) {
    auto* made = new QThreadPool;
    made->setMaxThreadCount(threads);
    return made;
}

// Stores give their pages back one after another, on a thread of their own, so that
// taking the next screen's pages never waits behind the screen left.
QThreadPool& givingBack() {
    static QThreadPool* pool = poolOf(1);
    return *pool;
}

// Taking a store's pages is the kernel making and clearing them one by one, some 4 µs a
// page: shared out over a few threads it is over several times sooner.
int takingThreads() {
    return std::clamp(QThread::idealThreadCount() - 1, 1, 4);
}

QThreadPool& taking() {
    static QThreadPool* pool = poolOf(takingThreads());
    return *pool;
}

// The span cut into as many runs of whole pages as there are threads to take them.
std::vector<PageSpan> partsOf(const PageSpan& pages) {
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t count = pages.length / page;
    const auto parts = static_cast<size_t>(takingThreads());
    std::vector<PageSpan> spans;
    for (size_t part = 0, from = 0; part < parts; ++part) {
        const size_t to = count * (part + 1) / parts;
        if (to > from)
            spans.push_back({static_cast<char*>(pages.start) + from * page, (to - from) * page});
        from = to;
    }
    return spans;
}

} // namespace

QFuture<bool> givePixelsBack(QBackingStore& store) {
    const PageSpan pages = pagesOf(store);
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* server = x11 ? x11->connection() : nullptr;
    return QtConcurrent::run(&givingBack(), [pages, server] {
        if (pages.length == 0)
            return false;
        // The server may still be copying the last pixels drawn before the window was
        // hidden; an answer to a request sent after them says it is done with them.
        if (server)
            std::free(xcb_get_input_focus_reply(server, xcb_get_input_focus(server), nullptr));
        // Only memory shared with the server can be given back in place; a store in the
        // program's own heap says so here.
        return madvise(pages.start, pages.length, MADV_REMOVE) == 0;
    });
}

QFuture<void> takePixelsAhead(QBackingStore& store) {
    const PageSpan pages = pagesOf(store);
#ifdef MADV_POPULATE_WRITE
    if (pages.length > 0)
        return QFuture<void>(
            QtConcurrent::mapped(&taking(), partsOf(pages), [](const PageSpan& part) {
                return madvise(part.start, part.length, MADV_POPULATE_WRITE);
            }));
#endif
    return {};
}

} // namespace forms
