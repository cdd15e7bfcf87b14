#pragma once
// What views ask about the window they are shown in. Sizes are in the app's logical pixels after
// desktop zoom (the units of item geometry): a 1400 px wide view at zoom 2 is 700 wide here.
#include <QMarginsF>
#include <QSizeF>
#include <optional>

namespace platform::media {

struct MediaInfo {
    QSizeF size;
    QMarginsF safeArea;       // always 0 on the desktop
    QMarginsF keyboardInsets; // always 0: the desktop keyboard covers nothing

    // The shorter side is at least 600.
    bool isTabletSized() const { return std::min(size.width(), size.height()) >= 600; }
    // Narrower than 700: simulators switch to their compact layout.
    bool isCompactWidth() const { return size.width() < 700; }
    bool isKeyboardOpen() const { return keyboardInsets.bottom() > 0; }
};

// Reads the engine's view (an empty size when there is none).
MediaInfo mediaInfo();
// The width query of the simulator layouts: the window's, never the item's.
inline bool simCompactWidth()
{
    return mediaInfo().isCompactWidth();
}
// Tests and tools set the window size directly; nullopt reads the view again.
void setWindowSizeOverride(std::optional<QSizeF> size);

} // namespace platform::media
