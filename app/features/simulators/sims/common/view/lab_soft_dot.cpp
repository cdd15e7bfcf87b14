#include "app/features/simulators/sims/common/view/lab_soft_dot.h"

#include "app/features/simulators/sims/common/model/lab_look.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/recording_device.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <deque>

namespace zirvel {

namespace {

// A dot's picture, drawn once per colour and stretched over each dot: scaling an image costs a
// fraction of filling a radial gradient, and a stage draws dozens of large dots every frame.
constexpr int kSprite = 128;
constexpr int kSpriteLimit = 32;

struct Sprites {
    QHash<quint32, QImage> images;
    std::deque<quint32> order;
};

Sprites& sprites()
{
    static Sprites* s = [] {
        platform::ui::CacheRegistry::add([] {
            sprites().images.clear();
            sprites().order.clear();
        });
        return new Sprites;
    }();
    return *s;
}

const QImage& sprite(const QColor& color)
{
    const quint32 key = color.rgba();
    Sprites& s = sprites();
    if (auto it = s.images.constFind(key); it != s.images.constEnd())
        return *it;
    if (s.images.size() >= kSpriteLimit) {
        s.images.remove(s.order.front());
        s.order.pop_front();
    }
    QImage image(kSprite, kSprite, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(kSprite / 2.0, kSprite / 2.0);
        // Faded out one pixel inside the border, so stretching never smears the edge outward.
        const double r = kSprite / 2.0 - 1;
        p.scale(r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(labDotShader(color));
        p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    }
    s.order.push_back(key);
    return *s.images.insert(key, image);
}

}  // namespace

void paintSoftDot(QPainter* painter, QPointF center, const QColor& color, double rx, double ry,
                  double opacity)
{
    if (!(rx > 0) || !(ry > 0) || !(opacity > 0))
        return;
    painter->save();
    painter->setOpacity(painter->opacity() * std::min(opacity, 1.0));
    if (platform::ui::isRecording(painter)) {
        // Tests read the dot as the shape it stands for.
        painter->translate(center);
        painter->scale(rx, ry);
        painter->setPen(Qt::NoPen);
        painter->setBrush(labDotShader(color));
        painter->drawEllipse(QPointF(0, 0), 1.0, 1.0);
    } else {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        // The sprite is clear along its border, so smoothing the image's own edges changes no
        // pixel; without it the engine fills one span per row instead of three, and the bands
        // keep every fill below the size Qt hands to its thread pool (raster_threads.h). Under
        // a clip there are no bands, and the engine's unsmoothed path through a clip is the
        // slower one.
        if (!painter->hasClipping())
            painter->setRenderHint(QPainter::Antialiasing, false);
        const double f = kSprite / (kSprite - 2.0);  // the sprite's dot ends inside its border
        platform::ui::drawImageInBands(
            *painter, QRectF(center.x() - f * rx, center.y() - f * ry, 2 * f * rx, 2 * f * ry),
            sprite(color));
    }
    painter->restore();
}

void paintLabShadow(QPainter* painter, QPointF center, double width)
{
    paintSoftDot(painter, center, QColor::fromRgba(0xFF2A1F1D), 0.54 * width, 0.06 * width, 0.28);
}

}  // namespace zirvel
