#include "app/features/simulators/sims/membrane/view/bm_plant_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/membrane/model/bm_colours.h"
#include "app/features/simulators/sims/membrane/model/bm_geometry.h"
#include "app/features/simulators/sims/membrane/view/bm_cell_overlay.h"
#include "app/features/simulators/sims/membrane/view/bm_palette.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::membrane {

using namespace zirvel::bio;

namespace {

struct Shapes {
    QPainterPath wall, wallShine, inner, vac, vacShine, nuc, nucShine, nucleolus;
};

const Shapes& shapes()
{
    static const Shapes s{
        bkShape(QStringLiteral("R-100 -70 200 140 16 16")),
        bkShape(QStringLiteral("M-86,-66 H84")),
        bkShape(QStringLiteral("R-92 -62 184 124 10 10")),
        bkShape(QStringLiteral("M-30,-42 C8,-52 62,-46 74,-26 C86,-6 84,24 64,38 C40,52 -8,46 -28,34 "
                               "C-46,22 -50,-30 -30,-42 Z")),
        bkShape(QStringLiteral("M-24,-32 C4,-42 46,-38 60,-24")),
        bkShape(QStringLiteral("O-64 -8 19 19")),
        bkShape(QStringLiteral("M-75,-17 A13,13 0 0 1 -62,-24")),
        bkShape(QStringLiteral("O-60 -5 6.5 6.5")),
    };
    return s;
}

constexpr QPointF kStrandAnchors[] = {{-78, -56}, {88, -40}, {88, 34}, {-90, 8}, {-40, 60}, {36, 60}};

double wave(double theta, double d)
{
    return 1 + 0.5 * d * std::sin(3 * theta + 0.7) + 0.3 * d * std::sin(5 * theta + 2.1);
}

void shade(QPainter& p, const BioKitLook& look, const QPainterPath& path, const QRectF& box)
{
    bkGradFill(p, look, path, bkBallSheen(), box);
}

// The wall with its outline and the solution seen through the cell's clear inside, as at every
// volume up to 1.
void paintWall(QPainter& p, const BioKitLook& look, QRgb solution)
{
    const Shapes& s = shapes();
    bkFill(p, look, s.wall, kBmCellWall);
    bkStroke(p, look, s.wallShine, kBmCellWallShine, 2.4, bk_style::roundCap);
    bkFill(p, look, s.inner, solution);
    shade(p, look, s.inner, QRectF(QPointF(-92, -62), QPointF(92, 62)));
    // Nothing inside reaches the wall's outer edge, so its outline goes with it.
    bkInk(p, look, s.wall, 2.4);
}

// What changes with the volume, over the wall: the strands, the protoplast with its vacuole and
// nucleus, and the outlines.
void paintContents(QPainter& p, const BioKitLook& look, double V)
{
    const Shapes& s = shapes();
    const double a = std::min(V, 1.0);
    const double c = std::sqrt(std::max(a, 0.0));
    const double pl = bmPlasmolysis(V);

    if (pl > 0) {
        const double d = (1 - V) * 0.5;
        QPainterPath strands;
        for (const QPointF& q : kStrandAnchors) {
            const double k = wave(std::atan2(q.y(), q.x()), d) * c;
            strands.moveTo(q * k);
            strands.lineTo(q);
        }
        bkStroke(p, look, strands, bkA(kBmMembraneGreen, 0.55 * pl), 1.4, bk_style::roundCap);
    }

    const QPainterPath& proto = bmProtoplastPath(V);
    bkFill(p, look, proto, kBmProtoplast);
    const double e = std::round(100 * c) / 100;
    shade(p, look, proto, QRectF(QPointF(-92 * e, -62 * e), QPointF(92 * e, 62 * e)));

    const double vv = std::sqrt(std::clamp((V - 0.15) / 0.85, 0.05, 1.12));
    p.save();
    p.translate(19.08 * c, -0.32 * c);
    p.scale(vv, vv);
    p.translate(-19.08, 0.32);
    {
        const BioKitLook lv = look.withInkScale(look.inkScale() / vv);
        bkFill(p, lv, s.vac, kBmCellSap);
        shade(p, lv, s.vac, QRectF(QPointF(-43.25, -46.7407), QPointF(81.419, 46.0961)));
        if (pl > 0)
            bkFill(p, lv, s.vac, bkA(0xFF000000, 0.12 * pl));
        bkStroke(p, lv, s.vacShine, kBmCellWallShine, 3.5 / vv, bk_style::roundCap);
        bkInk(p, lv, s.vac, 1.8, 0.7);
    }
    p.restore();

    p.save();
    p.translate(-64 * c, -8 * c);
    p.scale(c, c);
    p.translate(64, 8);
    {
        const BioKitLook ln = look.withInkScale(look.inkScale() / c);
        bkFill(p, ln, s.nuc, kBmNucleus);
        bkStroke(p, ln, s.nucShine, kBmCellWallShine, 2.5 / c, bk_style::roundCap);
        bkInk(p, ln, s.nuc, 2 - 0.2 * pl);
        bkFill(p, ln, s.nucleolus, kBmNucleolus);
    }
    p.restore();

    // The shrunk outline is a polygon of 120 points, fine enough to be mitred at its corners.
    bkStroke(p, look, proto, kBmMembraneGreen, 1.8 + 0.4 * pl, bk_style::butt);
    if (pl > 0)
        bkInk(p, look, s.inner, 1.4, 0.5 * pl);
}

}  // namespace

