#include "app/features/labs/bio_mimosa/view/mimosa_painters.h"

#include "app/features/labs/kit/lab_floor.h"
#include "app/features/labs/kit/lab_kit.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/disc_sprites.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/raster_target.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/round_strokes.h"
#include "platform/ui/paint/sprite_store.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <atomic>
#include <vector>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace zirvel::labs::bio_mimosa {

namespace {

constexpr quint32 kStem = 0xFF4F8A3B;
constexpr quint32 kDarkGreen = 0xFF2F5E25;
constexpr quint32 kLeafOpen = 0xFF62A045;
constexpr quint32 kLeafShut = 0xFF93BE6E;
constexpr quint32 kPulvinus = 0xFFB9C66A;
constexpr quint32 kPink = 0xFFF39BC0;
constexpr quint32 kDeepPink = 0xFFD9468A;
constexpr quint32 kPalePink = 0xFFFBD3E4;
constexpr quint32 kPot = 0xFFC8693E;
constexpr quint32 kRim = 0xFFA6512D;
constexpr quint32 kSoil = 0xFF573A28;
constexpr quint32 kOrange = lab_kit::kOrange;
constexpr double kPi = 3.14159265358979323846;

// The leaflets' lengths, in units, for the pairs 0 to 9.
constexpr std::array<double, 10> kLeafletLength = {10, 10.5, 10.5, 10.5, 10.5, 10.5, 10, 10, 9, 8};

QPen stroke(quint32 colour, double width)
{
    QPen pen(QColor::fromRgba(colour), width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QColor leafFill(double g)
{
    return platform::ui::blendToward(QColor::fromRgba(kLeafOpen), QColor::fromRgba(kLeafShut), std::clamp(g, 0.0, 1.0));
}

void disc(QPainter& p, QPointF c, double r, const QColor& fill)
{
    platform::ui::paintDisc(p, c, {.radius = r, .fill = fill});
}

// Qt's rotation for a direction given counterclockwise with y up.
double qtDegrees(double a)
{
    return -a;
}

// One leaflet's look: its pair (length and width), its fold g and the direction it points in.
struct LeafletLook {
    int pair = 0;
    double g = 0;
    double degrees = 0;
};

double leafletLength(int pair, double u)
{
    return kLeafletLength[pair] * u;
}

double leafletHalfWidth(int pair, double g, double u)
{
    return (2.4 - 1.1 * g) * u * (pair >= 8 ? 0.9 : 1);
}

// How far a leaflet of a pair stands from its midrib, in degrees, at its fold g.
double leafletSpread(int pair, double g)
{
    return pair == 9 ? 62 - 52 * g : 80 - 68 * g;
}

// A straight line with round caps from `a` to `b`: written straight into `pixels` (the image the
// painter's device transform maps into) when given, else stroked by the painter. Qt draws lines
// of a pixel or less as hairlines of another look; those stay with it.
void roundLine(QPainter& p, QImage* pixels, QPointF a, QPointF b, quint32 colour, double width)
{
    const QTransform device = p.deviceTransform();
    const double pixelWidth = width * device.m11();
    if (!pixels || !(pixelWidth > 1)) {
        p.setPen(stroke(colour, width));
        p.drawLine(a, b);
        return;
    }
    const std::array<QPointF, 2> line{device.map(a), device.map(b)};
    const platform::ui::RoundStroke pen{QColor::fromRgba(colour), pixelWidth};
    platform::ui::strokeRoundPolyline(*pixels, line, {&pen, 1});
}

// The leaflet as shapes: an oval from `at` along its direction, filled by its fold and outlined.
void drawLeaflet(QPainter& p, QPointF at, const LeafletLook& l, double u)
{
    const double length = leafletLength(l.pair, u);
    const double half = leafletHalfWidth(l.pair, l.g, u);
    p.setPen(stroke(kDarkGreen, 0.7 * u));
    p.setBrush(leafFill(l.g));
    p.save();
    p.translate(at);
    p.rotate(qtDegrees(l.degrees));
    p.drawEllipse(QRectF(0, -half, length, 2 * half));
    p.restore();
}

// The 320 leaflets of a plant change every frame of a fold wave, and Qt flattens and fills each
// oval anew. Each look, with its fold in ninths and its direction in steps of 2.5°, is drawn once
// over transparent at the device's scale and blitted on whole device pixels; the shapes remain
// where a blit would not land as they do (a recording device, a turned view, a clip).
constexpr int kFoldSteps = 8;
constexpr double kAngleStep = 2.5;

struct LeafletKey {
    double m11, m22, u;
    int lengthClass, foldStep, angleStep;
    bool operator==(const LeafletKey& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};
struct LeafletKeyHash {
    size_t operator()(const LeafletKey& k) const
    {
        size_t h = std::hash<double>()(k.m11) ^ (std::hash<double>()(k.m22) << 1) ^ (std::hash<double>()(k.u) << 2);
        return h ^ (size_t(k.lengthClass) << 20) ^ (size_t(k.foldStep) << 24) ^ (size_t(k.angleStep) << 32);
    }
};
struct LeafletSprite {
    QImage image;
    QPoint anchor;  // the pixel corner of the leaflet's base in the image
    // Of each row, the columns from the first to past the last pixel that is not clear: the
    // oval covers a slanted band of its box, and the clear corners need no blending.
    // Shared, so that a lookup does not copy them.
    std::shared_ptr<const std::vector<std::pair<qint16, qint16>>> rows;
};

// Notes each row's span of pixels that are not clear.
void keepRowSpans(LeafletSprite& s)
{
    auto rows = std::make_shared<std::vector<std::pair<qint16, qint16>>>(size_t(s.image.height()));
    for (int y = 0; y < s.image.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(s.image.constScanLine(y));
        int first = 0, end = s.image.width();
        while (first < end && line[first] >> 24 == 0)
            ++first;
        while (end > first && line[end - 1] >> 24 == 0)
            --end;
        (*rows)[size_t(y)] = {qint16(first), qint16(end)};
    }
    s.rows = std::move(rows);
}

// Lays `s` source over onto `target` with its base at the pixel corner `base`, mirrored left to
// right and top to bottom as asked: a mirrored sprite's base is the mirrored corner, so the
// leaflet lands where its own drawing would. Blends as Qt does (`blendImageOver`).
void blendSprite(QImage& target, const LeafletSprite& s, QPoint base, bool flipX, bool flipY)
{
    const int w = target.width(), h = target.height();
    // The target column of source column i is ox + sx·i, and likewise for rows.
    const int sx = flipX ? -1 : 1, sy = flipY ? -1 : 1;
    const int ox = flipX ? base.x() + s.anchor.x() - 1 : base.x() - s.anchor.x();
    const int oy = flipY ? base.y() + s.anchor.y() - 1 : base.y() - s.anchor.y();
    for (int j = 0; j < s.image.height(); ++j) {
        const int ty = oy + sy * j;
        const auto [first, end] = (*s.rows)[size_t(j)];
        if (ty < 0 || ty >= h || first >= end)
            continue;
        // The source columns whose target column lies inside the image.
        int i0 = first, i1 = end;
        if (flipX) {
            i0 = std::max(i0, ox - (w - 1));
            i1 = std::min(i1, ox + 1);
        } else {
            i0 = std::max(i0, -ox);
            i1 = std::min(i1, w - ox);
        }
        if (i0 >= i1)
            continue;
        auto* dst = reinterpret_cast<quint32*>(const_cast<uchar*>(target.constScanLine(ty))) + ox;
        const auto* src = reinterpret_cast<const quint32*>(s.image.constScanLine(j));
        for (int i = i0; i < i1; ++i) {
            const quint32 c = src[i];
            const quint32 a = c >> 24;
            if (a == 0)
                continue;
            quint32& d = dst[sx * i];
            d = a == 255 ? c : c + platform::ui::premultipliedByteMul(d, 255 - a);
        }
    }
}

// The pairs that share a length and width: 0; 1–5; 6–7; 8; 9.
int lengthClassOf(int pair)
{
    return pair == 0 ? 0 : pair <= 5 ? 1 : pair <= 7 ? 2 : pair == 8 ? 3 : 4;
}
constexpr int kClassPair[] = {0, 1, 6, 8, 9};

platform::ui::SpriteStore<LeafletKey, LeafletSprite, LeafletKeyHash>& leafletStore()
{
    static auto* store = new platform::ui::SpriteStore<LeafletKey, LeafletSprite, LeafletKeyHash>(6'000'000);
    return *store;
}

LeafletSprite renderLeaflet(const LeafletKey& key)
{
    const LeafletLook look{kClassPair[key.lengthClass], double(key.foldStep) / kFoldSteps, key.angleStep * kAngleStep};
    // The oval's box in device pixels, with its outline and a pixel to spare: the sprite holds
    // only that, so a blit blends no more pixels than the leaflet covers.
    const double a = leafletLength(look.pair, key.u) / 2;
    const double b = leafletHalfWidth(look.pair, look.g, key.u);
    const double pad = 0.35 * key.u + 1 / std::min(key.m11, key.m22);
    const QPointF dir = mimosaDir(look.degrees);
    const QPointF centre = dir * a;
    const double ex = std::hypot(a * dir.x(), b * dir.y()) + pad;
    const double ey = std::hypot(a * dir.y(), b * dir.x()) + pad;
    const int left = int(std::floor((centre.x() - ex) * key.m11)) - 1;
    const int top = int(std::floor((centre.y() - ey) * key.m22)) - 1;
    const int right = int(std::ceil((centre.x() + ex) * key.m11)) + 1;
    const int bottom = int(std::ceil((centre.y() + ey) * key.m22)) + 1;
    LeafletSprite s;
    s.image = QImage(right - left + 1, bottom - top + 1, QImage::Format_ARGB32_Premultiplied);
    s.image.fill(Qt::transparent);
    s.anchor = QPoint(-left, -top);
    QPainter p(&s.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(QTransform(key.m11, 0, 0, key.m22, -left, -top));
    drawLeaflet(p, QPointF(), look, key.u);
    p.end();
    keepRowSpans(s);
    return s;
}

// The pulvinus dots of a leaf: one kept image of a dot for each radius and scale, blended by hand
// at whole device pixels like the leaflets.
struct DotKey {
    double m11, m22, r;
    quint64 fill;
    bool operator==(const DotKey& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};
struct DotKeyHash {
    size_t operator()(const DotKey& k) const
    {
        return std::hash<double>()(k.m11) ^ (std::hash<double>()(k.m22) << 1) ^ (std::hash<double>()(k.r) << 2)
               ^ (size_t(k.fill) << 3);
    }
};

platform::ui::SpriteStore<DotKey, LeafletSprite, DotKeyHash>& dotStore()
{
    static auto* store = new platform::ui::SpriteStore<DotKey, LeafletSprite, DotKeyHash>(200'000);
    return *store;
}

void pixelDot(QPainter& p, QImage* pixels, QPointF c, double r, const QColor& fill)
{
    const QTransform device = p.deviceTransform();
    if (!pixels) {
        disc(p, c, r, fill);
        return;
    }
    DotKey key;
    std::memset(&key, 0, sizeof key);
    key.m11 = device.m11();
    key.m22 = device.m22();
    key.r = r;
    key.fill = fill.rgba();
    const LeafletSprite sprite = dotStore().get(key, [&] {
        const int half = int(std::ceil(r * std::max(key.m11, key.m22))) + 2;
        LeafletSprite s;
        s.image = QImage(2 * half + 1, 2 * half + 1, QImage::Format_ARGB32_Premultiplied);
        s.image.fill(Qt::transparent);
        s.anchor = QPoint(half, half);
        QPainter q(&s.image);
        q.setRenderHint(QPainter::Antialiasing);
        q.setTransform(QTransform(key.m11, 0, 0, key.m22, half, half));
        q.setPen(Qt::NoPen);
        q.setBrush(fill);
        q.drawEllipse(QPointF(), r, r);
        q.end();
        keepRowSpans(s);
        return s;
    });
    const QPointF d = device.map(c);
    blendSprite(*pixels, sprite, QPoint(int(std::lround(d.x())), int(std::lround(d.y()))), false, false);
}

// A leaflet's kept image and how it is mirrored. Its oval is symmetric about its own axis and
// its base lies on a pixel corner, so a leaflet pointing at 180° − a is the one at a mirrored
// left to right, one at −a mirrored top to bottom, and one at 180° + a mirrored both ways: only
// the directions from 0° to 90° are drawn, a quarter of the looks a fold wave goes through.
struct PlacedLeaflet {
    LeafletSprite sprite;
    bool flipX = false, flipY = false;
};

constexpr int kQuarterSteps = int(90 / kAngleStep);

PlacedLeaflet leafletSprite(const QTransform& device, const LeafletLook& look, double u)
{
    double a = std::fmod(look.degrees, 360.0);
    if (a < 0)
        a += 360;
    const int step = int(std::lround(a / kAngleStep)) % (4 * kQuarterSteps);
    PlacedLeaflet placed;
    int quarter = step;
    if (step > 3 * kQuarterSteps) {
        quarter = 4 * kQuarterSteps - step;
        placed.flipY = true;
    } else if (step > 2 * kQuarterSteps) {
        quarter = step - 2 * kQuarterSteps;
        placed.flipX = placed.flipY = true;
    } else if (step > kQuarterSteps) {
        quarter = 2 * kQuarterSteps - step;
        placed.flipX = true;
    }
    LeafletKey key;
    std::memset(&key, 0, sizeof key);
    key.m11 = device.m11();
    key.m22 = device.m22();
    key.u = u;
    key.lengthClass = lengthClassOf(look.pair);
    key.foldStep = int(std::lround(std::clamp(look.g, 0.0, 1.0) * kFoldSteps));
    key.angleStep = quarter;
    placed.sprite = leafletStore().get(key, [&] { return renderLeaflet(key); });
    return placed;
}

// Draws the leaflets at their bases: blended straight into `pixels` (the image the painter's
// device transform maps into) when given, else as sprites where they land as the shapes would,
// else as the shapes.
void paintLeaflets(QPainter& p, const std::vector<std::pair<QPointF, LeafletLook>>& leaflets, double u,
                   QImage* pixels)
{
    const QTransform device = p.deviceTransform();
    if (pixels) {
        for (const auto& [at, look] : leaflets) {
            const PlacedLeaflet placed = leafletSprite(device, look, u);
            const QPointF d = device.map(at);
            blendSprite(*pixels, placed.sprite, QPoint(int(std::lround(d.x())), int(std::lround(d.y()))), placed.flipX,
                        placed.flipY);
        }
        return;
    }
    if (!platform::ui::blitsLikeShapes(p, device)) {
        for (const auto& [at, look] : leaflets)
            drawLeaflet(p, at, look, u);
        return;
    }
    const bool smoothBlit = p.testRenderHint(QPainter::SmoothPixmapTransform);
    p.setWorldTransform(QTransform());
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const auto& [at, look] : leaflets) {
        const PlacedLeaflet placed = leafletSprite(device, look, u);
        const LeafletSprite& sprite = placed.sprite;
        const QPointF d = device.map(at);
        const QPoint base(int(std::lround(d.x())), int(std::lround(d.y())));
        const QPoint corner(placed.flipX ? base.x() + sprite.anchor.x() - sprite.image.width() : base.x() - sprite.anchor.x(),
                            placed.flipY ? base.y() + sprite.anchor.y() - sprite.image.height() : base.y() - sprite.anchor.y());
        p.drawImage(corner, placed.flipX || placed.flipY ? sprite.image.mirrored(placed.flipX, placed.flipY) : sprite.image);
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform, smoothBlit);
    p.setWorldTransform(device);
}

std::atomic<int> g_leavesWrittenInPlace{0};

}  // namespace

QImage mimosaLeafletPicture(bool kept, QSize size, QPoint base, double scale, double u, int pair, double fold,
                            double degrees)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const LeafletLook look{std::clamp(pair, 0, 9), fold, degrees};
    if (kept) {
        const PlacedLeaflet placed = leafletSprite(QTransform::fromScale(scale, scale), look, u);
        blendSprite(image, placed.sprite, base, placed.flipX, placed.flipY);
    } else {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(QTransform(scale, 0, 0, scale, base.x(), base.y()));
        drawLeaflet(p, QPointF(), look, u);
    }
    return image;
}

int mimosaLeavesWrittenInPlace()
{
    return g_leavesWrittenInPlace;
}

double mimosaPressShare(double held)
{
    return std::clamp(held / 0.6, 0.0, 1.0);
}

double mimosaClockHandDegrees(double progress)
{
    return progress * 3 * 360 - 90;
}

void MimosaPainter::paintLeaf(QPainter& p, const MimosaGeo& geo, int leaf, QImage* pixels) const
{
    const MimosaLab& lab = m_look.lab;
    const double now = m_look.now;
    const double u = geo.u();
    const double droop = lab.droopOf(leaf, now);
    const QPointF base = geo.pinnaBase(leaf, droop);
    const QColor pulvinus = QColor::fromRgba(kPulvinus);
    // Each pinna's midrib under its leaflets, the leaflets two at each pair, the pulvinus dots.
    std::vector<std::pair<QPointF, LeafletLook>> leaflets;
    leaflets.reserve(2 * MimosaLab::kPairs);
    for (int pinna = 0; pinna < MimosaLab::kPinnae; ++pinna) {
        const double f = lab.pinnaFoldOf(leaf, pinna, now);
        const double a = MimosaGeo::pinnaAngle(leaf, pinna, droop, f);
        const QPointF dir = mimosaDir(a);
        roundLine(p, pixels, base, base + dir * (kMimosaPinnaLength * u), kDarkGreen, 1.6 * u);
        leaflets.clear();
        for (int j = 0; j < MimosaLab::kPairs; ++j) {
            const double g = lab.foldOf(leaf, pinna, j, now);
            const QPointF at = base + dir * (kMimosaPairAt[j] * u);
            const double theta = leafletSpread(j, g);
            for (int s : {1, -1})
                leaflets.push_back({at, {j, g, a + s * theta}});
        }
        paintLeaflets(p, leaflets, u, pixels);
        for (int j = 0; j < MimosaLab::kPairs; ++j)
            pixelDot(p, pixels, base + dir * (kMimosaPairAt[j] * u), 1.1 * u, pulvinus);
        pixelDot(p, pixels, base, 2.2 * u, pulvinus);
    }
    const QPointF node = geo.node(leaf);
    roundLine(p, pixels, node, base, kStem, 2.4 * u);
    const double angle = MimosaGeo::leafAngle(leaf, droop);
    p.save();
    p.translate(node + mimosaDir(angle) * (3 * u));
    p.rotate(qtDegrees(angle));
    p.setPen(stroke(kDarkGreen, u));
    p.setBrush(pulvinus);
    p.drawEllipse(QRectF(-4.5 * u, -3.2 * u, 9 * u, 6.4 * u));
    p.restore();
}

QRectF MimosaPainter::leavesReach(QSizeF size) const
{
    // The leaves' reach: the stalk's pulvinus (3 units out, 4.5 long, outlined) around each node,
    // the dots and midribs along each pinna, and every leaflet's box from its base to its tip,
    // grown by its widest half and outline.
    if (size == m_reachSize)
        return m_reach;
    const MimosaGeo geo(size);
    const double u = geo.u();
    QRectF reach;
    const auto add = [&reach](QPointF a, QPointF b, double grow) {
        reach |= QRectF(a, b).normalized().adjusted(-grow, -grow, grow, grow);
    };
    const double outline = 0.35 * u + 1;
    for (int leaf = 0; leaf < MimosaLab::kLeaves; ++leaf) {
        const double droop = m_look.lab.droopOf(leaf, m_look.now);
        const QPointF node = geo.node(leaf);
        add(node, node, 8 * u + 1);
        const QPointF base = geo.pinnaBase(leaf, droop);
        for (int pinna = 0; pinna < MimosaLab::kPinnae; ++pinna) {
            const double f = m_look.lab.pinnaFoldOf(leaf, pinna, m_look.now);
            const double a = MimosaGeo::pinnaAngle(leaf, pinna, droop, f);
            const QPointF dir = mimosaDir(a);
            add(base, base + dir * (kMimosaPinnaLength * u), 2.2 * u + 1);
            for (int j = 0; j < MimosaLab::kPairs; ++j) {
                const double g = m_look.lab.foldOf(leaf, pinna, j, m_look.now);
                const QPointF at = base + dir * (kMimosaPairAt[j] * u);
                const double length = leafletLength(j, u);
                const double grow = leafletHalfWidth(j, g, u) + outline;
                for (int side : {1, -1})
                    add(at, at + mimosaDir(a + side * leafletSpread(j, g)) * length, grow);
            }
        }
    }
    m_reachSize = size;
    m_reach = reach;
    return reach;
}

std::vector<QRectF> MimosaPainter::ringBoxes(QSizeF size) const
{
    const MimosaGeo geo(size);
    std::vector<QRectF> boxes;
    // Each ring's radius and half its pen, with a pixel for its anti-aliased edge.
    if (m_look.hint) {
        const double r = 3 * geo.u() + 15 + 1.25 + 1;
        boxes.push_back(QRectF(*m_look.hint - QPointF(r, r), QSizeF(2 * r, 2 * r)));
    }
    if (m_look.pressAt) {
        const double r = 24 + 2.5 + 1;
        boxes.push_back(QRectF(*m_look.pressAt - QPointF(r, r), QSizeF(2 * r, 2 * r)));
    }
    return boxes;
}

std::optional<std::vector<QRectF>> MimosaPainter::changedAreas(const Painter& old, QSizeF size) const
{
    const auto* o = dynamic_cast<const MimosaPainter*>(&old);
    if (!o || o->m_look.backdrop != m_look.backdrop || o->m_look.floor != m_look.floor)
        return std::nullopt;
    // A backdrop drawn with the plant is under the leaves everywhere: it is the same, so only
    // what lies over it changes.
    std::vector<QRectF> areas{o->leavesReach(size), leavesReach(size)};
    for (const MimosaPainter* p : {o, this})
        for (const QRectF& box : p->ringBoxes(size))
            areas.push_back(box);
    return areas;
}

void MimosaPainter::paint(QPainter& p, QSizeF size) const
{
    const MimosaGeo geo(size);
    const double u = geo.u();
    p.setRenderHint(QPainter::Antialiasing);
    if (m_look.backdrop)
        MimosaBackdropPainter(m_look.floor).paint(p, size);

    const QRectF reach = leavesReach(size);
    // The leaflets and dots are kept sprites blended by hand and the midribs and stalks are
    // written as round strokes, all straight into the pixels the painter fills: into the window's
    // image itself where the repaint and the stage's clip hold the leaves (a frame of the stage),
    // else into a copy of those pixels put back through the painter's clip (a repaint of part of
    // it), so that both look alike to the level. Elsewhere (a recording, a turned view) on a
    // layer, or as shapes.
    const auto writesPixels = [](const QPainter& q) {
        const QTransform device = q.deviceTransform();
        return device.type() <= QTransform::TxScale && device.m11() > 0 && device.m22() > 0 && q.opacity() == 1
               && q.compositionMode() == QPainter::CompositionMode_SourceOver;
    };
    const auto leaves = [&](QPainter& q, QImage* pixels) {
        for (int leaf : {2, 0, 3, 1})
            paintLeaf(q, geo, leaf, pixels);
    };
    if (QImage* pixels = writesPixels(p) ? platform::ui::paintedImageWithin(p, reach) : nullptr) {
        ++g_leavesWrittenInPlace;
        leaves(p, pixels);
    } else if (!(writesPixels(p)
                 && platform::ui::paintOnPixelCopy(p, reach, [&](QPainter& q, QImage& copy) { leaves(q, &copy); }))
               && !platform::ui::paintOnLayerHere(p, reach, [&](QPainter& q, const QRectF&, QImage& layer) {
                      leaves(q, writesPixels(q) && platform::ui::blitsLikeShapes(q, q.deviceTransform()) ? &layer
                                                                                                      : nullptr);
                  })) {
        leaves(p, nullptr);
    }

    // The flower and the pot never move and lie over the leaves: each is a kept part, blitted.
    const QPointF flower = geo.map(292, 56);
    const double flowerKey[] = {1, u};
    platform::ui::paintPart(p, flowerKey, flower, QRectF(flower - QPointF(15 * u, 15 * u), QSizeF(30 * u, 30 * u)),
                            [&](QPainter& q) {
                                disc(q, flower, 13 * u, QColor::fromRgba(kPink));
                                q.setPen(stroke(kDeepPink, 1.1 * u));
                                for (int k = 0; k < 16; ++k) {
                                    const QPointF d = mimosaDir(k * 22.5);
                                    q.drawLine(flower + d * (8 * u), flower + d * (13 * u));
                                }
                                disc(q, flower, 7 * u, QColor::fromRgba(kPalePink));
                                q.setPen(stroke(kDeepPink, 1.5 * u));
                                q.setBrush(Qt::NoBrush);
                                q.drawEllipse(flower, 13 * u, 13 * u);
                            });
    const QPointF potAt = geo.map(218, 242);
    const double potKey[] = {2, u};
    platform::ui::paintPart(p, potKey, potAt, QRectF(potAt - QPointF(3, 3), geo.map(322, 300) + QPointF(3, 3)),
                            [&](QPainter& q) {
                                const QPolygonF pot({geo.map(226, 252), geo.map(314, 252), geo.map(304, 300),
                                                     geo.map(236, 300)});
                                q.setPen(stroke(lab_kit::kInk, 2.5));
                                q.setBrush(QColor::fromRgba(kPot));
                                q.drawPolygon(pot);
                                q.setBrush(QColor::fromRgba(kRim));
                                q.drawRoundedRect(QRectF(geo.map(218, 242), geo.map(322, 256)), 4 * u, 4 * u);
                                q.setPen(Qt::NoPen);
                                q.setBrush(QColor::fromRgba(kSoil));
                                q.drawEllipse(geo.map(270, 243), 44 * u, 4 * u);
                            });

    if (m_look.hint) {
        // Twelve dashes of 15°, one every 30° from 0°.
        const double r = 3 * u + 15;
        const QRectF box(*m_look.hint - QPointF(r, r), QSizeF(2 * r, 2 * r));
        p.setPen(stroke(kOrange, 2.5));
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 12; ++k)
            p.drawArc(box, k * 30 * 16, 15 * 16);
    }
    if (m_look.pressAt) {
        const double r = 24;
        const QRectF box(*m_look.pressAt - QPointF(r, r), QSizeF(2 * r, 2 * r));
        p.setBrush(Qt::NoBrush);
        p.setPen(stroke(lab_kit::kCream, 5));
        p.drawEllipse(box);
        const double share = mimosaPressShare(m_look.now - m_look.pressStart);
        if (share > 0) {
            p.setPen(stroke(kOrange, 5));
            // From twelve o'clock, clockwise (negative in Qt's counterclockwise sixteenths).
            p.drawArc(box, 90 * 16, -int(std::lround(share * 360 * 16)));
        }
    }
}

void MimosaBackdropPainter::paint(QPainter& p, QSizeF size) const
{
    const MimosaGeo geo(size);
    const double u = geo.u();
    p.setRenderHint(QPainter::Antialiasing);
    if (m_floor)
        paintLabFloor(p, size, geo.map(0, kMimosaFloorTop).y());
    QPainterPath stem(geo.map(270, 246));
    stem.cubicTo(geo.map(271, 200), geo.map(266, 140), geo.map(268, 64));
    QPainterPath flowerStalk(geo.map(268, 74));
    flowerStalk.cubicTo(geo.map(276, 66), geo.map(282, 62), geo.map(290, 58));
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(kStem, 4.5 * u));
    p.drawPath(stem);
    p.setPen(stroke(kStem, 2 * u));
    p.drawPath(flowerStalk);
}

platform::ui::PainterView* mimosaStageView()
{
    auto* view = new platform::ui::PainterView;
    labStageViewSetUp(view);
    view->setBackgroundPainter(std::make_shared<MimosaBackdropPainter>(true));
    view->setStillFaceCached(false);
    return view;
}

bool MimosaBackdropPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const MimosaBackdropPainter*>(&old);
    return !o || o->m_floor != m_floor;
}

void MimosaClockPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const double r = std::min(size.width(), size.height()) / 2 - 2;
    const QPointF c(size.width() / 2, size.height() / 2);
    p.setPen(stroke(lab_kit::kInk, 3));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    p.setPen(stroke(lab_kit::kInk, 2));
    for (int k = 0; k < 4; ++k) {
        const double a = k * kPi / 2;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(c + d * (r - 5), c + d * (r - 2));
    }
    const double h = mimosaClockHandDegrees(m_progress) * kPi / 180;
    p.setPen(stroke(kOrange, 3));
    p.drawLine(c, c + QPointF(std::cos(h), std::sin(h)) * (r - 6));
    disc(p, c, 2.5, QColor::fromRgba(lab_kit::kInk));
}

bool MimosaClockPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const MimosaClockPainter*>(&old);
    return !o || o->m_progress != m_progress;
}

}  // namespace zirvel::labs::bio_mimosa
