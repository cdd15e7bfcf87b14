#include "app/features/simulators/sims/dna_protein/view/dp_stage_paint.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_lru.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/raster_target.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::dp {

namespace {

const bio::BioKitLook& look()
{
    return bio::BioKitLook::standard();
}

// Half a backbone's width with its outline and a pixel of smoothing.
double tubeReach(const DpForkGeom& g)
{
    return std::max(5 * g.unit, 3.0) / 2 + look().inkScale() * 2.4 + 2;
}

// How far from its centre a fork position's own drawing reaches: its bases, bonds, slot and
// letters (18 units wide at most).
double baseReach(const DpForkGeom& g)
{
    return std::max(9 * g.unit + 4, tubeReach(g) + 1);
}

// How far from its centre a change at a fork position can reach: the backbone from the positions
// beside it and the DNA polymerase over it (65 units wide).
double changeReach(const DpForkGeom& g)
{
    return std::max(g.cell + tubeReach(g), 33 * g.unit + 4) + 2;
}

}  // namespace

// --- Fork ---

DpForkPainter::DpForkPainter(DpReplication rep, double progress, bool compact)
    : m_rep(std::move(rep))
    , m_progress(progress)
    , m_compact(compact)
{
}

void DpForkPainter::paint(QPainter& p, QSizeF size) const
{
    const DpReplication& s = m_rep;
    const int n = s.length();
    if (n == 0 || size.width() <= 0 || size.height() <= 0)
        return;
    const DpForkGeom g(size, n);
    const double u = g.unit;
    const double a = g.letter;
    const double t = m_progress * (n + 2);
    const int active = s.activeStrand();
    const int next = s.nextIndex();
    auto v = [&](int i) { return std::clamp(t - i, 0.0, 1.0); };
    // Where only part of the picture is painted again, the positions wholly outside it are not
    // built at all (a fork frame repaints the one or two positions the helicase is opening).
    const double reach = baseReach(g);
    int from = 0;
    int to = n - 1;
    const std::optional<QRectF> shown = platform::ui::shownArea(p);
    const auto across = [&](double left, double right) {
        return !shown || (right >= shown->left() && left <= shown->right());
    };
    if (shown) {
        while (from < n && g.cx(from) + reach < shown->left())
            ++from;
        while (to >= 0 && g.cx(to) - reach > shown->right())
            --to;
        if (from > to)
            return;
    }
    // The backbones are cut at a position left out, whose rounded end lies outside what is shown.
    const int pathFrom = std::max(0, from - 1);
    const int pathTo = std::min(n - 1, to + 1);

    // New backbones under the placed bases.
    for (int k = 0; k < 2; ++k) {
        const std::vector<QString>& list = k == 0 ? s.newOne() : s.newTwo();
        int first = -1, last = -1;
        for (int i = 0; i < n; ++i) {
            if (!list[std::size_t(i)].isEmpty()) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        if (first < 0 || last < pathFrom || first > pathTo)
            continue;
        const double left = first >= pathFrom ? g.cx(first) - 9 * u - 3 : g.cx(pathFrom);
        const double right = last <= pathTo ? g.cx(last) + 9 * u + 3 : g.cx(pathTo);
        dpStrand(p, dpHLine(k == 0 ? g.new1Y : g.new2Y, left, right), kDpNewOrange, u);
    }

    // Old backbones, spread where the helicase has passed.
    const auto backbone = [&](auto y) {
        QPainterPath path = pathFrom == 0 ? QPainterPath(QPointF(20, y(v(0))))
                                          : QPainterPath(QPointF(g.cx(pathFrom), y(v(pathFrom))));
        for (int i = pathFrom == 0 ? 0 : pathFrom + 1; i <= pathTo; ++i)
            path.lineTo(g.cx(i), y(v(i)));
        if (pathTo == n - 1)
            path.lineTo(g.w - 20, y(v(n - 1)));
        return path;
    };
    dpStrand(p, backbone([&](double o) { return g.topY(o); }), kDpOldBlue, u);
    dpStrand(p, backbone([&](double o) { return g.botY(o); }), kDpOldBlue, u);

    for (int i = from; i <= to; ++i) {
        const QString P = s.strandBase(i);
        const QString Q = s.partnerBase(i);
        const double vi = v(i);
        const double yTop = g.topY(vi);
        const double yBot = g.botY(vi);
        const double x = g.cx(i);
        const double E = yTop + dpBaseLen(P) * u;
        const double D = yBot - dpBaseLen(Q) * u;
        if (vi < 1)
            dpHBonds(p, dpBondsOf(P), x, E, D, u);
        dpBase(p, {x, yTop}, P, u, a);
        dpBase(p, {x, yBot}, Q, u, a, /*up=*/true);
        if (vi < 1 || !s.opened())
            continue;
        const QString& n1 = s.newOne()[std::size_t(i)];
        if (n1.isEmpty()) {
            dpSlot(p, {x, g.new1Y}, active == 1 && i == next,
                   dpBaseLen(dpDnaPartner(P)), u, /*up=*/true);
        } else {
            dpHBonds(p, dpBondsOf(n1), x, E, g.new1Y - dpBaseLen(n1) * u, u);
            dpBase(p, {x, g.new1Y}, n1, u, a, /*up=*/true);
        }
        const QString& n2 = s.newTwo()[std::size_t(i)];
        if (!n2.isEmpty()) {
            dpHBonds(p, dpBondsOf(n2), x, g.new2Y + dpBaseLen(n2) * u, D, u);
            dpBase(p, {x, g.new2Y}, n2, u, a);
        } else {
            dpSlot(p, {x, g.new2Y}, active == 2 && i == next,
                   dpBaseLen(dpDnaPartner(Q)), u);
        }
    }

    if (g.helicaseShown(m_progress)
        && across(g.helicaseX(m_progress) - 0.45 * g.bw - 6, g.helicaseX(m_progress) + 0.45 * g.bw + 6))
        dpEnzyme(p, dpBlobDnaPol(), {g.helicaseX(m_progress), g.h / 2}, {0.9 * g.bw, g.h / 2},
                 kDpHybridPurple, {.tall = true});
    if (active != 0 && m_progress >= 1 && next >= 0
        && across(g.cx(next) - 33 * u - 4, g.cx(next) + 33 * u + 4)) {
        const double y = active == 1 ? g.new1Y + 6 * u : g.new2Y - 6 * u;
        dpEnzyme(p, dpBlobDnaPol(), {g.cx(next), y}, {65 * u, 35 * u}, 0xFF8E9CC9);
    }

    const double ls = m_compact ? 12.1 : 10;
    const QString five = QStringLiteral("5′");
    const QString three = QStringLiteral("3′");
    dpText(p, five, {11, g.topY(v(0))}, ls, kDpInk, 800);
    dpText(p, three, {g.w - 11, g.topY(v(n - 1))}, ls, kDpInk, 800);
    dpText(p, three, {11, g.botY(v(0))}, ls, kDpInk, 800);
    dpText(p, five, {g.w - 11, g.botY(v(n - 1))}, ls, kDpInk, 800);
    if (s.opened() && m_progress >= 1) {
        constexpr QRgb grey = 0xFF7A6B63;
        dpText(p, three, {11, g.new1Y}, ls, grey, 800);
        dpText(p, five, {g.w - 11, g.new1Y}, ls, grey, 800);
        dpText(p, five, {11, g.new2Y}, ls, grey, 800);
        dpText(p, three, {g.w - 11, g.new2Y}, ls, grey, 800);
    }
}

std::optional<std::vector<QRectF>> DpForkPainter::changedAreas(const platform::ui::Painter& old,
                                                               QSizeF size) const
{
    const auto& was = static_cast<const DpForkPainter&>(old);
    const DpReplication& a = was.m_rep;
    const DpReplication& b = m_rep;
    const int n = b.length();
    if (n == 0 || a.length() != n || a.strand() != b.strand() || a.opened() != b.opened()
        || was.m_compact != m_compact || (was.m_progress >= 1) != (m_progress >= 1))
        return std::nullopt;
    const DpForkGeom g(size, n);
    const double reach = changeReach(g);
    std::vector<bool> changed(std::size_t(n), false);
    for (int i = 0; i < n; ++i) {
        const auto k = std::size_t(i);
        changed[k] = g.openness(i, was.m_progress) != g.openness(i, m_progress)
                     || a.newOne()[k] != b.newOne()[k] || a.newTwo()[k] != b.newTwo()[k];
    }
    if (a.activeStrand() != b.activeStrand() || a.nextIndex() != b.nextIndex()) {
        for (int i : {a.nextIndex(), b.nextIndex()})
            if (i >= 0 && i < n)
                changed[std::size_t(i)] = true;
    }
    std::vector<QRectF> areas;
    for (int i = 0; i < n; ++i) {
        if (!changed[std::size_t(i)])
            continue;
        // The ends carry the 5′ and 3′ labels beside the first and last positions.
        const double left = i == 0 ? 0 : g.cx(i) - reach;
        const double right = i == n - 1 ? g.w : g.cx(i) + reach;
        areas.push_back(QRectF(left, 0, right - left, g.h));
    }
    for (double progress : {was.m_progress, m_progress}) {
        if (g.helicaseShown(progress)) {
            const double x = g.helicaseX(progress);
            const double half = 0.45 * g.bw + 6;
            areas.push_back(QRectF(x - half, 0, 2 * half, g.h));
        }
    }
    return areas;
}

// --- Tube ---

namespace {

using TubeCache = bio::BkLru<long, DpTubePaths>;

TubeCache& tubeCache()
{
    static TubeCache* cache = [] {
        auto* c = new TubeCache(24);
        platform::ui::CacheRegistry::add([c] { c->clear(); });
        return c;
    }();
    return *cache;
}

// A rectangle from (x0, y0) to (x1, y1) with its two bottom corners rounded by r.
QPainterPath bottomRounded(double x0, double y0, double x1, double y1, double r)
{
    QPainterPath path(QPointF(x0, y0));
    path.lineTo(x1, y0);
    path.lineTo(x1, y1 - r);
    path.arcTo(QRectF(x1 - 2 * r, y1 - 2 * r, 2 * r, 2 * r), 0, -90);
    path.lineTo(x0 + r, y1);
    path.arcTo(QRectF(x0, y1 - 2 * r, 2 * r, 2 * r), -90, -90);
    path.closeSubpath();
    return path;
}

DpTubePaths buildTube(double L)
{
    DpTubePaths t;
    t.glass = bottomRounded(-15, 4, 15, L, 15);
    const QRectF rim(-17, 4 - 3.5, 34, 7);
    t.rimBack.arcMoveTo(rim, 180);
    t.rimBack.arcTo(rim, 180, -180);
    t.inside = bottomRounded(-12, -2, 12, L - 3, 12);
    t.gloss = bottomRounded(-12, 4, 12, L - 3, 12);
    t.highlight1 = dpHLineV(-8, 16, std::max(16.0, L - 24));
    t.highlight2 = dpHLineV(9, 28, std::max(28.0, L - 30));
    t.outline.moveTo(-15, 4);
    t.outline.lineTo(-15, L - 15);
    t.outline.arcTo(QRectF(-15, L - 30, 30, 30), 180, 180);
    t.outline.lineTo(15, 4);
    t.rimFront.arcMoveTo(rim, 180);
    t.rimFront.arcTo(rim, 180, 180);
    return t;
}

}  // namespace

const DpTubePaths& dpTubePaths(double length)
{
    TubeCache& cache = tubeCache();
    const long key = std::lround(length * 10);
    if (const DpTubePaths* hit = cache.find(key))
        return *hit;
    return cache.insert(key, buildTube(key / 10.0));
}

std::size_t dpTubeCacheSize()
{
    return tubeCache().size();
}

DpTubePainter::DpTubePainter(std::vector<DpBand> bands, DpBandKindSet guesses)
    : m_bands(std::move(bands))
    , m_guesses(std::move(guesses))
{
}

void DpTubePainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    const double s = 0.76 * w / 30;
    if (!(s > 0) || h < 20)
        return;
    const double L = h / s;
    const double k = s > 1.4 ? 1.4 / s : 1.0;
    const std::optional<double> inkScale =
        s > 1.4 ? std::optional<double>(1.4 / s) : std::nullopt;
    const DpTubePaths& paths = dpTubePaths(L);
    bio::bioKitPlace(
        p, look(), {w / 2, 0},
        [&](QPainter& q, const bio::BioKitLook& l) {
            bio::bkSoftOval(q, l, QRectF(-13.5, L + 0.5 - 2.5, 27, 5), 0x332A1F1D, 2);
            bio::bkFill(q, l, paths.glass, 0x57CFE6F1);
            bio::bkInk(q, l, paths.rimBack, 1.2, 0.45, bio::bk_style::butt);
            q.save();
            q.setClipPath(paths.inside, Qt::IntersectClip);
            static const bio::BkGradient liquid{false, 0, 0, 0, 1, {0xFFF4F8FA, 0xFFD3DEE6}, {0, 1}};
            const QRectF liquidRect(QPointF(-16, 15.5), QPointF(16, L + 4));
            bio::bkGradRect(q, l, liquidRect, liquid);
            for (DpBandKind kind : m_guesses.items()) {
                const double x = dpBandKindDensity(kind);
                const double y = dpBandDepth(x) * L;
                dpDashedRRect(q, QRectF(QPointF(-10, y - 3.2 * k), QPointF(10, y + 3.2 * k)),
                              dpBandColor(x), 2.4 * k, 1.1 * k, 1.9 * k);
            }
            QPainterPath oval;
            for (const DpBand& band : m_bands) {
                const QRgb c = dpBandColor(band.density);
                const double y = dpBandDepth(band.density) * L;
                const double r = dpBandHalfThickness(band.fraction) * k;
                bio::bkSoftOval(q, l, QRectF(QPointF(-14, y - 1.5 * r), QPointF(14, y + 1.5 * r)),
                                bio::bkA(c, 0.55), 1.6);
                oval.clear();
                oval.addEllipse(QRectF(QPointF(-12, y - r), QPointF(12, y + r)));
                bio::bkFill(q, l, oval, bio::bkA(c, 0.92));
            }
            q.restore();
            QPainterPath meniscus;
            meniscus.addEllipse(QPointF(0, 15.5), 12, 1.8 * k);
            bio::bkFill(q, l, meniscus, 0x8CFFFFFF);
            bio::bkInk(q, l, meniscus, 0.7 * k, 0.3);
            static const bio::BkGradient gloss{false, 0, 0, 1, 0,
                                               {0x4CFFFFFF, 0x14FFFFFF, 0x001B3A4B, 0x331B3A4B},
                                               {0, 0.18, 0.62, 1}};
            bio::bkGradFill(q, l, paths.gloss, gloss, paths.gloss.boundingRect());
            bio::bkStroke(q, l, paths.highlight1, 0xD9FFFFFF, 3 * k, bio::bk_style::roundCap);
            bio::bkStroke(q, l, paths.highlight2, 0x596FA6C0, 2 * k, bio::bk_style::roundCap);
            bio::bkInk(q, l, paths.outline, 2.4, 1.0, bio::bk_style::round);
            bio::bkInk(q, l, paths.rimFront, 2.2, 1.0, bio::bk_style::roundCap);
        },
        s, false, 0, inkScale);
}

