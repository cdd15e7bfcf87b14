#include "app/features/simulators/sims/chromosome_lab/view/cl_paint.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/round_strokes.h"
#include "platform/ui/text/text_box.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <tuple>

namespace zirvel {

using bio::bkA;
using bio::BkGradient;
namespace bk_style = bio::bk_style;

namespace {

constexpr QRgb kCytoplasm = 0xFFFBDDC6;
constexpr QRgb kRim = 0xFFE7AE86;
constexpr QRgb kEnvelope = 0x808E5CD4;
constexpr QRgb kNucleoplasm = 0xFFEBD8EE;
constexpr QRgb kNucleolus = 0xFF4E3A55;
constexpr QRgb kFibreUnder = 0xFF8DB8DA;
constexpr QRgb kFibreOver = 0xFF5E93BF;
constexpr QRgb kEquator = 0xFF7A6B63;
constexpr QRgb kCentrosome = 0xFFF9C744;
constexpr QRgb kRay = 0xFF8DB8DA;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kWarn = 0xFFC0451B;
constexpr QRgb kRing = 0xFFF0662B;
constexpr QRgb kKnob = 0xFFF9C744;

const bio::BioKitLook& look()
{
    return bio::BioKitLook::standard();
}

const BkGradient& sheen()
{
    static const BkGradient g{
        true, 0.42, 0.38, 0.75, 0, {0x6BFFFFFF, 0x00FFFFFF, 0x1F2A1F1D}, {0, 0.55, 1.0}};
    return g;
}

// The sheen laid over the opaque cytoplasm, its stops blended onto it beforehand: one gradient
// fill of the cell instead of a flat fill and a gradient over the same pixels. Qt blends
// gradient stops premultiplied, so the result is the same.
QRgb over(QRgb top, QRgb base)
{
    const int a = qAlpha(top);
    const auto mix = [a](int t, int b) { return (t * a + b * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(top), qRed(base)), mix(qGreen(top), qGreen(base)),
                mix(qBlue(top), qBlue(base)));
}

const BkGradient& cytoplasm()
{
    static const BkGradient g = [] {
        BkGradient out = sheen();
        for (QRgb& c : out.colors)
            c = over(c, kCytoplasm);
        return out;
    }();
    return g;
}

// Scratch paths, reset before each use, so a frame allocates none once warmed up.
QPainterPath& scratch(int which)
{
    thread_local QPainterPath paths[4];
    QPainterPath& path = paths[which];
    path.clear();
    path.setFillRule(Qt::WindingFill);
    return path;
}
enum Scratch { kArc, kFibres, kBody, kExtra };

double len(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

QRectF around(QPointF c, double r)
{
    return {c.x() - r, c.y() - r, 2 * r, 2 * r};
}

void fill(QPainter& p, const QPainterPath& path, QRgb colour, double alpha = 1)
{
    bio::bkFill(p, look(), path, bkA(colour, alpha));
}

void stroke(QPainter& p, const QPainterPath& path, QRgb colour, double alpha, double width,
            int style)
{
    bio::bkStroke(p, look(), path, bkA(colour, alpha), width, style);
}

// 14 short arcs on one circle, each half of its step: the envelope breaking up.
void brokenCircle(QPainterPath& path, QPointF c, double r)
{
    const QRectF box = around(c, r);
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * M_PI / 14;
        path.moveTo(c + QPointF(std::cos(a), std::sin(a)) * r);
        // Qt counts degrees anticlockwise on screen; the angles here grow clockwise.
        path.arcTo(box, -qRadiansToDegrees(a), -180.0 / 14);
    }
}

void addNucleolus(QPainterPath& path, QPointF c, double r)
{
    const QPointF at = c + QPointF(0.38 * r, 0.19 * r);
    path.addEllipse(at, 0.17 * r, 0.18 * r);
}

void paintSmallNucleus(QPainter& p, const ClNucleus& n)
{
    const double r = n.radius;
    QPainterPath& disc = scratch(kArc);
    disc.addEllipse(n.center, r, r);
    fill(p, disc, kEnvelope);
    bio::bkInk(p, look(), disc, 0.9, 1, bk_style::round);
    QPainterPath& inner = scratch(kArc);
    inner.addEllipse(n.center, 0.86 * r, 0.86 * r);
    fill(p, inner, kNucleoplasm);
    bio::bkGradFill(p, look(), inner, sheen(), around(n.center, r));
    bio::bkInk(p, look(), inner, 0.6, 0.75, bk_style::round);
    if (r >= 9) {
        QPainterPath& nucleolus = scratch(kArc);
        addNucleolus(nucleolus, n.center, r);
        fill(p, nucleolus, kNucleolus);
    }
}

QPointF segEnd(const ClBody& b, double f)
{
    return b.pointAt(f);
}

void addPoly(QPainterPath& path, const ClBody& b, double from, double to)
{
    const double c = clPairCentromere(b.pair);
    path.moveTo(segEnd(b, from));
    if (from < c && c < to)
        path.lineTo(b.centromere);
    path.lineTo(segEnd(b, to));
}

QRgb originColour(ClOrigin o)
{
    return o == ClOrigin::paternal ? kClPaternal : kClMaternal;
}

QRgb colourAt(const ClBody& b, double f)
{
    for (const ClSeg& s : b.segs)
        if (s.from <= f && f <= s.to)
            return originColour(s.origin);
    return b.segs.empty() ? kClPaternal : originColour(b.segs.back().origin);
}

// Draws a chromatid's round strokes, discs and rings: on an image, straight into its pixels
// (round_strokes.h), where Qt would outline each stroke and rasterise the outline, several times
// the pixels' cost; elsewhere (a recording device, a turned view) and for strokes of a pixel or
// less, which Qt draws as hairlines, through the painter.
class BodyInk {
public:
    // `reach`: the bounds of all it will draw, in the painter's coordinates.
    BodyInk(QPainter& p, const QRectF& reach)
        : m_p(p)
        , m_image(platform::ui::paintedImage(p, reach))
        , m_device(p.deviceTransform())
        , m_scale(std::abs(m_device.m11()))
        , m_opacity(p.opacity())
    {
    }

