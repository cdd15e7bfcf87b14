#pragma once
// Caches that hold fonts, pictures, images or pens must be emptied while the application object
// still exists: their destructors need the font database and the pixmap cache. Every such cache
// registers its clear function here; clearAll() runs them all and is also run when the
// application object is being destroyed.
#include <functional>

namespace platform::ui {

class CacheRegistry {
public:
    using Id = int;

    // Registers a clear function; the returned id removes it again.
    static Id add(std::function<void()> clear);
    static void remove(Id id);
    // Runs every registered clear function (in registration order).
    static void clearAll();
};

} // namespace platform::ui
