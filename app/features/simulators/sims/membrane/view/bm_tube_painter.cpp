#include "app/features/simulators/sims/membrane/view/bm_tube_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/membrane/model/bm_colours.h"
#include "app/features/simulators/sims/membrane/model/bm_geometry.h"
#include "app/features/simulators/sims/membrane/view/bm_palette.h"

#include <QPainter>
#include <QPainterPath>

namespace zirvel::membrane {

using namespace zirvel::bio;

namespace {

const BkGradient& wood()
{
    static const BkGradient g{false, 0, 0, 0, 1, {kBmWoodLight, kBmWoodDark}, {0, 1}};
    return g;
}

void woodPart(QPainter& p, const BioKitLook& look, const QRectF& rect, double ink)
{
    QPainterPath path;
    path.addRoundedRect(rect, 3, 3);
    bkGradFill(p, look, path, wood(), rect);
    bkInk(p, look, path, ink);
}

}  // namespace

BmTubePainter::BmTubePainter(double sucrose, std::optional<double> changePct, double progress)
    : m_sucrose(sucrose)
    , m_changePct(changePct)
    , m_progress(progress)
{
}

bool BmTubePainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const BmTubePainter&>(old);
    return o.m_sucrose != m_sucrose || o.m_changePct != m_changePct || o.m_progress != m_progress;
}

void BmTubePainter::paint(QPainter& p, QSizeF size) const
{
    const double s = bmTubeScale(size);
    if (!(s > 0))
        return;
    const QRgb solution = bmSucroseColor(m_sucrose).rgba();
    const std::optional<BmPotatoShape> potato =
        m_changePct ? std::optional(bmPotatoShape(*m_changePct, m_progress)) : std::nullopt;
    bioKitPlace(p, BioKitLook::standard(), QPointF(size.width() / 2, size.height() - 10 * s),
                [solution, potato](QPainter& f, const BioKitLook& look) {
        paintTtBack(f, look);
        f.save();
        f.setClipPath(ttClip(), Qt::IntersectClip);
        bkLiquid(f, look, solution, -20, 20, -104, 10, 0.9, 2.6, false);
        if (potato) {
            f.save();
            f.translate(0, -potato->lift);
            f.scale(potato->widthFactor, potato->heightFactor);
            paintBgPotato(f, look);
            f.restore();
            bkLiquid(f, look, solution, -20, 20, -104, 10, 0.18, 2.6, false);
        }
        f.restore();
        bkLiquidSurface(f, look, solution, 0, -104, 12);
        paintTtFront(f, look);
    }, s);
}

QString bmTubeStageKey(QSizeF canvas, double labelWidth, double rowHeight)
{
    return QStringLiteral("bm-tube-stage/%1x%2/%3/%4")
        .arg(canvas.width())
        .arg(canvas.height())
        .arg(labelWidth)
        .arg(rowHeight);
}

BmTubeStagePainter::BmTubeStagePainter(int tubeCount, double labelWidth, double rowHeight, bool front)
    : m_tubeCount(tubeCount)
    , m_labelWidth(labelWidth)
    , m_rowHeight(rowHeight)
    , m_front(front)
{
}

bool BmTubeStagePainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const BmTubeStagePainter&>(old);
    return o.m_tubeCount != m_tubeCount || o.m_labelWidth != m_labelWidth || o.m_rowHeight != m_rowHeight
           || o.m_front != m_front;
}

void BmTubeStagePainter::paint(QPainter& p, QSizeF size) const
{
    if (m_tubeCount <= 0)
        return;
    const double row = size.width() - m_labelWidth;
    const double cw = row / m_tubeCount;
    const double s = bmTubeScale(QSizeF(cw, m_rowHeight));
    if (!(s > 0))
        return;
    const BioKitLook& look = BioKitLook::standard();
    if (!m_front) {
        const double benchTop = m_rowHeight - 17.6 * s;
        bkCached(p, look, bmTubeStageKey(size, m_labelWidth, m_rowHeight),
                 [size, benchTop](QPainter& q, const BioKitLook& lk) {
            QPainterPath card;
            card.addRoundedRect(QRectF(QPointF(0, 0), size), 10, 10);
            q.save();
            q.setClipPath(card, Qt::IntersectClip);
            bkFillExact(q, card, QColor::fromRgba(kBmWall));
            bkBench(q, lk, QRectF(QPointF(0, benchTop), QPointF(size.width(), size.height())), 10);
            q.restore();
        });
    }
    const double e = bmRackHalfSpan(m_tubeCount, m_labelWidth, size.width(), s);
    const bool front = m_front;
    bioKitPlace(p, look, QPointF(m_labelWidth + row / 2, m_rowHeight), [e, front](QPainter& f, const BioKitLook& lk) {
        if (front) {
            woodPart(f, lk, QRectF(QPointF(-e - 2, -78), QPointF(e + 2, -67)), 2.2);
            QPainterPath shine;
            shine.moveTo(-e + 4, -73);
            shine.lineTo(e - 4, -73);
            bkStroke(f, lk, shine, kBkShineWhite, 1.6, bk_style::roundCap);
            return;
        }
        bkSoftOval(f, lk, QRectF(QPointF(-e - 6, -3), QPointF(e + 6, 7)), 0x40000000, 4);
        woodPart(f, lk, QRectF(QPointF(-e, -10), QPointF(e, 0)), 2.2);
        woodPart(f, lk, QRectF(QPointF(-e + 4, -74), QPointF(-e + 12, -8)), 2);
        woodPart(f, lk, QRectF(QPointF(e - 12, -74), QPointF(e - 4, -8)), 2);
    }, s);
}

}  // namespace zirvel::membrane