    // Whether a round stroke this wide goes into the pixels.
    bool direct(double width) const { return m_image && m_scale * width > 1; }

    // A polyline of two or three points, round caps and joins.
    void line(std::initializer_list<QPointF> points, const QColor& colour, double width)
    {
        if (direct(width)) {
            std::array<QPointF, 3> device;
            std::size_t n = 0;
            for (const QPointF& at : points)
                device[n++] = m_device.map(at);
            const platform::ui::RoundStroke ink{faded(colour), m_scale * width};
            platform::ui::strokeRoundPolyline(*m_image, std::span(device.data(), n),
                                              std::span(&ink, 1));
            return;
        }
        QPainterPath& path = scratch(kExtra);
        bool first = true;
        for (const QPointF& at : points) {
            if (first)
                path.moveTo(at);
            else
                path.lineTo(at);
            first = false;
        }
        bio::bkStrokeExact(m_p, path, colour, width, bk_style::round);
    }

    // A knob: a disc, its ink ring and a light arc on it, as centromereKnob draws them.
    bool knob(QPointF at, double radius, const QColor& disc, const QColor& ink, double inkWidth,
              const QColor& light, double start, double sweep)
    {
        // A mirrored view would turn the arc the other way.
        if (!m_image || m_device.m11() < 0 || m_device.m22() < 0)
            return false;
        using Mark = platform::ui::RoundMark;
        std::array<Mark, 3> marks{
            Mark{Mark::Kind::disc, faded(disc), m_scale * radius},
            Mark{Mark::Kind::circle, faded(ink), m_scale * radius, m_scale * inkWidth},
            Mark{Mark::Kind::arc, faded(light), m_scale * 0.55 * radius, m_scale * 0.2 * radius,
                 start, sweep}};
        platform::ui::paintRoundMarks(*m_image, m_device.map(at),
                                      std::span(marks.data(), radius >= 4.5 ? 3 : 2));
        return true;
    }

private:
    QColor faded(QColor colour) const
    {
        if (m_opacity != 1)
            colour.setAlphaF(float(colour.alphaF() * m_opacity));
        return colour;
    }

