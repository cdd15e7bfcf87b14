#include "app/features/simulators/sims/skeleton_muscle/view/sm_body_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "platform/ui/paint/raster_target.h"

#include <QPainter>
#include <numbers>
#include <tuple>

namespace zirvel::sm {

namespace {

using namespace zirvel::bio;

constexpr QRgb kSkin = 0xFFF3E4D4;
constexpr QRgb kSlate = 0xFF4A5560;
// How far a dot's drawing reaches from its centre: the picked ring's 11.5 and half its 2.4 pen,
// a pixel more for the smoothing.
constexpr double kDotReach = 11.5 + 1.2 + 1;

QPen roundPen(QRgb colour, double width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    return QPen(QColor::fromRgba(colour), width, Qt::SolidLine, cap, Qt::RoundJoin);
}

void paintHand(QPainter& p, const QRectF& hand)
{
    QPainterPath box;
    box.addRoundedRect(hand.adjusted(-4, -4, 4, 4), 12, 12);
    p.fillPath(box, Qt::white);
    if (hand.height() > 0) {
        p.save();
        p.setClipPath(box, Qt::IntersectClip);
        const double k = 0.0054 * hand.height();
        bioKitPlace(
            p, BioKitLook::standard(), QPointF(hand.center().x() - 13.7 * k, hand.top() + 0.19 * hand.height()),
            [](QPainter& q, const BioKitLook& look) { paintBhForearmPalm(q, look); }, k, false, std::numbers::pi / 2);
        p.restore();
    }
    p.strokePath(box, roundPen(kBkInk, 2.2));
}

}  // namespace

SmBodyPainter::SmBodyPainter(std::set<QString> green, std::optional<QString> wrong, std::optional<QString> picked)
    : green(std::move(green))
    , wrong(std::move(wrong))
    , picked(std::move(picked))
{
}

void SmBodyPainter::paint(QPainter& p, QSizeF size) const
{
    const SmBodyLayout layout = SmBodyLayout::of(size);
    if (!(layout.body.height() > 0))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double s = layout.body.height() / 248;
    const QPointF feet(layout.body.center().x(), layout.body.top() + 242 * s);
    // The figure, the inset and the leader stay as they are while the dots change: kept per size.
    const QString key = QStringLiteral("sm-body-back/%1x%2").arg(size.width()).arg(size.height());
    bkCachedDrawn(p, BioKitLook::standard(), key, [&](QPainter& q, const BioKitLook& look) {
        bioKitPlace(
            q, look, feet,
            [](QPainter& f, const BioKitLook& l) {
                f.save();
                f.scale(0.55, 0.6);
                paintNkShadow(f, l);
                f.restore();
                paintBhFigure(f, l, kSkin);
            },
            s);
        paintHand(q, layout.hand);
        // The leader from the figure's hand (on the viewer's right) to the inset.
        const QPointF from = feet + QPointF(45, -108) * s;
        const QPointF to(layout.hand.left(), layout.hand.top() + 0.3 * layout.hand.height());
        QPainterPath leader;
        leader.moveTo(from);
        leader.lineTo(to);
        const QRgb faint = bkA(kBkInk, 0.5);
        q.strokePath(bkDashed(leader, {5, 6}), roundPen(faint, 1.4, Qt::FlatCap));
        q.setBrush(Qt::NoBrush);
        q.setPen(roundPen(faint, 1.6));
        q.drawEllipse(from, 8, 8);
    });

    for (const SmBodyDot& dot : smBodyDots()) {
        const QPointF at = layout.dot(dot);
        // A tap repaints a few dots' places: the dots wholly outside them are not drawn at all.
        if (!platform::ui::repaintMeets(p, QRectF(at - QPointF(kDotReach, kDotReach), QSizeF(2 * kDotReach, 2 * kDotReach))))
            continue;
        const QString id = QLatin1String(dot.id);
        const bool isGreen = green.count(id) > 0;
        const bool isRed = !isGreen && wrong == id;
        p.setBrush(QColor::fromRgba(isGreen ? kSmGreen : isRed ? kSmRed : 0xFFFFFFFF));
        p.setPen(roundPen(isGreen || isRed ? kBkInk : kSlate, 2));
        p.drawEllipse(at, 7.5, 7.5);
        if (picked == id) {
            p.setBrush(Qt::NoBrush);
            p.setPen(roundPen(kBkInk, 2.4));
            p.drawEllipse(at, 11.5, 11.5);
        }
        if (isGreen) {
            QPainterPath tick;
            tick.moveTo(at + QPointF(-3.5, 0));
            tick.lineTo(at + QPointF(-1, 2.8));
            tick.lineTo(at + QPointF(3.8, -2.8));
            p.strokePath(tick, roundPen(0xFFFFFFFF, 1.8));
        }
    }
    p.restore();
}

std::optional<std::vector<QRectF>> SmBodyPainter::changedAreas(const Painter& old, QSizeF size) const
{
    const auto& o = static_cast<const SmBodyPainter&>(old);
    const SmBodyLayout layout = SmBodyLayout::of(size);
    if (!(layout.body.height() > 0))
        return std::nullopt;
    const auto shows = [](const SmBodyPainter& p, const QString& id) {
        const bool isGreen = p.green.count(id) > 0;
        return std::tuple(isGreen, !isGreen && p.wrong == id, p.picked == id);
    };
    std::vector<QRectF> areas;
    for (const SmBodyDot& dot : smBodyDots()) {
        const QString id = QLatin1String(dot.id);
        if (shows(o, id) != shows(*this, id))
            areas.emplace_back(layout.dot(dot) - QPointF(kDotReach, kDotReach), QSizeF(2 * kDotReach, 2 * kDotReach));
    }
    return areas;
}

bool SmBodyPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const SmBodyPainter&>(old);
    return o.green != green || o.wrong != wrong || o.picked != picked;
}

}  // namespace zirvel::sm
