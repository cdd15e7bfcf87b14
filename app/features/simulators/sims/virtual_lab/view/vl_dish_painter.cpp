#include "app/features/simulators/sims/virtual_lab/view/vl_dish_painter.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "app/features/simulators/sims/common/model/lab_look.h"
#include "app/features/simulators/sims/common/view/lab_fx.h"
#include "app/features/simulators/sims/common/view/lab_soft_dot.h"
#include "app/features/simulators/sims/common/view/lab_stage.h"
#include "app/features/simulators/sims/common/view/lab_tools.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/virtual_lab/model/lab_ui.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_beaker_layout.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::vl {

namespace {

constexpr quint32 kBurnerStage = 0xFF2B2A33;
constexpr double kPi = std::numbers::pi;

QColor withAlpha(quint32 argb, double alpha)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(alpha);
    return c;
}

// Qt's arcs run counter-clockwise in degrees; the drawing's angles run clockwise on screen from
// the positive x axis, in radians.
void strokeArc(QPainter& p, const QRectF& oval, double start, double sweep, const QPen& pen)
{
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.arcMoveTo(oval, -start * 180 / kPi);
    path.arcTo(oval, -start * 180 / kPi, -sweep * 180 / kPi);
    p.drawPath(path);
}

}  // namespace

void VlDishPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const double W = size.width();
    const double H = size.height();
    if (W <= 0 || H <= 0)
        return;
    const double k = W / 348;
    const double ks = std::clamp(k, 0.55, 1.6);
    const LabLook& look = kLabLookDark;

    QPainterPath stage;
    stage.addRoundedRect(QRectF(0, 0, W, H), 16, 16);
    p.fillPath(stage, QColor::fromRgba(kBurnerStage));
    p.save();
    p.setClipPath(stage);

    const QPointF C(W / 2, 0.7 * H);
    const QRectF E(C.x() - 0.36 * W, C.y() - 0.065 * H, 0.72 * W, 0.13 * H);
    const double rimH = 0.0726 * E.width();
    const QRectF Er(E.left(), C.y() - rimH / 2, E.width(), rimH);
    const QRectF plate(QPointF(C.x() - 0.2 * W, 0.92 * H - 5.5 * k),
                       QPointF(C.x() + 0.2 * W, 0.92 * H + 5.5 * k));

    paintSoftDot(&p, {C.x(), plate.bottom() + 1.5 * k}, Qt::black, 0.22 * W, 6 * k, 0.35);

    const QRectF post(QPointF(C.x() - 4 * k, E.bottom()), QPointF(C.x() + 4 * k, plate.top() + k));
    p.setPen(look.ink(2 * ks));
    p.setBrush(vlSteelFor(post));
    p.drawRoundedRect(post, 2 * k, 2 * k);

    p.setPen(look.ink(2.2 * ks));
    p.setBrush(QColor::fromRgba(0xFF59626A));
    p.drawRoundedRect(plate, 3.5 * k, 3.5 * k);
    p.setPen(QPen(withAlpha(0xFFFFFFFF, 0.25), 1.6 * ks, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(plate.left() + 6 * k, plate.top() + 3 * k),
               QPointF(plate.right() - 6 * k, plate.top() + 3 * k));

    const QRectF ring = E.adjusted(-2 * k, -2 * k, 2 * k, 2 * k);
    const double phi = std::asin(std::clamp(28 * k / (ring.width() / 2), 0.0, 1.0));
    strokeArc(p, ring, kPi / 2 - phi, 2 * phi, look.ink(5.2 * ks));
    QPen steel(QColor::fromRgba(0xFFAEB6BE), 2.4 * ks);
    steel.setCapStyle(Qt::RoundCap);
    strokeArc(p, ring, kPi / 2 - phi, 2 * phi, steel);

    QPainterPath bowl;
    bowl.arcMoveTo(E, 0);
    bowl.arcTo(E, 0, -180);
    bowl.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(0xFFEAF5FA, 0.22));
    p.drawPath(bowl);
    p.setBrush(withAlpha(0xFFEAF5FA, 0.14));
    p.drawEllipse(Er);
    strokeArc(p, Er, kPi, kPi, look.ink(1.4 * ks, 0.45));

    const double J = std::min(0.24 * W, 0.13 * H);
    const double flameW = 0.12 * W;
    const double flameH = 0.48 * H;
    QPointF K(C.x(), C.y() - 2);
    if (!m_sub) {
        if (m_lit)
            paintFlame(&p, K, m_flame, flameW, flameH, m_phase);
    } else if (m_sub->kind == u"metal") {
        const QPointF M(C.x(), C.y() - 0.22 * J);
        K = M - QPointF(0, 0.25 * J);
        if (m_lit) {
            paintLabGlow(&p, M, m_flame.color, 0.9 * J,
                         0.35 + 0.1 * std::sin(2 * kPi * 4 * m_phase));
            paintFlame(&p, K, m_flame, flameW, flameH, m_phase);
        }
        paintMetalPiece(&p, M, J, QColor::fromRgba(rl::rlColor(m_sub->formula)),
                        {.outline = 1.8, .seed = labFormulaSeed(m_sub->formula) % 256});
        if (m_lit)
            paintLabGlow(&p, M - QPointF(0, 0.08 * J), m_flame.color, 0.4 * J, 0.45);
    } else {
        paintLabHeap(&p, look, {C.x(), C.y() + 0.005 * H},
                     QColor::fromRgba(chemColor(m_sub->formula, 0xFFE0E0E0)), 0.28 * W,
                     labFormulaSeed(m_sub->formula) % 256);
        K = QPointF(C.x(), C.y() - 0.035 * H);
        if (m_lit)
            paintFlame(&p, K, m_flame, flameW, flameH, m_phase);
    }

    strokeArc(p, E, 0, kPi, look.ink(2.4 * ks));
    strokeArc(p, Er, 0, kPi, look.ink(2.2 * ks));
    strokeArc(p, E.adjusted(6 * k, 6 * k, -6 * k, -6 * k), 0.56 * kPi, 0.3 * kPi,
              QPen(withAlpha(0xFFFFFFFF, 0.7), 3 * ks, Qt::SolidLine, Qt::RoundCap));

    if (m_lit) {
        const QColor spark = platform::ui::lerpColor(m_flame.color, Qt::white, 0.6);
        p.setPen(Qt::NoPen);
        p.setBrush(spark);
        for (int i = 0; i < 6; ++i) {
            const double q = std::fmod(labHash(i + 31) + 1.5 * m_phase, 1.0);
            const QPointF at(K.x() + (labHash(i + 2) - 0.5) * 0.5 * W * (q + 0.4),
                             K.y() - 0.2 * H - 0.4 * H * q);
            const double r = 1.2 + 0.8 * (1 - q);
            p.drawEllipse(at, r, r);
        }
    }

    p.restore();
    p.setPen(QPen(QColor::fromRgba(0xFF2A1F1D), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stage);
}

}  // namespace zirvel::vl
