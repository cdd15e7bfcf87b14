#include "app/features/simulators/sims/food_tests/view/ft_paint.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "platform/app/random.h"
#include "platform/ui/paint/part_images.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace zirvel {

using bio::BioKitLook;

namespace {

struct Speck {
    double x, t, r;
};

std::vector<Speck> specks(std::uint64_t seed, int count, double size)
{
    platform::app::SeededRandom random(seed);
    std::vector<Speck> out;
    for (int i = 0; i < count; ++i) {
        const double x = random.nextDouble() * 22 - 11;
        const double t = random.nextDouble();
        const double r = 0.5 + random.nextDouble() * (size - 0.5);
        out.push_back({x, t, r});
    }
    return out;
}

const std::vector<Speck>& cloudWhite()
{
    static const auto s = specks(7, 30, 1.3);
    return s;
}
const std::vector<Speck>& cloudGrey()
{
    static const auto s = specks(8, 12, 0.9);
    return s;
}
const std::vector<Speck>& pptSpecks()
{
    static const auto s = specks(11, 18, 1.1);
    return s;
}

QColor faded(QRgb c, const BioKitLook& look, double alpha = 1)
{
    QColor q = QColor::fromRgba(c);
    q.setAlphaF(std::clamp(q.alphaF() * alpha * look.alpha(), 0.0, 1.0));
    return q;
}

void dots(QPainter& p, const BioKitLook& look, const std::vector<Speck>& list, int count, QRgb colour,
          double yTop, double yBottom)
{
    p.setPen(Qt::NoPen);
    p.setBrush(faded(colour, look));
    const int n = std::min<int>(count, int(list.size()));
    for (int i = 0; i < n; ++i) {
        const Speck& s = list[i];
        p.drawEllipse(QPointF(s.x, yTop + s.t * (yBottom - yTop)), s.r, s.r);
    }
}

const QPainterPath& staleDash()
{
    static const QPainterPath path = [] {
        QPainterPath d;
        d.moveTo(-19, -133);
        d.lineTo(-19, -15);
        d.arcTo(QRectF(-19, -34, 38, 38), 180, 180);
        d.lineTo(19, -133);
        d.closeSubpath();
        return d;
    }();
    return path;
}

void ellipse(QPainter& p, QPointF c, double w, double h, const QColor& fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(c, w / 2, h / 2);
}

void outlineEllipse(QPainter& p, QPointF c, double w, double h, const QColor& pen, double width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pen, width));
    p.drawEllipse(c, w / 2, h / 2);
}