// --- Molecules ---

DpMoleculesPainter::DpMoleculesPainter(int generation)
    : m_generation(generation)
{
}

bool DpMoleculesPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    return static_cast<const DpMoleculesPainter&>(old).m_generation != m_generation;
}

void DpMoleculesPainter::paint(QPainter& p, QSizeF size) const
{
    const auto molecules = dpMolecules(m_generation);
    const int n = int(molecules.size());
    const int c = n > 2 ? 2 : 1;
    const int r = (n + c - 1) / c;
    const double W = size.width() / c;
    const double H = size.height() / std::max(r, 2);
    const double e = std::min(0.82 * W / 100, 0.78 * H / 60);
    if (!(e > 0))
        return;
    const double f = std::clamp(60 * e / 28, 0.6, 1.0);
    for (int i = 0; i < n; ++i) {
        const int col = i / r;
        const int row = i % r;
        const QRgb s1 = molecules[i].first ? kDpOldBlue : kDpNewOrange;
        const QRgb s2 = molecules[i].second ? kDpOldBlue : kDpNewOrange;
        bio::bioKitPlace(
            p, look(), {col * W + (W - 100 * e) / 2, row * H + H / 2},
            [&](QPainter& q, const bio::BioKitLook& l) { bio::paintBcDnaHelix(q, l, s1, s2); }, e,
            false, 0, bio::bioKitInkScale(e) * f);
    }
}

