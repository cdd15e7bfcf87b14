#include "platform/ui/paint/disc_sprites.h"

#include "platform/ui/paint/sprite_store.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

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

namespace {

// Where the sprites of `look` go at `centre`, or nothing when the shapes must be drawn.
struct Place {
    QPoint at;
    Key key;
};

// `fits`: blitsLikeShapes for the painter, when the caller knows it already (asking the painter for
// its clip region costs more than the blit).
std::optional<Place> placeOf(const QPainter& painter, QPointF centre, const DiscLook& look,
                             std::optional<bool> fits = std::nullopt)
{
    const QTransform device = painter.deviceTransform();
    const QPointF at = device.map(centre);
    if (!(fits ? *fits : blitsLikeShapes(painter, device))
        || look.radius * std::max(device.m11(), device.m22()) > kMaxRadiusPixels
        || !std::isfinite(at.x()) || !std::isfinite(at.y()))
        return std::nullopt;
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
    Place place;
    Key& key = place.key;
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
    place.at = QPoint(int(wx), int(wy));
    return place;
}

void blit(QPainter& painter, const Place& place, const DiscLook& look, double opacity)
{
    const Sprite sprite = store().get(place.key, [&] { return render(place.key, look); });
    const QTransform device = painter.deviceTransform();
    const bool smoothBlit = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setWorldTransform(QTransform());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (opacity < 1)
        painter.setOpacity(opacity);
    painter.drawImage(place.at - QPoint(sprite.half, sprite.half), sprite.image);
    if (opacity < 1)
        painter.setOpacity(1);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothBlit);
    painter.setWorldTransform(device);
}

void drawShapeKeepingState(QPainter& painter, QPointF centre, const DiscLook& look)
{
    const QPen pen = painter.pen();
    const QBrush brush = painter.brush();
    drawShape(painter, centre, look);
    painter.setPen(pen);
    painter.setBrush(brush);
}

}  // namespace

void paintDisc(QPainter& painter, QPointF centre, const DiscLook& look)
{
    if (!(look.radius > 0))
        return;
    if (const auto place = placeOf(painter, centre, look))
        blit(painter, *place, look, 1);
    else
        drawShapeKeepingState(painter, centre, look);
}

void paintDisc(QPainter& painter, QPointF centre, const DiscLook& look, double opacity)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity >= 1) {
        paintDisc(painter, centre, look);
        return;
    }
    if (!(look.radius > 0) || opacity <= 0)
        return;
    const bool filled = look.fill.alpha() > 0;
    const bool outlined = look.outline.alpha() > 0 && look.outlineWidth > 0;
    // The fill and the outline blend each at its own alpha, so each is a sprite of its own.
    DiscLook fill = look, outline = look;
    fill.outline = Qt::transparent;
    outline.fill = Qt::transparent;
    const bool fits = blitsLikeShapes(painter, painter.deviceTransform());
    const auto fillAt = filled ? placeOf(painter, centre, fill, fits) : std::nullopt;
    const auto outlineAt = outlined ? placeOf(painter, centre, outline, fits) : std::nullopt;
    if ((filled && !fillAt) || (outlined && !outlineAt)) {
        DiscLook faded = look;
        faded.fill.setAlphaF(faded.fill.alphaF() * opacity);
        faded.outline.setAlphaF(faded.outline.alphaF() * opacity);
        drawShapeKeepingState(painter, centre, faded);
        return;
    }
    if (fillAt)
        blit(painter, *fillAt, fill, opacity);
    if (outlineAt)
        blit(painter, *outlineAt, outline, opacity);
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
