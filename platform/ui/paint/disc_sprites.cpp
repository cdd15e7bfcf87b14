#include "platform/ui/paint/disc_sprites.h"

#include "platform/ui/paint/sprite_store.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstring>

namespace platform::ui {

namespace {

// Places a centre may take within a device pixel, on each axis.
constexpr int kSteps = 8;
// Beyond this many pixels in all, the sprites are dropped and made again as they come.
constexpr qint64 kMaxPixels = 6 << 20;  // 24 MB
// A disc this large is cheaper drawn than kept in its many places.
constexpr double kMaxRadiusPixels = 48;

struct Key {
    double radius, width, m11, m22;
    QRgb fill, outline;
    int qx, qy;
    bool smooth;
    bool operator==(const Key& o) const { return std::memcmp(this, &o, sizeof(Key)) == 0; }
};

struct KeyHash {
    std::size_t operator()(const Key& k) const
    {
        std::uint64_t h = 0xcbf29ce484222325ULL;
        const auto* bytes = reinterpret_cast<const unsigned char*>(&k);
        for (std::size_t i = 0; i < sizeof(Key); ++i)
            h = (h ^ bytes[i]) * 0x100000001b3ULL;
        return std::size_t(h);
    }
};

struct Sprite {
    QImage image;
    int half = 0;  // the sprite's top left lies this many pixels up and left of the centre's pixel
};

void drawShape(QPainter& painter, QPointF centre, const DiscLook& look)
{
    if (look.outline.alpha() > 0 && look.outlineWidth > 0)
        painter.setPen(QPen(look.outline, look.outlineWidth));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(look.fill.alpha() > 0 ? QBrush(look.fill) : QBrush(Qt::NoBrush));
    painter.drawEllipse(centre, look.radius, look.radius);
}

Sprite render(const Key& key, const DiscLook& look)
{
    Sprite s;
    const double reach = look.radius + look.outlineWidth / 2;
    s.half = int(std::ceil(reach * std::max(key.m11, key.m22))) + 2;
    const int side = 2 * s.half + 1;
    s.image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    s.image.fill(Qt::transparent);
    QPainter p(&s.image);
    p.setRenderHint(QPainter::Antialiasing, key.smooth);
    p.setTransform(QTransform(key.m11, 0, 0, key.m22, s.half + double(key.qx) / kSteps,
                              s.half + double(key.qy) / kSteps));
    drawShape(p, QPointF(), look);
    return s;
}

SpriteStore<Key, Sprite, KeyHash>& store()
{
    static auto* store = new SpriteStore<Key, Sprite, KeyHash>(kMaxPixels);
    return *store;
}

}  // namespace

void paintDisc(QPainter& painter, QPointF centre, const DiscLook& look)
{
    if (!(look.radius > 0))
        return;
    const QTransform device = painter.deviceTransform();
    const QPointF at = device.map(centre);
    if (!blitsLikeShapes(painter, device)
        || look.radius * std::max(device.m11(), device.m22()) > kMaxRadiusPixels
        || !std::isfinite(at.x()) || !std::isfinite(at.y())) {
        const QPen pen = painter.pen();
        const QBrush brush = painter.brush();
        drawShape(painter, centre, look);
        painter.setPen(pen);
        painter.setBrush(brush);
        return;
    }
    double wx = std::floor(at.x()), wy = std::floor(at.y());
    int qx = int(std::lround((at.x() - wx) * kSteps));
    int qy = int(std::lround((at.y() - wy) * kSteps));
    if (qx == kSteps) {
        qx = 0;
        wx += 1;
    }
    if (qy == kSteps) {
        qy = 0;
        wy += 1;
    }
    Key key;
    std::memset(&key, 0, sizeof key);  // padding too: keys compare and hash by their bytes
    key.radius = look.radius;
    key.width = look.outline.alpha() > 0 ? look.outlineWidth : 0;
    key.m11 = device.m11();
    key.m22 = device.m22();
    key.fill = look.fill.rgba();
    key.outline = key.width > 0 ? look.outline.rgba() : 0;
    key.qx = qx;
    key.qy = qy;
    key.smooth = painter.testRenderHint(QPainter::Antialiasing);
    const Sprite sprite = store().get(key, [&] { return render(key, look); });
    const bool smoothBlit = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setWorldTransform(QTransform());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(int(wx) - sprite.half, int(wy) - sprite.half), sprite.image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothBlit);
    painter.setWorldTransform(device);
}

int DiscSprites::size()
{
    return store().size();
}

void DiscSprites::clear()
{
    store().clear();
}

int DiscSprites::renderCount()
{
    return store().rendered();
}

}  // namespace platform::ui