// The tube in kit units, its origin at the bottom centre.
void paintTube(QPainter& p, const BioKitLook& look, const FtReading& r, bool stale)
{
    bio::paintTtBack(p, look);
    const QColor liquid = QColor::fromRgba(r.color);
    if (r.fill > 0.001 && liquid.alpha() > 0) {
        const double fill = std::clamp(r.fill, 0.0, 0.92);
        const double surface = -3 - 118 * fill;
        p.save();
        p.setClipPath(bio::ttClip(), Qt::IntersectClip);
        const QRectF body(-20, surface, 40, 20 - surface);
        p.setPen(Qt::NoPen);
        p.setBrush(faded(r.color, look, 0.9));
        p.drawRect(body);
        if (r.cloudy) {
            p.setBrush(faded(0xFFFFFFFF, look, 0.3));
            p.drawRect(body);
            p.save();
            p.setClipRect(body, Qt::IntersectClip);
            p.setBrush(faded(0x73C9CCC4, look));
            p.drawRect(QRectF(4, -134, 10, 154));
            dots(p, look, cloudWhite(), 30, 0xE6FFFFFF, surface + 3, -4);
            dots(p, look, cloudGrey(), 12, 0xB2D9D4C6, surface + 3, -4);
            p.restore();
        }
        if (r.sediment > 0) {
            const double s = std::clamp(r.sediment, 0.0, 1.0);
            dots(p, look, pptSpecks(), ftSedimentSpecks(s), 0x807E2216, surface + 6, -10);
            p.save();
            p.translate(0, -3);
            p.scale(0.23, std::min(3.1 * s, 1.6));
            bio::paintNkSed(p, look.tinted(ftLerp(r.color, 0xFF9E2A1B, 0.55)));
            p.restore();
        }
        ellipse(p, QPointF(0, surface), 24, 5.2, faded(r.color, look));
        ellipse(p, QPointF(0, surface), 24, 5.2, faded(0x6BFFFFFF, look));
        outlineEllipse(p, QPointF(0, surface), 24, 5.2, faded(0x4C2A1F1D, look), 1);
        if (r.oil) {
            const double xs[] = {-7.5, -2.4, 2.7, 7.8};
            for (int i = 0; i < 4; ++i) {
                const QPointF c(xs[i], surface + (i % 2 ? 2.6 : 1.2));
                ellipse(p, c, 5.6, 3.6, faded(ftOil(), look));
                outlineEllipse(p, c, 5.6, 3.6, faded(0x802A1F1D, look), 0.8);
                ellipse(p, c + QPointF(-1.1, -0.7), 1.8, 1.0, faded(0xE6FFFFFF, look));
            }
        }
        p.restore();
    }
    bio::paintTtFront(p, look);
    if (stale) {
        QPen pen(faded(0xFFE05A24, look), 1.9, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
        pen.setDashPattern({5 / 1.9, 4 / 1.9});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(staleDash());
    }
}

QPainterPath cup(double halfWidth, double top, double bottom, double radius, bool close = true)
{
    QPainterPath path;
    path.moveTo(-halfWidth, top);
    path.lineTo(-halfWidth, bottom - radius);
    path.quadTo(-halfWidth, bottom, -halfWidth + radius, bottom);
    path.lineTo(halfWidth - radius, bottom);
    path.quadTo(halfWidth, bottom, halfWidth, bottom - radius);
    path.lineTo(halfWidth, top);
    if (close)
        path.closeSubpath();
    return path;
}

// The bath beaker for a width and height in kit units; the last one built is kept.
struct Beaker {
    double w = 0, h = 0;
    double c = 0, rimHalf = 0, inner = 0, waterY = 0;
    QPainterPath outer, open, inside, rimBack, rimFront, highlight, shortLine, reflection, spout,
        marks;
    QRectF rim, water;

    static const Beaker& of(double w, double h)
    {
        static Beaker kept;
        if (kept.w != w || kept.h != h)
            kept = build(w, h);
        return kept;
    }

    static Beaker build(double w, double h)
    {
        Beaker b;
        b.w = w;
        b.h = h;
        b.c = w / 2;
        const double radius = std::min(0.35 * b.c, 18.0);
        b.rimHalf = std::max(8 * b.c / 59, 4.0);
        b.inner = b.c - 4;
        b.outer = cup(b.c, -h, 0, radius);
        b.open = cup(b.c, -h, 0, radius, false);
        b.inside = cup(b.inner, -h, -4, std::max(radius - 4, 2.0));
        b.rim = QRectF(-b.c, -h - b.rimHalf, w, 2 * b.rimHalf);
        b.rimBack.arcMoveTo(b.rim, 0);
        b.rimBack.arcTo(b.rim, 0, 180);
        b.rimFront.arcMoveTo(b.rim, 180);
        b.rimFront.arcTo(b.rim, 180, 180);
        b.waterY = -0.75 * h;
        b.water = QRectF(-b.c, b.waterY, w, -b.waterY);
        b.highlight.moveTo(-b.inner + 5, -h + 12);
        b.highlight.quadTo(-b.inner + 3, -h / 2, -b.inner + 6, -12);
        b.shortLine.moveTo(-b.inner + 11, -h + 16);
        b.shortLine.lineTo(-b.inner + 11, -h + 30);
        b.reflection.moveTo(b.inner - 5, -h + 20);
        b.reflection.lineTo(b.inner - 5, -18);
        b.spout.moveTo(-b.c + 2, -h);
        b.spout.quadTo(-b.c - 6, -h - 2, -b.c - 8, -h - 6);
        b.spout.quadTo(-b.c - 2, -h - 5, -b.c + 6, -h - 2);
        b.spout.closeSubpath();
        for (int i = 0; i < 5; ++i) {
            const double y = -h * (30 + 22 * i) / 140.0;
            b.marks.moveTo(b.inner - 2, y);
            b.marks.lineTo(b.inner - 2 - (i % 2 ? 6 : 11), y);
        }
        return b;
    }
};

const QPainterPath& thermoHot()
{
    static const QPainterPath path = [] {
        QPainterPath d;
        d.addRoundedRect(QRectF(-1.7, -101, 3.4, 87), 1.7, 1.7);
        return d;
    }();
    return path;
}

void strokePath(QPainter& p, const QPainterPath& path, const QColor& c, double width,
                Qt::PenCapStyle cap = Qt::RoundCap, Qt::PenJoinStyle join = Qt::RoundJoin)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, width, Qt::SolidLine, cap, join));
    p.drawPath(path);
}

