#pragma once
// The windows a lab's texts are read on at their tightest: the least window of the compact
// layout, the small one, and the compact one zoomed in twice (Ctrl+=, the scene as small as the
// least window, every text twice as large).
#include <QSize>
#include <QSizeF>
#include <string>

namespace zirvel {

struct SmallWindow {
    QSize size;
    double zoom;
    std::string name() const { return std::to_string(size.width()) + (zoom > 1 ? " zoomed" : ""); }
};

inline constexpr SmallWindow kSmallWindows[] = {{{667, 375}, 1.0}, {{854, 480}, 1.0}, {{1334, 750}, 2.0}};

// Opens `slug` on a screen test's host as the window shows it.
template <class Host> void openAt(Host& host, const char* slug, const SmallWindow& window)
{
    host.openSlug(slug, QSizeF(window.size) / window.zoom);
    host.zoom(host.screen, window.size, window.zoom);
}

}  // namespace zirvel