    QPainter& m_p;
    QImage* m_image;
    QTransform m_device;
    double m_scale;
    double m_opacity;
};

QColor inkColour(double alpha)
{
    QColor c = QColor::fromRgba(look().ink());
    if (alpha != 1)
        c.setAlphaF(float(std::clamp(c.alphaF() * alpha, 0.0, 1.0)));
    return c;
}

QColor strokeColour(QRgb colour, double alpha)
{
    return QColor::fromRgba(bkA(colour, alpha));
}

// A line beside the arm, pulled in from both ends; nothing when too little would remain.
void shadeLine(BodyInk& ink, QPointF from, QPointF to, QPointF shift, double cutFrom, double cutTo,
               double minLen, QRgb colour, double alpha, double width)
{
    const double l = len(to - from);
    if (l - cutFrom - cutTo < minLen)
        return;
    const QPointF u = (to - from) / l;
    ink.line({from + u * cutFrom + shift, to - u * cutTo + shift}, strokeColour(colour, alpha),
             width);
}

void armShading(BodyInk& ink, QPointF from, QPointF to, bool shortArm, double w, double a)
{
    const double l = len(to - from);
    if (l < w)
        return;
    const QPointF u = (to - from) / l;
    const QPointF n(-u.y(), u.x());
    // The tip is `from` on the short arm and `to` on the long one.
    const double shadowTip = 0.25 * w, shadowCen = 0.38 * w;
    const double lightTip = 0.38 * w, lightCen = 0.54 * w;
    shadeLine(ink, from, to, n * (0.27 * w), shortArm ? shadowTip : shadowCen,
              shortArm ? shadowCen : shadowTip, w / 2, bio::kBkInk, 0.2 * a, 0.3 * w);
    shadeLine(ink, from, to, n * (-0.2 * w), shortArm ? lightTip : lightCen,
              shortArm ? lightCen : lightTip, w / 2, kWhite, 0.55 * a, 0.225 * w);
}

// The bands across the arms: into the pixels one by one, or through the painter as one path.
void addBands(QPainter& p, BodyInk& ink, const ClBody& b)
{
    static constexpr double kBands[] = {0.13, 0.3, 0.62, 0.8, 0.9};
    const double c = clPairCentromere(b.pair);
    const double w = b.width;
    const QColor colour = strokeColour(kWhite, 0.38 * b.alpha);
    const bool direct = ink.direct(0.16 * w);
    QPainterPath& bands = scratch(kBody);
    for (const double f : kBands) {
        const bool longArm = f > c;
        const QPointF tip = longArm ? b.end : b.start;
        const double k = len(tip - b.centromere);
        if (k == 0)
            continue;
        const double t = longArm ? (f - c) / (1 - c) * k : (c - f) / c * k;
        if (t < w / 2 || k - t < 0.3 * w)
            continue;
        const QPointF u = (tip - b.centromere) / k;
        const QPointF n(-u.y(), u.x());
        const QPointF at = b.pointAt(f);
        if (direct) {
            ink.line({at + n * (0.36 * w), at - n * (0.36 * w)}, colour, 0.16 * w);
        } else {
            bands.moveTo(at + n * (0.36 * w));
            bands.lineTo(at - n * (0.36 * w));
        }
    }
    if (!bands.isEmpty())
        bio::bkStrokeExact(p, bands, colour, 0.16 * w, bk_style::round);
}

void centromereKnob(QPainter& p, BodyInk& ink, QPointF at, double radius, double inkWidth, double a)
{
    const double start = 3.438298626428829, sweep = 1.4486232791552935;
    if (ink.knob(at, radius, strokeColour(kKnob, a), inkColour(a), inkWidth,
                 strokeColour(kWhite, 0.8 * a), start, sweep))
        return;
    QPainterPath& disc = scratch(kBody);
    disc.addEllipse(at, radius, radius);
    fill(p, disc, kKnob, a);
    bio::bkInk(p, look(), disc, inkWidth, a, bk_style::round);
    if (radius >= 4.5) {
        const double r = 0.55 * radius;
        QPainterPath& arc = scratch(kBody);
        arc.moveTo(at + QPointF(std::cos(start), std::sin(start)) * r);
        arc.arcTo(around(at, r), -qRadiansToDegrees(start), -qRadiansToDegrees(sweep));
        stroke(p, arc, kWhite, 0.8 * a, 0.2 * radius, bk_style::round);
    }
}

void drawBodies(QPainter& p, const std::vector<ClBody>& bodies)
{
    QRectF reach;  // outlines, tips and knobs stay within a width and a half of the axis
    for (const ClBody& b : bodies) {
        const double m = 1.5 * b.width + 4;
        const QPointF lo(std::min({b.start.x(), b.centromere.x(), b.end.x()}) - m,
                         std::min({b.start.y(), b.centromere.y(), b.end.y()}) - m);
        const QPointF hi(std::max({b.start.x(), b.centromere.x(), b.end.x()}) + m,
                         std::max({b.start.y(), b.centromere.y(), b.end.y()}) + m);
        reach |= QRectF(lo, hi);
    }
    // A frame being recorded (a still face's steps) gets the chromatids as one image, drawn into
    // its pixels as on a frame drawn straight.
    if (!platform::ui::paintedImage(p, reach)
        && platform::ui::paintThroughImage(p, reach, [&](QPainter& q) { drawBodies(q, bodies); }))
        return;
    BodyInk ink(p, reach);
    const auto whole = [](const ClBody& b, const QColor& colour, double width, BodyInk& to) {
        const double c = clPairCentromere(b.pair);
        if (0 < c && c < 1)
            to.line({b.start, b.centromere, b.end}, colour, width);
        else
            to.line({b.start, b.end}, colour, width);
    };
    for (const ClBody& b : bodies)
        whole(b, inkColour(b.alpha), b.width + 2 * std::max(1.0, 0.22 * b.width), ink);
    for (const ClBody& b : bodies) {
        const double w = b.width;
        // One opaque stretch from end to end is a round-capped stroke: its butt ends lie under
        // the tip discs. Stretches that meet, and translucent ones, whose discs show over the
        // stroke, go as drawn by hand.
        if (ink.direct(w) && b.alpha >= 1 && b.segs.size() == 1 && b.segs[0].from <= 0
            && b.segs[0].to >= 1) {
            whole(b, QColor::fromRgba(originColour(b.segs[0].origin)), w, ink);
        } else {
            for (const ClSeg& s : b.segs) {
                QPainterPath& path = scratch(kBody);
                addPoly(path, b, s.from, s.to);
                stroke(p, path, originColour(s.origin), b.alpha, w, bk_style::roundJoin);
            }
            QPainterPath& tips = scratch(kBody);
            tips.addEllipse(b.start, w / 2, w / 2);
            fill(p, tips, colourAt(b, 0), b.alpha);
            QPainterPath& tip = scratch(kBody);
            tip.addEllipse(b.end, w / 2, w / 2);
            fill(p, tip, colourAt(b, 1), b.alpha);
        }
        if (w < 5)
            continue;
        armShading(ink, b.start, b.centromere, true, w, b.alpha);
        armShading(ink, b.centromere, b.end, false, w, b.alpha);
        addBands(p, ink, b);
    }
    std::vector<bool> taken(bodies.size(), false);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (taken[i])
            continue;
        const ClBody& b = bodies[i];
        const QString stem = b.id.chopped(1);
        std::size_t sister = bodies.size();
        for (std::size_t j = i + 1; j < bodies.size(); ++j) {
            if (!taken[j] && bodies[j].id.size() == b.id.size() && bodies[j].id.startsWith(stem)) {
                sister = j;
                break;
            }
        }
        if (sister < bodies.size()) {
            const ClBody& s = bodies[sister];
            if (len(s.centromere - b.centromere) <= 1.05 * std::max(b.width, s.width)) {
                taken[sister] = true;
                const double mean = (b.width + s.width) / 2;
                centromereKnob(p, ink, (b.centromere + s.centromere) / 2, 0.725 * mean,
                               std::max(0.8, 0.175 * mean), std::min(b.alpha, s.alpha));
                continue;
            }
        }
        centromereKnob(p, ink, b.centromere, std::max(1.4, 0.6 * b.width),
                       std::max(0.8, 0.19 * b.width), b.alpha);
    }
}

// The text's vertical middle at `at.y`; align −1 ends it at `at.x`, 0 centres it, +1 starts it.
void label(QPainter& p, const QString& text, QPointF at, QRgb colour, double size, double alpha,
           int align = 0)
{
    QFont font;
    font.setFamilies({QStringLiteral("Nunito")});
    font.setWeight(QFont::Black);
    platform::ui::TextStyle style;
    style.font = font;
    style.size = size;
    style.lineHeight = 1.1;
    const platform::ui::TextBox box(tr(text), style);
    const QSizeF laid = box.size();
    const double left = align < 0   ? at.x() - laid.width()
                        : align > 0 ? at.x()
                                    : at.x() - laid.width() / 2;
    box.paint(&p, QPointF(left, at.y() - laid.height() / 2), QColor::fromRgba(bkA(colour, alpha)));
}

struct CellKey {
    double x, y, w, h, pinch, inset;
    auto tie() const { return std::tie(x, y, w, h, pinch, inset); }
    bool operator<(const CellKey& o) const { return tie() < o.tie(); }
};

struct CellPaths {
    std::mutex mutex;
    std::map<CellKey, QPainterPath> paths;
};

CellPaths& cellPaths()
{
    static CellPaths* cache = [] {
        auto* c = new CellPaths;
        platform::ui::CacheRegistry::add([c] {
            const std::lock_guard lock(c->mutex);
            c->paths.clear();
        });
        return c;
    }();
    return *cache;
}

QPainterPath buildCellPath(const ClCellShape& cell, const QRectF& rect)
{
    QPainterPath path;
    if (cell.pinch >= 0.01) {
        QPolygonF points;
        points.reserve(181);
        for (int i = 0; i <= 180; ++i)
            points << clCellPoint(cell, rect, i * 2 * M_PI / 180);
        path.addPolygon(points);
        path.closeSubpath();
    } else {
        path.addEllipse(rect);
    }
    return path;
}

}  // namespace