// The beaker behind the tubes: its shadow, glass and water.
void paintBathBack(QPainter& p, const BioKitLook& look, const Beaker& b)
{
    // Shadow under the beaker.
    {
        QRadialGradient g(QPointF(0, 2), b.c + 5);
        g.setColorAt(0, faded(0x332A1F1D, look));
        g.setColorAt(1, faded(0x002A1F1D, look));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.save();
        p.translate(0, 2);
        p.scale(1, 6 / (b.c + 5));
        p.drawEllipse(QPointF(0, 0), b.c + 5, b.c + 5);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(faded(0x57CFE6F1, look));
    p.drawPath(b.outer);
    p.setBrush(faded(0x8CEAF5FA, look));
    p.drawEllipse(b.rim);
    strokePath(p, b.rimBack, faded(look.ink(), look, 0.45), 1.4 * look.inkScale());
    p.save();
    p.setClipPath(b.inside, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(faded(0xFFCFE6F7, look, 0.8));
    p.drawRect(b.water);
    p.restore();

}

// The thermometer standing in the bath.
void paintBathFront(QPainter& p, const BioKitLook& look, const Beaker& b)
{
    p.save();
    p.translate(b.c - 14, -5);
    p.rotate(7);
    p.scale(0.9, 0.9);
    bio::paintNkThermo(p, look);
    p.setPen(Qt::NoPen);
    p.setBrush(faded(0xFFD94B3D, look));
    p.drawPath(thermoHot());
    p.restore();
}

// The water's veil and surface and the glass's sheen over the tubes.
void paintBathVeil(QPainter& p, const BioKitLook& look, const Beaker& b)
{
    p.save();
    p.setClipPath(b.inside, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(faded(0xFFCFE6F7, look, 0.16));
    p.drawRect(b.water);
    p.restore();

    const QPointF level(0, b.waterY);
    ellipse(p, level, 2 * b.inner, 1.86 * b.rimHalf, faded(0xFFCFE6F7, look));
    ellipse(p, level, 2 * b.inner, 1.86 * b.rimHalf, faded(0x6BFFFFFF, look));
    outlineEllipse(p, level, 2 * b.inner, 1.86 * b.rimHalf, faded(0x4C2A1F1D, look), 1.2);

    bio::bkGradFill(p, look, b.inside, bio::bkSheen(), QRectF(-b.inner, -b.h, 2 * b.inner, b.h - 4));
    strokePath(p, b.highlight, faded(0xD9FFFFFF, look), 5);
    strokePath(p, b.shortLine, faded(0x73FFFFFF, look), 2);
    strokePath(p, b.reflection, faded(0x596FA6C0, look), 3);
}

// The glass's outlines, rim, spout and marks.
void paintBathRim(QPainter& p, const BioKitLook& look, const Beaker& b)
{
    const double ink = look.inkScale();
    strokePath(p, b.inside, faded(look.ink(), look, 0.16), 1 * ink);
    strokePath(p, b.open, faded(look.ink(), look), 2.6 * ink);
    strokePath(p, b.rimFront, faded(look.ink(), look), 2.4 * ink);
    p.setPen(QPen(faded(look.ink(), look), 2.2 * ink, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(faded(0xFFEAF5FA, look));
    p.drawPath(b.spout);
    strokePath(p, b.marks, faded(look.ink(), look, 0.55), 1.3 * ink);

}

// What does not change while the tubes heat comes from kept images of its pixels: the beaker
// behind them, the thermometer and the glass's outlines. The veil and sheen between them are
// drawn each time: their translucent layers, blended over transparent first, would come out a
// few levels off the frame drawn in full.
void paintBathKept(QPainter& p, const BioKitLook& look, const Beaker& b, int layer,
                   void (*draw)(QPainter&, const BioKitLook&, const Beaker&))
{
    const double key[] = {double(layer), b.w, b.h, look.inkScale(), look.alpha()};
    const QRectF reach(-b.c - 16, -b.h - 70, 2 * b.c + 40, b.h + 82);
    platform::ui::paintPart(p, key, QPointF(0, 0), reach, [&](QPainter& q) { draw(q, look, b); });
}

// One wisp of steam over the beaker at a step of its cycle: where it stands, its scale and
// alpha, in the beaker's kit units.
struct Wisp {
    QPointF at;
    double scale = 1;
    double alpha = 1;
    // Every unit its soft ovals and lines reach.
    QRectF reach() const { return {at.x() - 34 * scale, at.y() - 90 * scale, 70 * scale, 100 * scale}; }
};

Wisp wispOf(const Beaker& b, double headroom, int i, long step)
{
    const double k = std::clamp(headroom / 75, 0.3, 1.0);
    const double phi = std::fmod(0.5 * i + double(step) / kFtSteamSteps, 1.0);
    Wisp w;
    w.alpha = std::clamp((0.45 * std::sin(M_PI * phi) + 0.55) * 0.95, 0.0, 1.0);
    w.at = QPointF(i == 0 ? -0.45 * b.c : 0.22 * b.c, (i == 0 ? -b.h - 3 : -b.h - 6) - (phi - 0.5) * 8 * k);
    w.scale = i == 0 ? k : 0.8 * k;
    return w;
}

// The bath's kit scale, beaker and headroom for a box; none when the box holds no bath.
struct BathFit {
    double scale = 0;
    double w = 0, h = 0, headroom = 0;
};

std::optional<BathFit> bathFit(QSizeF size)
{
    const double s = std::min(0.86 * size.height() / 135.5, 0.92 * size.width() / 40);
    if (!(s > 0) || !std::isfinite(s))
        return std::nullopt;
    BathFit f;
    f.scale = s;
    f.w = std::max(0.92 * size.width() / s, 40.0);
    f.h = std::max(0.7 * size.height() / s, 0.7 * 135.5 / 0.86);
    f.headroom = (size.height() - 2) / s - f.h;
    return f;
}

void paintBath(QPainter& p, const BioKitLook& look, const Beaker& b, double headroom,
               const std::vector<FtReading>& readings, double minutes)
{
    paintBathKept(p, look, b, 0, paintBathBack);
    const int n = int(readings.size());
    if (n > 0) {
        const double pitch = (2 * b.inner - 17) / n;
        const double ts = std::min(pitch / 34, 1.0);
        for (int i = 0; i < n; ++i) {
            p.save();
            p.translate(-b.inner + 1 + (i + 0.5) * pitch, -4);
            p.scale(ts, ts);
            paintTube(p, look, readings[i], false);
            p.restore();
        }
    }
    paintBathKept(p, look, b, 1, paintBathFront);
    paintBathVeil(p, look, b);
    paintBathKept(p, look, b, 2, paintBathRim);

    for (int i = 0; i < 2; ++i) {
        // Each soft oval of a wisp comes from a kept picture of its own, the wisp standing on a
        // whole device pixel: one layer blends as the oval drawn in full (the whole wisp kept as
        // one picture came out up to 3 levels off).
        const Wisp wisp = wispOf(b, headroom, i, ftSteamStep(minutes));
        p.save();
        p.translate(platform::ui::nearestPixel(p, wisp.at));
        p.scale(wisp.scale, wisp.scale);
        int layer = 0;
        bio::paintNkSteamOvals(p, look.faded(wisp.alpha),
                               [&](const QRectF& reach, const std::function<void(QPainter&)>& draw) {
                                   const double key[] = {3, double(layer++), wisp.alpha, look.alpha()};
                                   platform::ui::paintPart(p, key, QPointF(0, 0), reach, draw);
                               });
        p.restore();
    }
}

}  // namespace

long ftSteamStep(double minutes)
{
    const double step = std::floor(0.6 * minutes * kFtSteamSteps);
    return std::isfinite(step) ? long(step) : 0;
}

double ftTubeScale(QSizeF box)
{
    const double s = std::min((box.height() - 3) / 131.5, 0.9 * box.width() / 30);
    return std::isfinite(s) ? std::max(0.0, s) : 0.0;
}

int ftSedimentSpecks(double sediment)
{
    const double p = std::clamp(sediment, 0.0, 1.0);
    return std::min(18, int(std::lround(18 * p / 0.4)));
}

void paintFtTube(QPainter& p, const QRectF& rect, const FtReading& reading, bool selected,
                 bool stale)
{
    const double scale = ftTubeScale(rect.size());
    if (!(scale > 0))
        return;
    const BioKitLook& look = BioKitLook::standard();
    const double ink = bio::bioKitInkScale(scale * bio::bioKitCanvasScale(p)) * (selected ? 1.3 : 1);
    bio::bioKitPlace(
        p, look, QPointF(rect.center().x(), rect.bottom()),
        [&](QPainter& q, const BioKitLook& l) { paintTube(q, l, reading, stale); }, scale, false, 0,
        ink);
}

void FtTubePainter::paint(QPainter& p, QSizeF size) const
{
    paintFtTube(p, QRectF(QPointF(0, 0), size), m_reading, m_selected, m_stale);
}

bool FtTubePainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const FtTubePainter&>(old);
    return !m_reading.sameDrawing(o.m_reading) || m_stale != o.m_stale || m_selected != o.m_selected;
}

void FtRackPainter::paint(QPainter& p, QSizeF size) const
{
    if (m_slots <= 0)
        return;
    const double rowHeight = m_rowHeight < 0 ? size.height() - 7 : m_rowHeight;
    const double slotW = size.width() / m_slots;
    const double scale = ftTubeScale(QSizeF(slotW - 2 * m_inset, rowHeight));
    if (!(scale > 0))
        return;
    const double hw = size.width() / 2 / scale;
    const double depth = std::max((size.height() - rowHeight) / scale, 1.0);
    const double pitch = slotW / scale;
    static const bio::BkGradient wood{false, 0, 0, 0, 1, {0xFFE7BE86, 0xFFC99A5E}, {0, 1}};
    const bool front = m_front;
    const std::set<int> away = m_away;
    const int slots = m_slots;
    bio::bioKitPlace(
        p, BioKitLook::standard(), QPointF(size.width() / 2, rowHeight),
        [=](QPainter& q, const BioKitLook& look) {
            if (!front) {
                QPainterPath shadow;
                shadow.addEllipse(QRectF(-hw - 4, depth - 5, 2 * hw + 8, 10));
                bio::bkFill(q, look, shadow, 0x2E2A1F1D);
                QPainterPath board;
                const QRectF br(-hw + 2, 0, 2 * hw - 4, depth);
                board.addRoundedRect(br, 3, 3);
                bio::bkGradFill(q, look, board, wood, br);
                bio::bkInk(q, look, board, 2.2);
                for (double left : {-hw + 4, hw - 12}) {
                    QPainterPath post;
                    const QRectF pr(left, -64, 8, 66);
                    post.addRect(pr);
                    bio::bkGradFill(q, look, post, wood, pr);
                    bio::bkInk(q, look, post, 2);
                }
                return;
            }
            QPainterPath bar;
            const QRectF r(-hw, -68, 2 * hw, 11);
            bar.addRoundedRect(r, 3, 3);
            bio::bkGradFill(q, look, bar, wood, r);
            bio::bkInk(q, look, bar, 2.2);
            QPainterPath line;
            line.moveTo(-hw + 6, -63);
            line.lineTo(hw - 6, -63);
            bio::bkStroke(q, look, line, 0x73FFFFFF, 2, bio::bk_style::roundCap);
            for (int i : away) {
                if (i < 0 || i >= slots)
                    continue;
                QPainterPath hole;
                hole.addEllipse(QRectF((i + 0.5) * pitch - hw - 13, -67.7, 26, 4.4));
                bio::bkFill(q, look, hole, 0x8C6B4A2A);
            }
        },
        scale);
}

bool FtRackPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const FtRackPainter&>(old);
    return m_slots != o.m_slots || m_rowHeight != o.m_rowHeight || m_inset != o.m_inset ||
           m_front != o.m_front || m_away != o.m_away;
}

void FtBenchPainter::paint(QPainter& p, QSizeF size) const
{
    bio::bkBench(p, BioKitLook::standard(), QRectF(QPointF(0, 0), size), m_radius);
}

void FtBathPainter::paint(QPainter& p, QSizeF size) const
{
    const auto fit = bathFit(size);
    if (!fit)
        return;
    const double s = fit->scale, headroom = fit->headroom;
    const Beaker& b = Beaker::of(fit->w, fit->h);
    const auto readings = m_readings;
    const double minutes = m_minutes;
    bio::bioKitPlace(
        p, BioKitLook::standard(), QPointF(size.width() / 2, size.height() - 2),
        [&](QPainter& q, const BioKitLook& look) { paintBath(q, look, b, headroom, readings, minutes); },
        s);
}

std::optional<std::vector<QRectF>> FtBathPainter::changedAreas(const Painter& old, QSizeF size) const
{
    const auto& o = static_cast<const FtBathPainter&>(old);
    bool sameTubes = m_readings.size() == o.m_readings.size();
    for (size_t i = 0; sameTubes && i < m_readings.size(); ++i)
        sameTubes = m_readings[i].sameDrawing(o.m_readings[i]);
    const auto fit = bathFit(size);
    if (!sameTubes || !fit)
        return std::nullopt;
    const long step = ftSteamStep(m_minutes), oldStep = ftSteamStep(o.m_minutes);
    if (step == oldStep)
        return std::vector<QRectF>{};
    // Only the steam moved: the wisps where they were and where they are, in the box's units,
    // with a little to spare.
    const Beaker& b = Beaker::of(fit->w, fit->h);
    const QPointF origin(size.width() / 2, size.height() - 2);
    std::vector<QRectF> areas;
    for (int i = 0; i < 2; ++i) {
        const Wisp now = wispOf(b, fit->headroom, i, step), then = wispOf(b, fit->headroom, i, oldStep);
        const QRectF kit = now.reach() | then.reach();
        const QRectF box(origin + kit.topLeft() * fit->scale, origin + kit.bottomRight() * fit->scale);
        areas.push_back(box.adjusted(-2, -2, 2, 2) & QRectF(QPointF(0, 0), size));
    }
    return areas;
}

bool FtBathPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const FtBathPainter&>(old);
    if (ftSteamStep(m_minutes) != ftSteamStep(o.m_minutes) || m_readings.size() != o.m_readings.size())
        return true;
    for (size_t i = 0; i < m_readings.size(); ++i)
        if (!m_readings[i].sameDrawing(o.m_readings[i]))
            return true;
    return false;
}

}  // namespace zirvel
