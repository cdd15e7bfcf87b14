#pragma once
// What a screen lets go with deleteLater (a replaced panel, a retired part) is deleted by the
// app's event loop after the event that let it go. A benchmark runs no event loop, and the events
// it sends itself leave deferred deletes alone, so its frame steps free them here.
#include <QCoreApplication>
#include <QEvent>

namespace bench {

inline void freeReplacedParts()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace bench