QPointF clCellPoint(const ClCellShape& cell, const QRectF& rect, double angle, double scale)
{
    const QPointF c = rect.center();
    const double cs = std::cos(angle);
    double dy = rect.height() / 2 * scale * std::sin(angle);
    if (cell.pinch >= 0.01)
        dy *= 1 - cell.pinch * std::exp(-cs * cs / 0.14);
    return {c.x() + rect.width() / 2 * scale * cs, c.y() + dy};
}

QPainterPath clCellPath(const ClCellShape& cell, double inset)
{
    const QRectF rect = inset == 0 ? cell.rect : cell.rect.adjusted(inset, inset, -inset, -inset);
    const CellKey key{cell.rect.x(),      cell.rect.y(), cell.rect.width(),
                      cell.rect.height(), cell.pinch,    inset};
    CellPaths& cache = cellPaths();
    const std::lock_guard lock(cache.mutex);
    if (const auto it = cache.paths.find(key); it != cache.paths.end())
        return it->second;
    if (cache.paths.size() > 32)
        cache.paths.clear();
    return cache.paths.emplace(key, buildCellPath(cell, rect)).first->second;
}

namespace {

void paintCellBody(QPainter& p, const ClCellShape& cell)
{
    const QRectF& r = cell.rect;
    const QPainterPath outline = clCellPath(cell, 0);
    bio::bkGradFill(p, look(), outline, cytoplasm(), r);
    // A warm rim along the inside of the wall: what a 12-wide line on the outline shows inside
    // it, filled as a ring instead of stroked under a clip, which costs Qt several times more.
    QPainterPath& rim = scratch(kArc);
    rim.addPath(outline);
    rim.addPath(clCellPath(cell, 6));
    rim.setFillRule(Qt::OddEvenFill);
    fill(p, rim, kRim, 0.55);
    stroke(p, clCellPath(cell, 4), kWhite, 0.6, 1.6, bk_style::butt);
    QPainterPath& gloss = scratch(kArc);
    for (int i = 0; i <= 16; ++i) {
        const double a = qDegreesToRadians(200 + i * 50.0 / 16);
        const QPointF at = clCellPoint(cell, r, a, 0.82);
        if (i == 0)
            gloss.moveTo(at);
        else
            gloss.lineTo(at);
    }
    stroke(p, gloss, kWhite, 0.75, std::clamp(0.04 * std::min(r.width(), r.height()) / 2, 3.0, 5.6),
           bk_style::round);
    // Miter joins: the outline is a smooth curve in many short pieces, where a round join looks
    // the same and costs Qt's stroker an arc at every piece.
    bio::bkInk(p, look(), outline, 2.4, 1, bk_style::butt);
}

void paintNucleusBody(QPainter& p, const ClNucleus& n, double a)
{
    const double r = n.radius;
    const double k = r / 90;
    if (a >= 0.95) {
        if (r < 24) {
            paintSmallNucleus(p, n);
            return;
        }
        // Outlines of nuclei between 24 and 34 units come out thinner.
        const double f = std::clamp((r - 18) / 16 * 0.32 + 0.68, 0.68, 1.0);
        bio::bioKitPlace(
            p, look(), n.center,
            [f](QPainter& q, const bio::BioKitLook& l) {
                bio::paintBcNucleus(q, f < 1 ? l.withInkScale(l.inkScale() * f) : l);
            },
            k);
        return;
    }
    QPainterPath& disc = scratch(kArc);
    disc.addEllipse(n.center, 83.0 / 90 * r, 83.0 / 90 * r);
    fill(p, disc, kNucleoplasm, 0.9 * a);
    bio::bkGradFill(p, look(), disc, sheen(), around(n.center, r), a);
    QPainterPath& env = scratch(kArc);
    brokenCircle(env, n.center, 86.5 / 90 * r);
    stroke(p, env, kEnvelope, a, std::max(1.5, 7 * k), bk_style::butt);
    QPainterPath& outer = scratch(kArc);
    brokenCircle(outer, n.center, r);
    bio::bkInk(p, look(), outer, std::max(1.1, 2.4 * k), a, bk_style::butt);
    QPainterPath& inner = scratch(kArc);
    brokenCircle(inner, n.center, 83.0 / 90 * r);
    bio::bkInk(p, look(), inner, std::max(0.8, 1.8 * k), a, bk_style::butt);
    if (n.nucleolus && a > 0.6) {
        QPainterPath& nucleolus = scratch(kArc);
        addNucleolus(nucleolus, n.center, r);
        fill(p, nucleolus, kNucleolus, a);
    }
}

void paintCentrosomeBody(QPainter& p, QPointF at, double s, double alpha)
{
    QPainterPath& halo = scratch(kArc);
    halo.addEllipse(at, 13 * s, 13 * s);
    fill(p, halo, kCentrosome, 0.22 * alpha);
    QPainterPath& rays = scratch(kArc);
    for (int i = 0; i < 10; ++i) {
        const double a = qDegreesToRadians(36.0 * i + 18);
        const QPointF u(std::cos(a), std::sin(a));
        rays.moveTo(at + u * (8 * s));
        rays.lineTo(at + u * (16 * s));
    }
    stroke(p, rays, kRay, alpha, 1.4, bk_style::round);
    QPainterPath& centrioles = scratch(kExtra);
    centrioles.addRoundedRect(QRectF(at.x() - 5.5 * s, at.y() - 2.6 * s, 8 * s, 5.2 * s), 1.6 * s,
                              1.6 * s);
    centrioles.addRoundedRect(QRectF(at.x() + 0.4 * s, at.y() - 4.6 * s, 5.2 * s, 8 * s), 1.6 * s,
                              1.6 * s);
    fill(p, centrioles, kCentrosome, alpha);
    bio::bkInk(p, look(), centrioles, 1.2, alpha);
}

}  // namespace