// --- Preview ---

void DpPreviewPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    if (w <= 0 || h <= 0)
        return;
    const double yt = 0.2 * h;
    const double yb = 0.8 * h;
    const double d = 0.5 * w / 6;
    const double u = std::min((yb - yt) / 68, 0.8 * d / 18);
    const double s = std::min(0.16 * h * 0.55, 13 * u);
    const double x0 = 0.06 * w;
    const double x1 = x0 + 6 * d;
    dpStrand(p, dpHLine(yt, x0, x1), kDpOldBlue, u);
    dpStrand(p, dpHLine(yb, x0, x1), kDpOldBlue, u);
    const QString top = QStringLiteral("АТГГЦТ");  // l10n: source only
    for (int i = 0; i < 6; ++i) {
        const double x = x0 + (i + 0.5) * d;
        const QString b = top.mid(i, 1);
        const QString q = dpDnaPartner(b);
        dpHBonds(p, dpBondsOf(b), x, yt + dpBaseLen(b) * u, yb - dpBaseLen(q) * u, u);
        dpBase(p, {x, yt}, b, u, s);
        dpBase(p, {x, yb}, q, u, s, true);
    }
    const double a0 = x1 + 0.04 * w;
    const double a1 = a0 + 0.08 * w;
    QPainterPath arrow(QPointF(a0, h / 2));
    arrow.lineTo(a1, h / 2);
    arrow.moveTo(a0 + 0.05 * w, h / 2 - 0.06 * h);
    arrow.lineTo(a1, h / 2);
    arrow.lineTo(a0 + 0.05 * w, h / 2 + 0.06 * h);
    bio::bkStrokeExact(p, arrow, QColor::fromRgba(kDpInk), 2.4, bio::bk_style::round);

    // The bead size follows the height, but never so far that the last bead leaves a narrow
    // card: the chain takes 6.7 bead sizes from its first point plus the last bead's radius.
    const double c = std::min(0.09 * h, (w - (a0 + 0.12 * w)) / 7.7);
    const QRgb beads[4] = {dpAminoColor(DpAmino::met), dpAminoColor(DpAmino::ala),
                           dpAminoColor(DpAmino::glu), dpAminoColor(DpAmino::thr)};
    QPointF points[4];
    for (int i = 0; i < 4; ++i)
        points[i] = {a0 + 0.12 * w + c + i * 1.9 * c, 0.62 * h - (i % 2 ? 1.1 * c : 0)};
    QPainterPath chain(points[0]);
    for (int i = 1; i < 4; ++i)
        chain.lineTo(points[i]);
    bio::bkStrokeExact(p, chain, QColor::fromRgba(kDpInk), std::max(5 * c / 17, 2.4),
                       bio::bk_style::round);
    bio::bkStrokeExact(p, chain, QColor::fromRgba(0xFF6B4E3D), std::max(2.4 * c / 17, 1.2),
                       bio::bk_style::round);
    for (int i = 0; i < 4; ++i) {
        const QRgb colour = beads[i];
        bio::bioKitPlace(
            p, look(), points[i],
            [colour](QPainter& q, const bio::BioKitLook& l) { bio::paintBcAmino(q, l, colour); },
            c / 11);
    }
}

}  // namespace zirvel::dp
