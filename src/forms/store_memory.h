#pragma once

#include <QFuture>

class QBackingStore;

namespace forms {

// The pixels of a window's backing store, given back to the system while the window is
// hidden and taken again before it is drawn. The store keeps its size and its shared
// memory with the display server: showing it again needs no new store, which would cost a
// round trip to the server and a fresh segment that both sides fault in page by page.
// Both run on worker threads; the store must not be drawn into before the returned work is
// finished, nor given back before it was taken.
// Giving back says false where the store's memory cannot be given back in place; it is
// left as it is then.
QFuture<bool> givePixelsBack(QBackingStore& store);
QFuture<void> takePixelsAhead(QBackingStore& store);

} // namespace forms