// Cells, nuclei, centrosomes and spindles stay put while the chromosomes move, and the stage
// pictures repeat them on every paint: each is a part kept as an image (part_images.h), keyed
// by what fixes its look relative to its origin.
void clPaintCell(QPainter& p, const ClCellShape& cell)
{
    const QRectF& r = cell.rect;
    if (std::min(r.width(), r.height()) <= 4)
        return;
    const double key[] = {0, r.width(), r.height(), cell.pinch};
    platform::ui::paintPart(p, key, r.topLeft(), r.adjusted(-4, -4, 4, 4),
                            [&](QPainter& q) { paintCellBody(q, cell); });
}

void clPaintNucleus(QPainter& p, const ClNucleus& n)
{
    const double r = n.radius;
    const double a = std::clamp(n.alpha, 0.0, 1.0);
    if (a <= 0.01 || r <= 1)
        return;
    const double key[] = {1, r, a, double(n.nucleolus)};
    platform::ui::paintPart(p, key, n.center, around(n.center, 1.25 * r + 4),
                            [&](QPainter& q) { paintNucleusBody(q, n, a); });
}

void clPaintCentrosome(QPainter& p, QPointF at, double s, double alpha)
{
    if (alpha <= 0.01)
        return;
    const double key[] = {2, s, alpha};
    platform::ui::paintPart(p, key, at, around(at, 16 * s + 2),
                            [&](QPainter& q) { paintCentrosomeBody(q, at, s, alpha); });
}