const QPainterPath& bmProtoplastPath(double v)
{
    static long key = -1;
    static QPainterPath path;
    const long k = std::lround(v * 1000);
    if (k != key) {
        const BmProtoplast proto = bmProtoplast(k / 1000.0);
        path = QPainterPath();
        if (proto.wavy()) {
            path.addPolygon(proto.polygon);
            path.closeSubpath();
        } else {
            path.addRoundedRect(proto.roundedRect, proto.radius, proto.radius);
        }
        key = k;
    }
    return path;
}

BmPlantPainter::BmPlantPainter(std::shared_ptr<const BmPlantCell> cell, double saltPct, std::function<double()> clock,
                               std::optional<double> bodyV)
    : m_cell(std::move(cell))
    , m_at(m_cell ? *m_cell : BmPlantCell{})
    , m_bodyV(bodyV.value_or(m_at.v))
    , m_saltPct(saltPct)
    , m_clock(std::move(clock))
{
}

QRectF BmPlantPainter::movingArea(QSizeF size) const
{
    const QPointF centre(size.width() / 2, size.height() / 2 + 0.02 * size.height());
    // The shown volume is within a quarter pixel of the cell's own; two pixels cover it.
    const double s = bmPlantScale(m_bodyV, size);
    if (!(s > 0))
        return {};
    const QRectF body = QRectF(centre - QPointF(106 * s, 76 * s), QSizeF(212 * s, 152 * s)).adjusted(-2, -2, 2, 2);
    const double r = 92 * std::sqrt(std::clamp(m_bodyV, 0.0, 1.0)) * s;
    return body | bmOverlayArea(size, centre, 1.25 * r + 2, 100 * s, 70 * s, 4,
                                std::min(0.16 * size.height(), 28.0), m_at.rate);
}

std::optional<std::vector<QRectF>> BmPlantPainter::changedAreas(const platform::ui::Painter& old, QSizeF size) const
{
    const auto& before = static_cast<const BmPlantPainter&>(old);
    // Another solution colours the whole picture.
    if (!m_cell || !before.m_cell || before.m_saltPct != m_saltPct)
        return std::nullopt;
    return bmMovedArea(before.movingArea(size), movingArea(size));
}

void BmPlantPainter::paint(QPainter& p, QSizeF size) const
{
    if (!m_cell)
        return;
    const QRgb solution = bmSolutionColor(m_saltPct).rgba();
    const QPointF centre(size.width() / 2, size.height() / 2 + 0.02 * size.height());
    const double V = bmShownVolume(m_bodyV, 92 * bmPlantScale(1, size) * bioKitCanvasScale(p));
    const double s = bmPlantScale(V, size);
    const QRectF canvas(QPointF(0, 0), size);
    const QString sized = QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(s);
    bmKeptCellPart(p, QStringLiteral("bm-plant-back/%1/%2").arg(sized).arg(solution, 0, 16), canvas,
                   [&](QPainter& q, const BioKitLook& look) {
                       QPainterPath all;
                       all.addRect(canvas);
                       bkFillExact(q, all, QColor::fromRgba(solution));
                       if (s > 0)
                           bioKitPlace(q, look, centre,
                                       [solution](QPainter& f, const BioKitLook& lk) { paintWall(f, lk, solution); },
                                       s);
                   });
    if (!(s > 0))
        return;
    // The wall's box with room for its outline.
    const QRectF body(centre - QPointF(106 * s, 76 * s), QSizeF(212 * s, 152 * s));
    bmKeptCellPart(p, QStringLiteral("bm-plant-body/%1/%2").arg(sized).arg(V, 0, 'g', 17), body,
                   [&](QPainter& q, const BioKitLook& look) {
                       bioKitPlace(q, look, centre,
                                   [V](QPainter& f, const BioKitLook& lk) { paintContents(f, lk, V); }, s);
                   });
    const double r = 92 * std::sqrt(std::clamp(V, 0.0, 1.0)) * s;
    bmPaintWaterDots(p, centre, 0.7 * r, 1.25 * r, m_clock ? m_clock() : 0, m_at.rate);
    bmPaintNetArrows(p, size, centre, 100 * s, 70 * s, 4, std::min(0.16 * size.height(), 28.0), m_at.rate);
}

}  // namespace zirvel::membrane
