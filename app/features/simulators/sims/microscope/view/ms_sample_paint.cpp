#include "app/features/simulators/sims/microscope/view/ms_sample_paint.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/model/bio_poly_path.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/recording_device.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>

namespace zirvel::microscope {

using bio::BioKitLook;
using bio::BkGradient;
namespace bk_style = bio::bk_style;

namespace {

constexpr QRgb kInk = bio::kBkInk;

const BkGradient& shine()
{
    static const BkGradient g{true, 0.42, 0.38, 0.75, 0, {0x6BFFFFFF, 0x00FFFFFF, 0x1F2A1F1D}, {0, 0.55, 1}};
    return g;
}

QPen pen(const QColor& c, double width, Qt::PenCapStyle cap = Qt::RoundCap, Qt::PenJoinStyle join = Qt::RoundJoin)
{
    QPen out(c, width);
    out.setCapStyle(cap);
    out.setJoinStyle(join);
    return out;
}

QColor alpha(QRgb c, double a)
{
    QColor out = QColor::fromRgba(c);
    out.setAlphaF(std::clamp(out.alphaF() * a, 0.0, 1.0));
    return out;
}

void strokePath(QPainter& p, const QPainterPath& path, const QColor& c, double width,
                Qt::PenCapStyle cap = Qt::RoundCap, Qt::PenJoinStyle join = Qt::RoundJoin)
{
    p.setPen(pen(c, width, cap, join));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void ink(QPainter& p, const QPainterPath& path, double width, double a)
{
    strokePath(p, path, alpha(kInk, a), width);
}

// Whether a shape at `c` reaching `r` (with its outline) lies partly on the tile; always without one.
bool meets(const QRectF& tile, QPointF c, double r)
{
    r += 8;
    return tile.isNull() || tile.intersects(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
}

void placeUm(QPainter& p, QPointF at, const bio::BioKitFigure& figure, double scale, double pixelsPerUm,
             double rotation = 0)
{
    bio::bioKitPlace(p, BioKitLook::standard(), at, figure, scale, false, rotation,
                     bio::bioKitInkScale(scale * pixelsPerUm));
}

QPainterPath smooth(const MsPolygon& pts)
{
    QPainterPath path;
    const std::size_t n = pts.size();
    if (n < 2)
        return path;
    const auto mid = [&](std::size_t i, std::size_t j) { return (pts[i % n] + pts[j % n]) / 2; };
    path.moveTo(mid(n - 1, 0));
    for (std::size_t i = 0; i < n; ++i)
        path.quadTo(pts[i], mid(i, i + 1));
    path.closeSubpath();
    return path;
}

QTransform cellFrame(const MsCell& c)
{
    QTransform t;
    t.translate(c.center.x(), c.center.y());
    t.rotateRadians(c.tilt);
    return t;
}

void drawOnion(QPainter& p, const MsSample& s, const MsLook& look, double scale, const QRectF& tile)
{
    QPainterPath walls, shineP, granules, nuclei, nucleoli;
    double sumW = 0;
    for (const MsCell& c : s.cells)
        sumW += c.width;
    const double meanW = s.cells.empty() ? 60 : sumW / double(s.cells.size());
    const double fade = std::clamp((meanW * scale - 5) / 10, 0.0, 1.0);
    const double d = meanW / 40;
    std::vector<const MsCell*> mine;
    for (const MsCell& c : s.cells)
        if (meets(tile, c.center, std::hypot(c.length, c.width) / 2 + 6))
            mine.push_back(&c);
    for (const MsCell* c : mine) {
        const double L = c->length, W = c->width;
        const QTransform t = cellFrame(*c);
        QPainterPath wall;
        wall.addRoundedRect(QRectF(-L / 2, -W / 2, L, W), 0.125 * W, 0.125 * W);
        walls.addPath(t.map(wall));
        if (W * scale >= 14) {
            QPainterPath sh(QPointF(-0.4 * L, -0.325 * W));
            sh.quadTo(QPointF(0, -0.4 * W), QPointF(0.383 * L, -0.325 * W));
            shineP.addPath(t.map(sh));
            QPainterPath g;
            for (QPointF q : {QPointF(-40, 12), QPointF(-10, 14), QPointF(24, -13), QPointF(44, 10), QPointF(8, -12)}) {
                const QPointF at(q.x() * L / 120, q.y() * W / 40);
                g.moveTo(at);
                g.lineTo(at + QPointF(0.01, 0));
            }
            granules.addPath(t.map(g));
        }
        if (c->nucleusR * scale >= 0.9) {
            nuclei.addEllipse(c->nucleus, c->nucleusR, 0.75 * c->nucleusR);
            if (c->nucleusR * scale > 5)
                nucleoli.addEllipse(c->nucleus + QPointF(0.2, -0.1) * c->nucleusR, 0.24 * c->nucleusR,
                                    0.24 * c->nucleusR);
        }
    }
    if (meanW * scale >= 8) {
        static const QPainterPath inner = bio::bkShape(QStringLiteral("R-58 -18 116 36 4 4"));
        for (const MsCell* c : mine) {
            p.save();
            p.setTransform(QTransform().scale(c->length / 120, c->width / 40) * cellFrame(*c) * p.transform());
            bio::bkGradFill(p, BioKitLook::standard(), inner, shine(), QRectF(-58, -18, 116, 36));
            p.restore();
        }
    }
    strokePath(p, shineP, QColor::fromRgba(0xB2FFFFFF), 2.2 * d, Qt::RoundCap, Qt::MiterJoin);
    strokePath(p, granules, look.wall, 2.6 * d, Qt::RoundCap, Qt::MiterJoin);
    p.fillPath(nuclei, look.nucleus);
    p.fillPath(nucleoli, alpha(kInk, 0.45 * look.nucleusMix));
    ink(p, nuclei, msMinWidth(1.6 * d, 0.7, scale), 0.75 * look.nucleusMix);
    strokePath(p, walls, look.wall, msMinWidth(5 * d, 0.9, scale), Qt::FlatCap, Qt::RoundJoin);
    if (fade > 0)
        ink(p, walls, msMinWidth(1.6 * d, 0.8, scale), 0.7 * look.wallMix * fade);
}

void drawCheek(QPainter& p, const MsSample& s, const MsLook& look, double scale, const QRectF& tile)
{
    QPainterPath all, nuclei;
    std::vector<std::pair<const MsCell*, QPainterPath>> mine;
    for (const MsCell& c : s.cells) {
        if (!meets(tile, c.center, 0.7 * c.length))
            continue;
        QPainterPath cell = smooth(c.outline);
        all.addPath(cell);
        nuclei.addEllipse(c.nucleus, c.nucleusR, 0.85 * c.nucleusR);
        mine.emplace_back(&c, cell);
    }
    p.fillPath(all, look.base);
    const double S = s.cells.empty() ? 70 : s.cells.front().length;
    const double px = S * scale;
    if (px >= 10)
        for (const auto& [c, cell] : mine)
            bio::bkGradFill(p, BioKitLook::standard(), cell, shine(), cell.boundingRect());
    if (px >= 24) {
        static const QPainterPath folds = bio::bkShape(QStringLiteral("M-30,30 C-10,22 18,30 34,18 M20,-36 C28,-26 40,-24 46,-12"));
        static const QPainterPath grains = bio::bkShape(QStringLiteral(
            "M-34,-12 h0.1 M-22,18 h0.1 M24,14 h0.1 M30,-16 h0.1 M-6,-26 h0.1 M8,30 h0.1 M-40,6 h0.1 M40,2 h0.1"));
        static const QPainterPath gleam = bio::bkShape(QStringLiteral("M-40,-28 C-30,-38 -10,-38 6,-40"));
        for (const auto& [c, cell] : mine) {
            p.save();
            p.setTransform(QTransform().scale(c->length / 110, c->length / 110) * cellFrame(*c) * p.transform());
            strokePath(p, folds, look.wall, 2.2, Qt::RoundCap, Qt::MiterJoin);
            strokePath(p, grains, look.wall, 3.0, Qt::RoundCap, Qt::MiterJoin);
            strokePath(p, gleam, QColor::fromRgba(0xB2FFFFFF), 2.4, Qt::RoundCap, Qt::MiterJoin);
            p.restore();
        }
    }
    ink(p, all, std::max(2.2 * S / 110, 0.9 / scale), look.wallMix);
    if (5 * scale >= 0.5) {
        p.fillPath(nuclei, look.nucleus);
        if (5 * scale >= 2)
            ink(p, nuclei, std::max(1.6 * S / 110, 0.6 / scale), 0.8 * look.nucleusMix);
    }
}

// Whether the box from `x0, y0` to `x1, y1` lies partly on the tile; always without one. Kept to
// plain comparisons, as a band asks it of every wall and stoma of the sample.
bool boxMeets(const QRectF& tile, double x0, double y0, double x1, double y1)
{
    return tile.isNull()
           || (y1 >= tile.top() && y0 <= tile.bottom() && x1 >= tile.left() && x0 <= tile.right());
}

void drawLeaf(QPainter& p, const MsSample& s, const MsLook& look, MsStain stain, double scale, const QRectF& tile)
{
    // Walls go into paths of a few dozen: the rasteriser fills a few small paths much faster than
    // one path of hundreds of overlapping strokes.
    constexpr int kWallsPerPath = 8;
    const bool fine = 30 * scale > 6;
    const double wallWidth = std::max(5.6, 0.9 / scale);
    // A wall's curve strays from the straight line by under a tenth of its length; its round
    // caps reach half the stroke beyond, and smoothing a pixel more.
    const double wallPad = wallWidth / 2 + 1 / scale;
    std::vector<QPainterPath> walls(1);
    int inPath = 0;
    for (const MsEdge& e : s.edges) {
        const double off = fine ? 0.1 * (std::abs(e.b.x() - e.a.x()) + std::abs(e.b.y() - e.a.y())) : 0;
        const double pad = wallPad + off;
        if (!boxMeets(tile, std::min(e.a.x(), e.b.x()) - pad, std::min(e.a.y(), e.b.y()) - pad,
                      std::max(e.a.x(), e.b.x()) + pad, std::max(e.a.y(), e.b.y()) + pad))
            continue;
        if (inPath == kWallsPerPath) {
            walls.emplace_back();
            inPath = 0;
        }
        QPainterPath& w = walls.back();
        w.moveTo(e.a);
        if (fine) {
            const QPointF v = e.b - e.a;
            const QPointF n(-v.y(), v.x());
            const double k = 0.28 * e.bulge;
            w.cubicTo(e.a + v / 3 + k * n, e.a + 2 * v / 3 - k * n, e.b);
        } else {
            w.lineTo(e.b);
        }
        ++inPath;
    }
    for (const QPainterPath& w : walls) {
        strokePath(p, w, look.wall, wallWidth);
        if (fine)
            ink(p, w, std::max(1.5, 0.5 / scale), 0.28);
    }
    if (stain != MsStain::none && 5 * scale > 1.2) {
        QPainterPath nuclei;
        for (const MsCell& c : s.cells)
            if (meets(tile, c.nucleus, c.nucleusR + 2))
                nuclei.addEllipse(c.nucleus, c.nucleusR, c.nucleusR);
        p.fillPath(nuclei, look.nucleus);
        if (5 * scale > 3)
            ink(p, nuclei, std::max(1.0, 0.6 / scale), 0.6);
    }
    static const QPainterPath starch = bio::bkShape(QStringLiteral(
        "O-26 -18 4.6 3.4|O-30 4 4.6 3.4|O-24 24 4.6 3.4|O-20 -32 4.6 3.4|O-18 6 4.6 3.4|O26 -18 4.6 3.4|"
        "O30 4 4.6 3.4|O24 24 4.6 3.4|O20 -32 4.6 3.4|O18 6 4.6 3.4"));
    QPainterPath small;
    for (const MsStoma& st : s.stomata) {
        // The open stoma figure reaches 56.7 of the 84 units drawn to its size from its centre,
        // its thickest ink under 6 units more; a pixel of smoothing beyond.
        const double reach = (62.7 / 84) * st.size + 1 / scale;
        if (!boxMeets(tile, st.center.x() - reach, st.center.y() - reach, st.center.x() + reach,
                      st.center.y() + reach))
            continue;
        if (st.size * scale >= 8) {
            const bool iodine = stain == MsStain::iodine;
            placeUm(p, st.center, [iodine](QPainter& q, const BioKitLook& l) {
                bio::paintBcStomaOpen(q, l);
                if (iodine)
                    bio::bkFill(q, l, starch, 0xFF2C2A4A);
            }, st.size / 84, scale, st.angle + M_PI / 2);
        } else {
            QPainterPath oval;
            oval.addEllipse(QPointF(), st.size / 2, 0.425 * st.size);
            small.addPath(QTransform().translate(st.center.x(), st.center.y()).rotateRadians(st.angle).map(oval));
        }
    }
    p.fillPath(small, QColor::fromRgba(0xFF7CC05A));
}

void drawPond(QPainter& p, const MsSample& s, double scale, const QRectF& tile)
{
    for (const MsFibre& f : s.fibres) {
        const QPointF v = f.b - f.a;
        const double L = std::hypot(v.x(), v.y());
        if (L <= 0 || !meets(tile, (f.a + f.b) / 2, L / 2 + f.width))
            continue;
        if (f.width * scale < 4) {
            p.setPen(pen(QColor::fromRgba(0xFF4F9E53), f.width, Qt::RoundCap));
            p.drawLine(f.a, f.b);
            continue;
        }
        const int n = std::max(1, int(std::lround(L / (80 * f.width / 34))));
        const double k = L / (80.0 * n);
        p.save();
        p.translate(f.a);
        p.rotate(std::atan2(v.y(), v.x()) * 180 / M_PI);
        for (int i = 0; i < n; ++i)
            placeUm(p, {(i + 0.5) * 80 * k, 0}, [](QPainter& q, const BioKitLook& l) { bio::paintBcSpirogyraCell(q, l); },
                    k, scale);
        p.restore();
    }
    QPainterPath specks;
    for (const MsBubble& b : s.specks)
        if (meets(tile, b.center, b.radius))
            specks.addEllipse(b.center, b.radius, b.radius);
    p.fillPath(specks, alpha(0xFFA48A62, 0.55));
}

void drawLetter(QPainter& p, const MsSample& s, const QRectF& tile)
{
    for (const MsFibre& f : s.fibres) {
        if (!meets(tile, (f.a + f.b) / 2, 330))
            continue;
        p.setPen(pen(QColor::fromRgba(0xFFDCD3BE), f.width, Qt::RoundCap));
        p.drawLine(f.a, f.b);
    }
}

bool clipsToOutline(MsSlide slide)
{
    return slide == MsSlide::onion || slide == MsSlide::leaf;
}

// Under everything: the peel's or the paper's ground.
void drawGround(QPainter& p, const MsSample& s, MsSlide slide, const MsLook& look)
{
    if (clipsToOutline(slide))
        p.fillPath(f2PolyPath(s.outline), look.base);
    else if (slide == MsSlide::letter)
        p.fillRect(QRectF(-9000, -9000, 18000, 18000), QColor::fromRgba(0xFFF6F1E4));
}

// Over everything: the peel's rim (unless `rim` is false: a part far from it), the printed letter
// and the air bubbles.
void drawRim(QPainter& p, const MsSample& s, MsSlide slide, const MsLook& look, double scale, bool rim)
{
    if (rim && clipsToOutline(slide)) {
        const QPainterPath outline = f2PolyPath(s.outline);
        const bool onion = slide == MsSlide::onion;
        strokePath(p, outline, look.wall, onion ? msMinWidth(8, 2, scale) : std::max(8.0, 2 / scale));
        ink(p, outline, onion ? msMinWidth(1.6, 0.9, scale) : std::max(1.6, 0.9 / scale), 0.6);
    }
    if (slide == MsSlide::letter)
        p.fillPath(msLetterPath(), alpha(0xFF2B2A33, 0.92));
    for (const MsBubble& b : s.bubbles)
        placeUm(p, b.center, [](QPainter& q, const BioKitLook& l) { bio::paintBcAirBubble(q, l); }, b.radius / 20, scale);
}

void drawContent(QPainter& p, const MsSample& sample, MsSlide slide, MsStain stain, const MsLook& look,
                 double pixelsPerUm, const QRectF& tile)
{
    switch (slide) {
    case MsSlide::onion: drawOnion(p, sample, look, pixelsPerUm, tile); break;
    case MsSlide::cheek: drawCheek(p, sample, look, pixelsPerUm, tile); break;
    case MsSlide::leaf: drawLeaf(p, sample, look, stain, pixelsPerUm, tile); break;
    case MsSlide::pond: drawPond(p, sample, pixelsPerUm, tile); break;
    case MsSlide::letter: drawLetter(p, sample, tile); break;
    }
}

// ---- Kept tiles ----

struct KeptTile {
    QImage image;
    quint64 lastUse = 0;
    int bands = 0;  // drawn so far, from the top
    bool whole() const { return bands == kMsTileBands; }
};

struct KeptSlide {
    std::map<std::pair<int, int>, KeptTile> tiles;
};

struct Kept {
    std::map<QString, KeptSlide> byKey;
    std::deque<QString> order;
    int recorded = 0;
    int bands = 0;
    quint64 clock = 0;
    platform::ui::CacheRegistry::Id registration = -1;

    int tileCount() const
    {
        int n = 0;
        for (const auto& [key, slide] : byKey)
            n += int(slide.tiles.size());
        return n;
    }
    // Past the budget the tiles seen longest ago go (a drag across the slide at high power),
    // but never those the paint in progress drew after `since`: a low-power field meets more
    // tiles than the budget, and dropping some would make them again on every repaint.
    void trim(quint64 since)
    {
        while (tileCount() > kMsKeptTiles) {
            KeptSlide* oldestSlide = nullptr;
            std::map<std::pair<int, int>, KeptTile>::iterator oldest;
            for (auto& [key, slide] : byKey)
                for (auto it = slide.tiles.begin(); it != slide.tiles.end(); ++it)
                    if (!oldestSlide || it->second.lastUse < oldest->second.lastUse) {
                        oldestSlide = &slide;
                        oldest = it;
                    }
            if (!oldestSlide || oldest->second.lastUse > since)
                return;
            oldestSlide->tiles.erase(oldest);
        }
    }
};

Kept& kept()
{
    static Kept k;
    if (k.registration < 0)
        k.registration = platform::ui::CacheRegistry::add([] { msClearPictures(); });
    return k;
}

bool clipsToOutline(MsSlide slide);
void drawGround(QPainter& p, const MsSample& s, MsSlide slide, const MsLook& look);
void drawRim(QPainter& p, const MsSample& s, MsSlide slide, const MsLook& look, double scale, bool rim = true);
void drawContent(QPainter& p, const MsSample& sample, MsSlide slide, MsStain stain, const MsLook& look,
                 double pixelsPerUm, const QRectF& tile);

// Whether the rectangle lies wholly inside the outline, so drawing in it needs no clip.
bool wholeInside(const MsPolygon& outline, const QRectF& r)
{
    for (QPointF c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        if (!msPointInPolygon(c, outline))
            return false;
    for (QPointF v : outline)
        if (r.contains(v))
            return false;
    return true;
}

// The next band of a tile (or, with `rest`, all of what is left of it) in device pixels at
// `pixelsPerUm` × `ratio`, a pixel wider on each side so neighbouring tiles meet without a seam.
// A band is whole rows of the image, so the bands together are the tile drawn at once.
void renderBand(KeptTile& kept, const MsSample& sample, MsSlide slide, MsStain stain, double pixelsPerUm,
                double ratio, const QRectF& tile, bool rest)
{
    const double px = pixelsPerUm * ratio;
    const int side = int(std::ceil(tile.width() * px)) + 2;
    if (kept.bands == 0 || kept.image.width() != side) {
        kept.image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        kept.image.fill(Qt::transparent);
        kept.bands = 0;
    }
    const int y0 = side * kept.bands / kMsTileBands;
    kept.bands = rest ? kMsTileBands : kept.bands + 1;
    const int y1 = side * kept.bands / kMsTileBands;
    if (y1 <= y0)
        return;
    // The band is painted on an image of its own rows that shares the tile's pixels: the
    // rasteriser then skips every row outside the band, where a clip would only throw them away
    // after making them, and the stroker lays curves beyond it flat.
    QImage rows(kept.image.scanLine(y0), side, y1 - y0, kept.image.bytesPerLine(), kept.image.format());
    QPainter p(&rows);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(1, 1 - y0);
    p.scale(px, px);
    p.translate(-tile.topLeft());
    const QRectF area(QPointF(tile.left() - 1 / px, tile.top() + (y0 - 1) / px),
                      QPointF(tile.right() + 1 / px, tile.top() + (y1 - 1) / px));
    const MsLook look = msLook(slide, stain);
    // A band well inside the peel needs neither its outline's fill and clip nor its rim: filling
    // and stroking that long outline costs a band more than its own cells do.
    const bool inside = clipsToOutline(slide) && wholeInside(sample.outline, area.adjusted(-12, -12, 12, 12));
    if (inside)
        p.fillRect(area, look.base);
    else
        drawGround(p, sample, slide, look);
    p.save();
    if (clipsToOutline(slide) && !inside && !wholeInside(sample.outline, area))
        p.setClipPath(f2PolyPath(sample.outline), Qt::IntersectClip);
    drawContent(p, sample, slide, stain, look, pixelsPerUm, area);
    p.restore();
    drawRim(p, sample, slide, look, pixelsPerUm, !inside);
}

// Whether a kept tile is there and made for `wanted` image pixels to a micrometre.
bool fits(std::map<std::pair<int, int>, KeptTile>::const_iterator at, const KeptSlide& slide, double wanted)
{
    return at != slide.tiles.end() && at->second.whole()
           && std::abs(at->second.image.width() - (std::ceil(kMsTileUm * wanted) + 2)) <= 0.5;
}

struct TileSpan {
    int i0, i1, j0, j1;
};

TileSpan tilesMeeting(const QRectF& visibleUm)
{
    return {int(std::floor(visibleUm.left() / kMsTileUm)), int(std::floor(visibleUm.right() / kMsTileUm)),
            int(std::floor(visibleUm.top() / kMsTileUm)), int(std::floor(visibleUm.bottom() / kMsTileUm))};
}

}  // namespace

int msTilesToMake(MsSlide slide, MsStain stain, double pixelsPerUm, const QRectF& visibleUm, double deviceRatio)
{
    const int step = msZoomStep(pixelsPerUm);
    const double wanted = msStepScale(step) * std::max(1.0, deviceRatio);
    const TileSpan span = tilesMeeting(visibleUm);
    const int all = (span.i1 - span.i0 + 1) * (span.j1 - span.j0 + 1);
    const Kept& k = kept();
    const auto found = k.byKey.find(msPictureKey(slide, stain, step));
    if (found == k.byKey.end())
        return all;
    int missing = 0;
    for (int j = span.j0; j <= span.j1; ++j)
        for (int i = span.i0; i <= span.i1; ++i)
            if (!fits(found->second.tiles.find({i, j}), found->second, wanted))
                ++missing;
    return missing;
}

void msDrawSample(QPainter& p, const MsSample& sample, MsSlide slide, MsStain stain, double pixelsPerUm,
                    const QRectF& tile)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const MsLook look = msLook(slide, stain);
    if (!tile.isNull()) {
        drawContent(p, sample, slide, stain, look, pixelsPerUm, tile);
        p.restore();
        return;
    }
    drawGround(p, sample, slide, look);
    p.save();
    if (clipsToOutline(slide))
        p.setClipPath(f2PolyPath(sample.outline), Qt::IntersectClip);
    drawContent(p, sample, slide, stain, look, pixelsPerUm, {});
    p.restore();
    drawRim(p, sample, slide, look, pixelsPerUm);
    p.restore();
}

int msReplaySample(QPainter& p, MsSlide slide, MsStain stain, double pixelsPerUm, const QRectF& visibleUm,
                     int newBands, const QRectF& aheadUm, double bandMs)
{
    QElapsedTimer spent;
    spent.start();
    // Whether another band may be drawn: while the count lasts, then while the time does.
    const auto mayDraw = [&] { return newBands != 0 || (bandMs > 0 && spent.nsecsElapsed() < bandMs * 1e6); };
    int missing = 0;
    const int step = msZoomStep(pixelsPerUm);
    const double drawScale = msStepScale(step);
    const QString key = msPictureKey(slide, stain, step);
    Kept& k = kept();
    auto found = k.byKey.find(key);
    if (found == k.byKey.end()) {
        found = k.byKey.emplace(key, KeptSlide{}).first;
        k.order.push_back(key);
        while (int(k.order.size()) > kMsKeptPictures) {
            k.byKey.erase(k.order.front());
            k.order.pop_front();
        }
    }
    KeptSlide& pictures = found->second;
    const quint64 since = k.clock;
    const MsSample& sample = msSample(slide);
    // Device pixels per screen pixel, so a tile is as sharp as the screen it lands on.
    const QTransform device = p.deviceTransform();
    const double ratio = std::max(1.0, std::sqrt(std::abs(device.determinant())) / pixelsPerUm);
    const double wanted = drawScale * ratio;
    // The kept tile at `i, j`, made further by as many bands as are left to draw; whether it is
    // whole.
    const auto make = [&](int i, int j) {
        const QRectF tile(i * kMsTileUm, j * kMsTileUm, kMsTileUm, kMsTileUm);
        auto at = pictures.tiles.find({i, j});
        if (!fits(at, pictures, wanted)) {
            if (at == pictures.tiles.end())
                at = pictures.tiles.try_emplace({i, j}).first;
            else if (std::abs(at->second.image.width() - (std::ceil(tile.width() * wanted) + 2)) > 0.5)
                at->second.bands = 0;  // made for another screen: again from the top
            while (!at->second.whole() && mayDraw()) {
                renderBand(at->second, sample, slide, stain, drawScale, ratio, tile, newBands < 0);
                ++k.bands;
                if (newBands > 0)
                    --newBands;
            }
            if (at->second.whole())
                ++k.recorded;
        }
        at->second.lastUse = ++k.clock;
        return at;
    };
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const TileSpan span = tilesMeeting(visibleUm);
    for (int j = span.j0; j <= span.j1; ++j) {
        for (int i = span.i0; i <= span.i1; ++i) {
            const auto at = make(i, j);
            if (!at->second.whole()) {
                ++missing;
                continue;
            }
            const QRectF tile(i * kMsTileUm, j * kMsTileUm, kMsTileUm, kMsTileUm);
            const double pad = 1 / wanted;
            p.drawImage(tile.adjusted(-pad, -pad, pad, pad), at->second.image);
        }
    }
    p.restore();
    // Bands left over go to the tiles the field is heading for, nearest first, so they are whole
    // when it gets there.
    if (newBands >= 0 && mayDraw() && missing == 0 && !aheadUm.isNull()) {
        const TileSpan ahead = tilesMeeting(aheadUm);
        std::vector<std::pair<double, std::pair<int, int>>> next;
        for (int j = ahead.j0; j <= ahead.j1; ++j)
            for (int i = ahead.i0; i <= ahead.i1; ++i)
                if (i < span.i0 || i > span.i1 || j < span.j0 || j > span.j1) {
                    const QPointF d = QPointF((i + 0.5) * kMsTileUm, (j + 0.5) * kMsTileUm) - visibleUm.center();
                    next.push_back({std::hypot(d.x(), d.y()), {i, j}});
                }
        std::sort(next.begin(), next.end());
        for (std::size_t n = 0; n < next.size() && mayDraw(); ++n)
            make(next[n].second.first, next[n].second.second);
    }
    k.trim(since);
    return missing;
}

QStringList msKeptPictureKeys()
{
    return QStringList(kept().order.begin(), kept().order.end());
}

int msKeptTileCount()
{
    return kept().tileCount();
}

int msRecordedTiles()
{
    return kept().recorded;
}

int msDrawnBands()
{
    return kept().bands;
}

void msClearPictures()
{
    Kept& k = kept();
    k.byKey.clear();
    k.order.clear();
    k.recorded = 0;
    k.bands = 0;
}

}  // namespace zirvel::microscope
