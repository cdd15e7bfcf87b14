#include "app/features/simulators/sims/membrane/view/bm_cell_overlay.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/membrane/model/bm_colours.h"
#include "app/features/simulators/sims/membrane/model/bm_geometry.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::membrane {

namespace {

bool g_keepCellParts = true;

// Each cell's back and body at one or two sizes; a body made for an older volume goes first.
bio::BkImageShelf& cellShelf()
{
    static bio::BkImageShelf shelf(6);
    return shelf;
}

}  // namespace

double bmShownVolume(double v, double radiusAtOne)
{
    if (!(v > 0) || !(radiusAtOne > 0) || !std::isfinite(radiusAtOne))
        return v;
    const double steps = std::max(1.0, std::round(2 * radiusAtOne));
    const double root = std::round(std::sqrt(v) * steps) / steps;
    return root * root;
}

void bmKeepCellParts(bool keep)
{
    g_keepCellParts = keep;
}

void bmKeptCellPart(QPainter& p, const QString& key, const QRectF& bounds, const bio::BioKitFigure& figure)
{
    if (g_keepCellParts)
        bio::bkShelved(p, bio::BioKitLook::standard(), cellShelf(), key, bounds, figure);
    else
        figure(p, bio::BioKitLook::standard());
}

void bmPaintWaterDots(QPainter& p, QPointF centre, double inner, double outer, double clock, double rate)
{
    QPainterPath dot;
    for (const BmWaterDot& d : bmWaterDots(centre, inner, outer, clock, rate)) {
        dot.clear();
        dot.addEllipse(d.at, kBmWaterDotRadius, kBmWaterDotRadius);
        bio::bkFillExact(p, dot, QColor::fromRgba(bio::bkA(kBmWaterBlue, d.opacity)));
    }
}

void bmPaintNetArrows(QPainter& p, QSizeF canvas, QPointF centre, double halfX, double halfY, double gap,
                      double length, double rate)
{
    QPainterPath arrow;
    for (const BmArrow& a : bmNetArrows(canvas, centre, halfX, halfY, gap, length, rate)) {
        arrow.clear();
        arrow.moveTo(a.from);
        arrow.lineTo(a.tip);
        arrow.moveTo(a.wingA);
        arrow.lineTo(a.tip);
        arrow.lineTo(a.wingB);
        bio::bkStrokeExact(p, arrow, QColor::fromRgba(kBmWaterBlue), a.width, bio::bk_style::round);
    }
}

QRectF bmOverlayArea(QSizeF canvas, QPointF centre, double outer, double halfX, double halfY, double gap,
                     double length, double rate)
{
    const double dotReach = std::max(outer, 0.0) + kBmWaterDotRadius + 1;
    QRectF area(centre - QPointF(dotReach, dotReach), QSizeF(2 * dotReach, 2 * dotReach));
    for (const BmArrow& a : bmNetArrows(canvas, centre, halfX, halfY, gap, length, rate)) {
        // Round caps and joins reach half the width past each point.
        const double pen = a.width / 2 + 1;
        double left = a.tip.x(), right = a.tip.x(), top = a.tip.y(), bottom = a.tip.y();
        for (const QPointF& q : {a.from, a.wingA, a.wingB}) {
            left = std::min(left, q.x());
            right = std::max(right, q.x());
            top = std::min(top, q.y());
            bottom = std::max(bottom, q.y());
        }
        area |= QRectF(QPointF(left - pen, top - pen), QPointF(right + pen, bottom + pen));
    }
    return area;
}

std::vector<QRectF> bmMovedArea(const QRectF& before, const QRectF& after)
{
    const QRectF both = before | after;
    if (both.isEmpty())
        return {};
    return {QRectF(QPointF(std::floor(both.left()) - 1, std::floor(both.top()) - 1),
                   QPointF(std::ceil(both.right()) + 1, std::ceil(both.bottom()) + 1))};
}

std::array<double, 2> BmBodyTurns::bodyVolumes(const std::array<double, 2>& volumes, long frame, bool textsRenewed)
{
    if (!m_known) {
        m_drawn = volumes;
        m_known = true;
        m_frame = frame;
        return m_drawn;
    }
    if (frame == m_frame || textsRenewed) {
        m_frame = frame;
        return m_drawn;
    }
    m_frame = frame;
    const bool plantMoves = volumes[0] != m_drawn[0];
    const bool redMoves = volumes[1] != m_drawn[1];
    int moving = plantMoves ? 0 : 1;
    if (plantMoves && redMoves) {
        moving = m_turn;
        m_turn = 1 - m_turn;
    } else if (!plantMoves && !redMoves) {
        return m_drawn;
    }
    m_drawn[std::size_t(moving)] = volumes[std::size_t(moving)];
    return m_drawn;
}

void BmBodyTurns::restart()
{
    m_known = false;
    m_turn = 0;
}

}  // namespace zirvel::membrane
