#include "forms/store_memory.h"

#include <QBackingStore>
#include <QImage>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <sys/mman.h>
#include <unistd.h>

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

QThreadPool& worker() {
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(1);
        return made;
    }();
    return *pool;
}

} // namespace

std::optional<QFuture<void>> givePixelsBack(QBackingStore& store) {
    const PageSpan pages = pagesOf(store);
    // Only shared memory can be given back in place, which its first page tells; a store
    // in the program's own heap is small, or has no server to share it with.
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    if (pages.length == 0 || madvise(pages.start, page, MADV_REMOVE) != 0)
        return std::nullopt;
    return QtConcurrent::run(&worker(),
                             [pages] { madvise(pages.start, pages.length, MADV_REMOVE); });
}

QFuture<void> takePixelsAhead(QBackingStore& store) {
    const PageSpan pages = pagesOf(store);
#ifdef MADV_POPULATE_WRITE
    if (pages.length > 0)
        return QtConcurrent::run(
            &worker(), [pages] { madvise(pages.start, pages.length, MADV_POPULATE_WRITE); });
#endif
    return {};
}

} // namespace forms
