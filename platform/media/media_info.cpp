#include "platform/media/media_info.h"

#include "platform/ui/engine.h"

#include <QGraphicsView>

namespace platform::media {

namespace {
std::optional<QSizeF>& sizeOverride()
{
    static std::optional<QSizeF> size;
    return size;
}
} // namespace

MediaInfo mediaInfo()
{
    MediaInfo info;
    if (sizeOverride()) {
        info.size = *sizeOverride();
    } else if (auto* engine = ui::Engine::instance(); engine && engine->view()) {
        const double zoom = engine->zoom() > 0 ? engine->zoom() : 1.0;
        info.size = QSizeF(engine->view()->viewport()->size()) / zoom;
    }
    return info;
}

void setWindowSizeOverride(std::optional<QSizeF> size)
{
    sizeOverride() = size;
}

} // namespace platform::media