namespace {

// The spindle's fibres stroked straight into the pixels (round_strokes.h): each of the three
// outlines becomes one polyline that runs out along every curve and back, so each pixel's
// distance to it is its distance to the nearest fibre and the fibres of one outline blend once,
// as Qt's one outline of them does. False where the painter's pixels cannot be written so, or a
// stroke would be a hairline; Qt strokes them then.
bool strokeFibres(QPainter& q, std::span<const QPainterPath* const> paths, double spindleAlpha,
                  const QRectF& reach)
{
    QImage* image = platform::ui::paintedImage(q, reach);
    if (!image)
        return false;
    const QTransform device = q.deviceTransform();
    const double scale = std::abs(device.m11());
    if (device.m12() != 0 || device.m21() != 0 || std::abs(device.m22()) != scale
        || scale * 0.9 <= 1)
        return false;
    thread_local std::vector<QPointF> line;
    for (const auto& [colour, alpha, width] :
         {std::tuple{kFibreUnder, 0.55, 2.6}, std::tuple{kFibreOver, 0.75, 0.9}}) {
        QColor ink = QColor::fromRgba(bkA(colour, alpha * spindleAlpha));
        ink.setAlphaF(float(ink.alphaF() * look().alpha() * q.opacity()));
        const platform::ui::RoundStroke stroke{ink, scale * double(float(width))};
        for (const QPainterPath* fibres : paths) {
            if (fibres->isEmpty())
                continue;
            line.clear();
            for (const QPolygonF& curve : fibres->toSubpathPolygons(device)) {
                if (curve.isEmpty())
                    continue;
                line.insert(line.end(), curve.begin(), curve.end());
                line.insert(line.end(), curve.rbegin() + 1, curve.rend());
            }
            platform::ui::strokeRoundPolyline(*image, line, std::span(&stroke, 1));
        }
    }
    return true;
}

}  // namespace

