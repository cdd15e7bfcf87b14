#include "platform/ui/paint/box_painter.h"

#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/path_measure.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace platform::ui {

namespace {

constexpr size_t kMaxSprites = 512;
// Larger boxes are drawn directly: their sprites would cost more memory than they save.
constexpr double kMaxSpritePixels = 512.0 * 512.0;
// Sprites are made for positions in quarters of a device pixel; the box lands within 1/8 pixel.
constexpr double kSubpixelSteps = 4.0;
// Transparent pixels round the box, so that a turned sprite's sampled edge stays soft.
constexpr int kMargin = 2;
// Upright boxes of more device pixels than this are drawn in pieces: corners and edges from the
// sprite of a smaller box with the same corners, the inside filled. Blending a whole card's
// sprite costs several instructions a pixel, a fill a fraction of one.
constexpr double kPiecesFromPixels = 128.0 * 128.0;
// Straight pixels kept between two corners in the smaller box, so that its middle row and
// column are clear of the corners' antialiasing.
constexpr int kStraightKept = 6;
// Rows a single blit or fill may cover: the raster engine hands taller ones to its thread pool,
// and waking it costs more than the work.
constexpr int kBandRows = 88;
bool g_pieces = true;
double g_viewZoom = 0;

struct SpriteKey {
    double width, height, radius, borderWidth, scale;
    QRgb fill, border;
    double dash, gap;
    int dx, dy;  // quarter-pixel offset of the box inside its sprite
    bool operator==(const SpriteKey&) const = default;
};

struct SpriteKeyHash {
    size_t operator()(const SpriteKey& k) const
    {
        return qHashMulti(0, k.width, k.height, k.radius, k.borderWidth, k.scale, k.fill, k.border,
                          k.dash, k.gap, k.dx, k.dy);
    }
};

struct Entry {
    QImage image;
    quint64 lastUse = 0;
};

struct Cache {
    std::unordered_map<SpriteKey, Entry, SpriteKeyHash> sprites;
    quint64 clock = 0;
    int rendered = 0;
    Cache()
    {
        CacheRegistry::add([] { BoxCache::clear(); });
    }
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

void addRounded(QPainterPath& path, const QRectF& rect, double radius)
{
    // QPainterPath clamps each radius to its own half side, which turns a pill's large radius on
    // a wide box into an ellipse; clamped to the shorter half side, the ends are half circles.
    radius = std::min({radius, rect.width() / 2, rect.height() / 2});
    if (radius > 0)
        path.addRoundedRect(rect, radius, radius);
    else
        path.addRect(rect);
}

// Whether `inner` lies wholly inside the rounded rectangle (a convex shape: its four corners do).
bool dashed(const BoxStyle& style)
{
    return style.borderDash > 0 && style.borderGap > 0;
}

bool insideRounded(const QRectF& inner, const QRectF& outer, double radius)
{
    if (!outer.contains(inner))
        return false;
    const double r = std::min({std::max(radius, 0.0), outer.width() / 2, outer.height() / 2});
    for (const QPointF& p : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
        const double cx = std::clamp(p.x(), outer.left() + r, outer.right() - r);
        const double cy = std::clamp(p.y(), outer.top() + r, outer.bottom() - r);
        const double dx = p.x() - cx;
        const double dy = p.y() - cy;
        if (dx * dx + dy * dy > r * r)
            return false;
    }
    return true;
}

void drawVector(QPainter* painter, const QRectF& rect, const BoxStyle& style)
{
    // A repaint of a small area well inside a large box (a clock in a panel) fills that area
    // alone instead of rasterising the whole outline under the clip.
    if (painter->hasClipping() && style.fill.alpha() > 0) {
        const QRectF area = painter->clipBoundingRect().adjusted(-1, -1, 1, 1);
        const double inset = style.borderWidth > 0 && style.borderColor.alpha() > 0 ? style.borderWidth : 0;
        const QRectF inside = rect.adjusted(inset, inset, -inset, -inset);
        if (!area.isEmpty() && insideRounded(area, inside, style.radius - inset)) {
            painter->fillRect(area, style.fill);
            return;
        }
    }
    if (style.fill.alpha() > 0) {
        QPainterPath fill;
        addRounded(fill, rect, style.radius);
        painter->fillPath(fill, style.fill);
    }
    if (!(style.borderWidth > 0 && style.borderColor.alpha() > 0))
        return;
    if (!dashed(style)) {
        painter->fillPath(borderRing(rect, style.radius, style.borderWidth), style.borderColor);
        return;
    }
    const double w = style.borderWidth;
    QPainterPath outline;
    addRounded(outline, rect.adjusted(w / 2, w / 2, -w / 2, -w / 2), style.radius);
    painter->save();
    painter->setPen(QPen(style.borderColor, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(dashPath(outline, {style.borderDash, style.borderGap}));
    painter->restore();
}

const QImage& sprite(const SpriteKey& key, const QRectF& rect, const BoxStyle& style)
{
    Cache& c = cache();
    auto it = c.sprites.find(key);
    if (it == c.sprites.end()) {
        if (c.sprites.size() >= kMaxSprites) {
            c.sprites.erase(std::min_element(
                c.sprites.begin(), c.sprites.end(),
                [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; }));
        }
        const QPointF offset(kMargin + key.dx / kSubpixelSteps, kMargin + key.dy / kSubpixelSteps);
        const QSize pixels(int(std::ceil(rect.width() * key.scale + offset.x())) + kMargin,
                           int(std::ceil(rect.height() * key.scale + offset.y())) + kMargin);
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(offset);
            p.scale(key.scale, key.scale);
            drawVector(&p, QRectF(QPointF(0, 0), rect.size()), style);
        }
        image.setDevicePixelRatio(key.scale);
        ++c.rendered;
        it = c.sprites.emplace(key, Entry{image, 0}).first;
    }
    it->second.lastUse = ++c.clock;
    return it->second.image;
}

}  // namespace

QPainterPath borderRing(const QRectF& rect, double radius, double width)
{
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    addRounded(ring, rect, radius);
    const QRectF inner = rect.adjusted(width, width, -width, -width);
    if (inner.width() > 0 && inner.height() > 0) {
        // The hole runs the other way round, so the ring stays a ring under either fill rule:
        // a perspective transform maps the path into one that fills by winding.
        QPainterPath hole;
        addRounded(hole, inner, std::max(0.0, radius - width));
        ring.addPath(hole.toReversed());
    }
    return ring;
}

namespace {

// The device pixels a box of `length` pixels starting at `phase` (0 ≤ phase < 1, in its sprite
// after the margin) can lose from its middle while its two ends stay as they are: a whole
// number, so that the far end keeps its place within a pixel.
int removable(double length, double radius, double phase)
{
    const double keep = 2 * radius + 2 * kStraightKept + 2 + phase;
    return length > keep ? int(std::floor(length - keep)) : 0;
}

// Fills `area` (device pixels, painter in device pixels) in bands.
void fillBands(QPainter* painter, const QRect& area, const QColor& colour)
{
    for (int top = area.top(); top <= area.bottom(); top += kBandRows)
        painter->fillRect(QRect(area.left(), top, area.width(), std::min(kBandRows, area.bottom() + 1 - top)),
                          colour);
}

// Blits `source` (pixels of `image`) onto `target` (device pixels), stretched where the target
// is larger; bands of rows as above.
void blitBands(QPainter* painter, const QRect& target, const QImage& image, const QRect& source)
{
    if (target.isEmpty() || source.isEmpty())
        return;
    if (target.height() == source.height()) {
        for (int top = 0; top < target.height(); top += kBandRows) {
            const int rows = std::min(kBandRows, target.height() - top);
            painter->drawImage(QRect(target.left(), target.top() + top, target.width(), rows), image,
                               QRect(source.left(), source.top() + top, source.width(), rows));
        }
        return;
    }
    // A stretched piece is one row or column of the sprite: its bands sample that row.
    for (int top = 0; top < target.height(); top += kBandRows) {
        const int rows = std::min(kBandRows, target.height() - top);
        painter->drawImage(QRect(target.left(), target.top() + top, target.width(), rows), image,
                           source);
    }
}

// Draws a sprite cut at its middle column `midX` and row `midY` onto the box `cutX` × `cutY`
// device pixels larger at `origin`: the four corners as they are, each edge's middle stretched,
// and whatever of the edges is the inside's colour filled with the inside. Only the few rows and
// columns of an edge that hold its rim and border are blended pixel by pixel.
void paintEdgesAndInside(QPainter* painter, QPoint origin, const QImage& image, int midX, int midY,
                         int cutX, int cutY)
{
    const int w = image.width();
    const int h = image.height();
    const QRgb inside = image.pixel(midX, midY);
    const auto at = [&](int x, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    };
    // The runs of the middle row and column next to the middle that hold the inside's colour:
    // columns left .. right and rows top .. bottom (inclusive).
    int left = midX, right = midX, top = midY, bottom = midY;
    if (qAlpha(inside) > 0) {
        while (left > 0 && at(left - 1, midY) == inside)
            --left;
        while (right + 1 < w && at(right + 1, midY) == inside)
            ++right;
        while (top > 0 && at(midX, top - 1) == inside)
            --top;
        while (bottom + 1 < h && at(midX, bottom + 1) == inside)
            ++bottom;
    }
    const auto blit = [&](int x, int y, int tw, int th, QRect source) {
        blitBands(painter, QRect(origin + QPoint(x, y), QSize(tw, th)), image, source);
    };
    const int afterX = midX + cutX + 1;  // where the columns after the middle one land
    const int afterY = midY + cutY + 1;
    // Corners.
    blit(0, 0, midX, midY, QRect(0, 0, midX, midY));
    blit(afterX, 0, w - midX - 1, midY, QRect(midX + 1, 0, w - midX - 1, midY));
    blit(0, afterY, midX, h - midY - 1, QRect(0, midY + 1, midX, h - midY - 1));
    blit(afterX, afterY, w - midX - 1, h - midY - 1, QRect(midX + 1, midY + 1, w - midX - 1, h - midY - 1));
    // The edges outside the runs, stretched along their length.
    blit(midX, 0, cutX + 1, top, QRect(midX, 0, 1, top));
    blit(midX, bottom + 1 + cutY, cutX + 1, h - bottom - 1, QRect(midX, bottom + 1, 1, h - bottom - 1));
    blit(0, midY, left, cutY + 1, QRect(0, midY, left, 1));
    blit(right + 1 + cutX, midY, w - right - 1, cutY + 1, QRect(right + 1, midY, w - right - 1, 1));
    if (qAlpha(inside) == 0)
        return;
    // The inside and the runs: a band across the middle rows and the middle columns above and
    // below it.
    const QColor colour = QColor::fromRgba(qUnpremultiply(inside));
    const auto fill = [&](int x, int y, int fw, int fh) {
        if (fw > 0 && fh > 0)
            fillBands(painter, QRect(origin + QPoint(x, y), QSize(fw, fh)), colour);
    };
    fill(left, midY, right + cutX - left + 1, cutY + 1);
    fill(midX, top, cutX + 1, midY - top);
    fill(midX, afterY, cutX + 1, bottom - midY);
}

}  // namespace

// Draws an upright box of `pixels` device pixels from the sprite of a box `cutX` × `cutY` device
// pixels smaller, with the same corners and the same place of its far edges within a pixel: its
// corners, the middle row and column stretched over the cut, and the inside filled with the
// sprite's middle pixel.
static bool paintPieces(QPainter* painter, const QRectF& rect, const BoxStyle& style, double scale,
                        QPointF corner)
{
    if (!g_pieces || dashed(style) || rect.width() * rect.height() * scale * scale < kPiecesFromPixels)
        return false;
    const double radius = std::max(0.0, std::min({style.radius, rect.width() / 2, rect.height() / 2}));
    const QPointF whole(std::floor(corner.x()), std::floor(corner.y()));
    const int dx = int(std::lround((corner.x() - whole.x()) * kSubpixelSteps));
    const int dy = int(std::lround((corner.y() - whole.y()) * kSubpixelSteps));
    const int cutX = removable(rect.width() * scale, radius * scale, dx / kSubpixelSteps);
    const int cutY = removable(rect.height() * scale, radius * scale, dy / kSubpixelSteps);
    if (cutX == 0 && cutY == 0)
        return false;
    const QRectF small(0, 0, rect.width() - cutX / scale, rect.height() - cutY / scale);
    BoxStyle pieceStyle = style;
    pieceStyle.radius = radius;
    pieceStyle.shadows.clear();
    const SpriteKey key{small.width(),
                        small.height(),
                        radius,
                        style.borderWidth > 0 ? style.borderWidth : 0.0,
                        scale,
                        style.fill.rgba(),
                        style.borderWidth > 0 ? style.borderColor.rgba() : 0u,
                        0.0,
                        0.0,
                        dx,
                        dy};
    const QImage& image = sprite(key, small, pieceStyle);
    // The sprite's middle column and row lie in the straight run between the corners.
    const int midX = cutX > 0 ? kMargin + int(std::floor(small.width() * scale / 2)) : image.width();
    const int midY = cutY > 0 ? kMargin + int(std::floor(small.height() * scale / 2)) : image.height();
    // Source spans (sprite pixels) and target spans (device pixels from the sprite's origin).
    struct Span {
        int from, length, to, toLength;
    };
    // At most three spans an axis (before, the stretched middle, after): kept on the stack, as
    // every large box of every frame comes through here.
    struct Spans {
        std::array<Span, 3> at;
        size_t count = 0;
        const Span* begin() const { return at.data(); }
        const Span* end() const { return at.data() + count; }
    };
    auto spans = [](int mid, int size, int cut) {
        if (cut == 0)
            return Spans{{{{0, size, 0, size}}}, 1};
        return Spans{{{{0, mid, 0, mid}, {mid, 1, mid, cut + 1}, {mid + 1, size - mid - 1, mid + cut + 1, size - mid - 1}}},
                     3};
    };
    const Spans columns = spans(midX, image.width(), cutX);
    const Spans rows = spans(midY, image.height(), cutY);
    const QPoint origin = QPoint(int(whole.x()), int(whole.y())) - QPoint(kMargin, kMargin);
    painter->save();
    const double ratio = painter->device()->devicePixelRatio();
    painter->setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (cutX > 0 && cutY > 0) {
        paintEdgesAndInside(painter, origin, image, midX, midY, cutX, cutY);
        painter->restore();
        return true;
    }
    for (const Span& r : rows) {
        for (const Span& c : columns) {
            const QRect target(origin + QPoint(c.to, r.to), QSize(c.toLength, r.toLength));
            const QRect source(c.from, r.from, c.length, r.length);
            if (c.length == 1 && r.length == 1) {
                // The inside: one colour, filled rather than blended pixel by pixel.
                const QRgb pixel = image.pixel(c.from, r.from);
                if (qAlpha(pixel) == 0)
                    continue;
                fillBands(painter, target, QColor::fromRgba(qUnpremultiply(pixel)));
                continue;
            }
            blitBands(painter, target, image, source);
        }
    }
    painter->restore();
    return true;
}

// Blits a body's sprite; where the caller knows the body opaque over `covered` (in the painter's
// coordinates), the whole device pixels inside are filled with the body's colour instead of
// blended pixel by pixel: the sprite holds that very colour there.
static void drawBodySprite(QPainter* painter, QPointF at, const QImage& image, const QRectF& covered,
                           const QColor& fill)
{
    if (covered.isEmpty()) {
        drawSprite(painter, at, image);
        return;
    }
    const QRect hole =
        drawSpriteAround(painter, QRectF(at, image.deviceIndependentSize()), image, covered);
    if (hole.isEmpty())
        return;
    const double ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->fillRect(QRectF(QPointF(hole.topLeft()) / ratio, QSizeF(hole.size()) / ratio), fill);
    painter->restore();
}

static void paintBody(QPainter* painter, const QRectF& rect, const BoxStyle& style,
                      const QRectF& covered = {})
{
    if (rect.isEmpty())
        return;
    if (!(painter->renderHints() & QPainter::Antialiasing) || isRecording(painter)) {
        drawVector(painter, rect, style);
        return;
    }
    const QTransform device = painter->deviceTransform();
    // Zoom levels and device ratios are steps of 1/8 and get exact sprites. A turned, unevenly
    // or freely scaled box (a scale animation) is resampled from a sprite made for its overall
    // scale in quarter steps, so that an animation reuses a few sprites.
    // The view's own zoom (fitted to the window, so any value) is a scale everything upright is
    // drawn at, not an animation: its boxes get exact sprites too.
    const double steps = device.m11() * 8.0;
    const bool atViewZoom =
        g_viewZoom > 0
        && std::abs(device.m11() - g_viewZoom * painter->device()->devicePixelRatio()) < 1e-9;
    const bool turned = device.type() > QTransform::TxScale || device.m11() != device.m22()
                        || (std::abs(steps - std::round(steps)) > 1e-6 && !atViewZoom);
    const double scale =
        turned ? std::clamp(std::ceil(std::sqrt(std::abs(device.determinant())) * 4.0 - 1e-9) / 4.0,
                            0.25, 8.0)
               : device.m11();
    // A large upright box is drawn from pieces at its own scale whatever that is (a frame fitted
    // to its room scales a whole screen of cards freely): its corners are a small sprite, and the
    // vector drawing it would otherwise get costs a large path filled at every repaint.
    const bool upright = device.type() <= QTransform::TxScale && device.m11() == device.m22()
                         && device.m11() > 0;
    if (upright && paintPieces(painter, rect, style, device.m11(), device.map(rect.topLeft())))
        return;
    if (device.type() == QTransform::TxProject || scale <= 0
        || rect.width() * rect.height() * scale * scale > kMaxSpritePixels) {
        drawVector(painter, rect, style);
        return;
    }
    const QPointF corner = device.map(rect.topLeft());
    QPointF whole(std::floor(corner.x()), std::floor(corner.y()));
    int dx = 0;
    int dy = 0;
    if (!turned) {
        dx = int(std::lround((corner.x() - whole.x()) * kSubpixelSteps));
        dy = int(std::lround((corner.y() - whole.y()) * kSubpixelSteps));
    }
    const SpriteKey key{rect.width(),
                        rect.height(),
                        style.radius,
                        style.borderWidth > 0 ? style.borderWidth : 0.0,
                        scale,
                        style.fill.rgba(),
                        style.borderWidth > 0 ? style.borderColor.rgba() : 0u,
                        dashed(style) ? style.borderDash : 0.0,
                        dashed(style) ? style.borderGap : 0.0,
                        dx,
                        dy};
    const QImage& image = sprite(key, rect, style);
    const QPointF margin(kMargin / scale, kMargin / scale);
    if (!turned) {
        // The sprite's origin goes on the whole device pixel at or above and left of the corner.
        drawBodySprite(painter, rect.topLeft() - margin + (whole - corner) / scale, image, covered,
                       style.fill);
        return;
    }
    painter->save();
    // Band edges inside the transparent margin need no antialiasing; filtering keeps the box's
    // own edge smooth.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    drawBodySprite(painter, rect.topLeft() - margin, image, covered, style.fill);
    painter->restore();
}

void paintBox(QPainter* painter, const QRectF& rect, const BoxStyle& style)
{
    const ShadowShape shape = ShadowShape::roundedRect(rect, style.radius);
    // Where the body is sure to be painted opaque over the shadows: inside its rounded corners
    // and border, with a pixel to spare for the smoothed edge.
    QRectF covered;
    if (style.fill.alpha() == 255 && painter->opacity() >= 1.0
        && painter->compositionMode() == QPainter::CompositionMode_SourceOver) {
        const double inset =
            std::max(0.0, style.radius) * (1 - M_SQRT1_2) + std::max(0.0, style.borderWidth) + 1;
        covered = rect.adjusted(inset, inset, -inset, -inset);
    }
    for (const BoxShadow& shadow : style.shadows) {
        if (shadow.blurRadius > 0 || shadow.color.alpha() == 0) {
            paintShadowUnder(painter, shape, shadow, covered);
            continue;
        }
        // A hard shadow is a plain box of the shadow colour, grown by the spread.
        const double s = shadow.spreadRadius;
        const QRectF grown = rect.adjusted(-s, -s, s, s).translated(shadow.offset);
        BoxStyle plain;
        plain.fill = shadow.color;
        plain.radius = style.radius > 0 ? std::max(0.0, style.radius + s) : 0.0;
        if (grown.width() > 0 && grown.height() > 0)
            paintBody(painter, grown, plain);
    }
    paintBody(painter, rect, style, covered);
}

int BoxCache::size()
{
    return int(cache().sprites.size());
}

void BoxCache::clear()
{
    cache().sprites.clear();
    cache().rendered = 0;
}

int BoxCache::renderCount()
{
    return cache().rendered;
}

void BoxCache::setViewZoom(double zoom)
{
    g_viewZoom = zoom;
}

void BoxCache::setPiecesForTests(bool on)
{
    g_pieces = on;
}

}  // namespace platform::ui