void clPaintSpindle(QPainter& p, const ClScene& scene, const ClSpindle& sp)
{
    const QPointF a = sp.poleA, b = sp.poleB;
    const double d = len(b - a);
    // Three outlines, the polar arcs and each pole's kinetochore fibres: Qt's anti-aliasing
    // rasterizer works through a large outline again for every band its small buffer holds, so
    // one outline of all the fibres costs several times its parts. They overlap only where they
    // meet at the poles, under the centrosomes.
    QPainterPath& polar = scratch(kFibres);
    QPainterPath& fromA = scratch(kExtra);
    QPainterPath& fromB = scratch(kBody);
    if (d > 0) {
        const QPointF u = (b - a) / d;
        const QPointF normal(-u.y(), u.x());
        if (sp.bulge > 0.01) {
            const QPointF mid = (a + b) / 2;
            for (const double k : {-1.0, -0.5, 0.5, 1.0}) {
                polar.moveTo(a);
                polar.quadTo(mid + normal * (k * 0.22 * d * sp.bulge), b);
            }
        }
        const auto kinetochore = [&](QPainterPath& fibres, QPointF pole, QPointF dir,
                                     const QStringList& ids) {
            for (const QString& id : ids) {
                const ClBody* body = scene.body(id);
                if (!body)
                    continue;
                const QPointF m = body->centromere - pole;
                const double along = QPointF::dotProduct(m, dir);
                fibres.moveTo(pole);
                fibres.quadTo(pole + dir * (0.55 * along) + (m - dir * along) * 0.25,
                              body->centromere);
            }
        };
        kinetochore(fromA, a, u, sp.fibresA);
        kinetochore(fromB, b, -u, sp.fibresB);
    }
    const bool equator = sp.equatorA && sp.equatorB && *sp.equatorA != *sp.equatorB;
    // The spindle's look relative to pole A: every point of its fibres, its alpha and equator.
    thread_local std::vector<double> key;
    key.assign({3, sp.alpha, b.x() - a.x(), b.y() - a.y()});
    QRectF reach;
    for (const QPainterPath* fibres : {&polar, &fromA, &fromB}) {
        key.push_back(-1);
        for (int i = 0; i < fibres->elementCount(); ++i) {
            const QPainterPath::Element& e = fibres->elementAt(i);
            key.insert(key.end(), {double(e.type), e.x - a.x(), e.y - a.y()});
        }
        if (!fibres->isEmpty())
            reach = reach.united(fibres->controlPointRect().adjusted(-3, -3, 3, 3));
    }
    const double s = std::clamp(d / 300, 0.7, 1.0);
    if (d > 0)
        for (const QPointF& pole : {a, b})
            reach = reach.united(around(pole, 16 * s + 2));
    if (equator) {
        const QPointF ea = *sp.equatorA, eb = *sp.equatorB;
        key.insert(key.end(), {ea.x() - a.x(), ea.y() - a.y(), eb.x() - a.x(), eb.y() - a.y()});
        reach = reach.united(QRectF(ea, eb).normalized().adjusted(-2, -2, 2, 2));
    }
    if (reach.isEmpty())
        return;
    platform::ui::paintPart(p, key, a, reach, [&](QPainter& q) {
        if (d > 0) {
            // Round caps at the poles and centromeres; the curves themselves need no round
            // joins.
            const std::array<const QPainterPath*, 3> all{&polar, &fromA, &fromB};
            const auto fibres = [&](QPainter& r) {
                if (strokeFibres(r, all, sp.alpha, reach))
                    return true;
                for (const auto& [colour, alpha, width] :
                     {std::tuple{kFibreUnder, 0.55, 2.6}, std::tuple{kFibreOver, 0.75, 0.9}})
                    for (const QPainterPath* path : all)
                        if (!path->isEmpty())
                            stroke(r, *path, colour, alpha * sp.alpha, width, bk_style::roundCap);
                return false;
            };
            // A frame that is being recorded (a still face's steps) gets the fibres as one image.
            if (!platform::ui::paintedImage(q, reach)
                && platform::ui::paintThroughImage(q, reach, [&](QPainter& r) { fibres(r); })) {
            } else {
                fibres(q);
            }
            clPaintCentrosome(q, a, s, sp.alpha);
            clPaintCentrosome(q, b, s, sp.alpha);
        }
        if (equator) {
            const QPointF from = *sp.equatorA, to = *sp.equatorB;
            const double total = len(to - from);
            const QPointF u = (to - from) / total;
            QPainterPath& dashes = scratch(kExtra);
            for (double at = 0; at < total; at += 11) {
                dashes.moveTo(from + u * at);
                dashes.lineTo(from + u * std::min(at + 6, total));
            }
            stroke(q, dashes, kEquator, 0.85 * sp.alpha, 1.4, bk_style::butt);
        }
    });
}

std::vector<ClBadge> clBadges(const ClScene& scene, double minText)
{
    std::vector<ClBadge> out;
    std::vector<QPointF> points;
    for (const ClBody& b : scene.bodies)
        if (b.allele && b.alpha >= 0.4)
            points.push_back(b.pointAt(kClLocus));
    std::size_t i = 0;
    for (const ClBody& b : scene.bodies) {
        if (!b.allele || b.alpha < 0.4)
            continue;
        const QPointF at = points[i++];
        double m = std::max(5.2, 0.78 * b.width);
        if (minText > 0) {
            double nearest = std::numeric_limits<double>::infinity();
            for (const QPointF& q : points) {
                const double d = len(q - at);
                if (d >= 0.01)
                    nearest = std::min(nearest, d);
            }
            m = std::max(m, std::min(0.63 * minText, nearest / 2 - 0.5));
        }
        out.push_back({at, m});
    }
    return out;
}

namespace {

// The chromosomes of a scene that stays as it is, kept as one part: their look relative to the
// first one's start is every body's points, width, alpha, pair, stretches and name (sisters
// share a knob).
void drawStillBodies(QPainter& p, const std::vector<ClBody>& bodies)
{
    if (bodies.empty())
        return;
    const QPointF o = bodies.front().start;
    thread_local std::vector<double> key;
    key.assign({4});
    QRectF reach;
    for (const ClBody& b : bodies) {
        key.insert(key.end(),
                   {b.start.x() - o.x(), b.start.y() - o.y(), b.centromere.x() - o.x(),
                    b.centromere.y() - o.y(), b.end.x() - o.x(), b.end.y() - o.y(), b.width,
                    b.alpha, double(b.pair), double(qHash(b.id)), double(b.id.size())});
        for (const ClSeg& seg : b.segs)
            key.insert(key.end(), {seg.from, seg.to, double(seg.origin)});
        const double grow = 1.5 * b.width + 3;
        const auto [left, right] = std::minmax({b.start.x(), b.centromere.x(), b.end.x()});
        const auto [top, bottom] = std::minmax({b.start.y(), b.centromere.y(), b.end.y()});
        reach = reach.united(
            QRectF(left - grow, top - grow, right - left + 2 * grow, bottom - top + 2 * grow));
    }
    platform::ui::paintPart(p, key, o, reach, [&](QPainter& q) { drawBodies(q, bodies); });
}

void paintScene(QPainter& p, const ClScene& scene, bool showMarks, double minText,
                bool still = false)
{
    for (const ClCellShape& cell : scene.cells)
        clPaintCell(p, cell);
    for (const ClCellShape& cell : scene.cells)
        for (const ClNucleus& n : cell.nuclei)
            clPaintNucleus(p, n);
    for (const ClSpindle& sp : scene.spindles)
        clPaintSpindle(p, scene, sp);
    if (still)
        drawStillBodies(p, scene.bodies);
    else
        drawBodies(p, scene.bodies);
    if (showMarks) {
        for (const ClMark& mark : scene.marks) {
            const ClBody* a = scene.body(mark.bodyA);
            const ClBody* b = scene.body(mark.bodyB);
            if (!a || !b)
                continue;
            const QPointF c = (a->pointAt(mark.position) + b->pointAt(mark.position)) / 2;
            const double m = std::max(4.0, 1.15 * a->width);
            QPainterPath& ring = scratch(kBody);
            ring.addEllipse(c, m, m);
            stroke(p, ring, kWhite, 1, 2.6, bk_style::butt);
            QPainterPath& outer = scratch(kBody);
            outer.addEllipse(c, m + 1.6, m + 1.6);
            stroke(p, outer, kRing, 1, 1.6, bk_style::butt);
        }
    }
    const std::vector<ClBadge> badges = clBadges(scene, minText);
    std::size_t i = 0;
    for (const ClBody& b : scene.bodies) {
        if (!b.allele || b.alpha < 0.4)
            continue;
        const ClBadge& badge = badges[i++];
        QPainterPath& disc = scratch(kBody);
        disc.addEllipse(badge.at, badge.radius, badge.radius);
        fill(p, disc, kWhite, b.alpha);
        bio::bkInk(p, look(), disc, 1, b.alpha);
        label(p, *b.allele, badge.at, bio::kBkInk, std::max(9.0, 1.6 * badge.radius), b.alpha);
    }
    for (const ClLabel& l : scene.labels)
        label(p, l.text, l.at, l.warn ? kWarn : bio::kBkInk, std::max(l.size, minText),
              scene.labelAlpha, l.align);
}

}  // namespace

void clPaintScene(QPainter& p, const ClScene& scene, bool showMarks, double minText)
{
    platform::ui::paintOnFillThread(p, [&] { paintScene(p, scene, showMarks, minText); });
}

void clPaintStillScene(QPainter& p, const ClScene& scene)
{
    platform::ui::paintOnFillThread(p, [&] { paintScene(p, scene, false, 0, true); });
}

ClScenePainter::ClScenePainter(std::shared_ptr<const ClScene> scene, bool showMarks, double minText)
    : m_scene(std::move(scene))
    , m_showMarks(showMarks)
    , m_minText(minText)
{
}

void ClScenePainter::paint(QPainter& p, QSizeF) const
{
    if (m_scene)
        clPaintScene(p, *m_scene, m_showMarks, m_minText);
}

bool ClScenePainter::sameInput(const ClScenePainter& other) const
{
    return m_scene == other.m_scene && m_showMarks == other.m_showMarks
           && m_minText == other.m_minText;
}

}  // namespace zirvel
