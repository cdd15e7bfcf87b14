#include "app/features/simulators/sims/nerve_reflex/view/nr_axon_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_marks.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::nerve_reflex {

using namespace zirvel::bio;

namespace {

constexpr QRgb kAxon = 0xFFF4C38A;
constexpr QRgb kLit = 0xFFFFD166;
constexpr QRgb kWire = 0xFFD94B3D;
constexpr QRgb kNeedle = 0xFFC9CED4;
constexpr QRgb kSheath = 0xFFFFF3D6;
constexpr QRgb kNucleus = 0x8CB88A40;

QPainterPath segment(QPointF a, QPointF b)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    return path;
}

}  // namespace

NrAxonGeom::NrAxonGeom(QSizeF size, const NrAxon& axon)
    : cy(size.height() / 2)
    , a(axon.thick ? std::min(0.34 * size.height(), 10.0) : std::min(0.16 * size.height(), 4.0))
    , H(10 + a)
    , k(0.45 * size.height() / 40)
    , x0(34 * k + 2)
    , e(std::min(0.65 * (10 + a) / 22, 0.95 * size.height() / 72))
    , x1(size.width() - 61.5 * e - 2)
    , pitch((x1 - x0) / 9)
{
}

NrAxonPainter::NrAxonPainter(NrAxon axon, Positions positions, bool arrived)
    : m_axon(axon)
    , m_positions(std::move(positions))
    , m_arrived(arrived)
{
}

NrAxonPainter::NrAxonPainter(NrAxon axon, std::initializer_list<double> positions, bool arrived)
    : NrAxonPainter(axon, Positions(positions), arrived)
{
}

NrAxonPainter NrAxonPainter::ofRace(const NrRace& race, int lane)
{
    Positions positions;
    for (int k = 0; k < race.impulses(); ++k)
        if (const std::optional<double> u = race.position(lane, k))
            positions.append(*u);
    return NrAxonPainter(race.axons[size_t(lane)], std::move(positions), race.arrived(lane));
}

int NrAxonPainter::headNode(double u)
{
    return std::clamp(int(std::floor(9 * u)), 0, 9);
}

QString NrAxonPainter::pictureKey(QSizeF size) const
{
    return QStringLiteral("nr-axon|%1|%2|%3%4%5")
        .arg(std::lround(size.width()))
        .arg(std::lround(size.height()))
        .arg(int(m_axon.thick))
        .arg(int(m_axon.myelin))
        .arg(int(m_arrived));
}

void NrAxonPainter::paintStill(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    const NrAxonGeom g(size, m_axon);
    const double k = g.k, x0 = g.x0, cy = g.cy;

    // The stimulating electrode: a red wire ending in a steel needle at the axon's start.
    QPainterPath wire;
    wire.moveTo(x0 - 32 * k, cy - 40 * k);
    wire.cubicTo(x0 - 30 * k, cy - 30 * k, x0 - 24 * k, cy - 26 * k, x0 - 16 * k, cy - 22 * k);
    bkInk(p, look, wire, 3.2, 1, bk_style::roundCap);
    bkStroke(p, look, wire, kWire, 1.7, bk_style::roundCap);
    const QPainterPath needle = segment({x0 - 16 * k, cy - 22 * k}, {x0 + 1, cy - 3});
    bkInk(p, look, needle, 2.9, 1, bk_style::roundCap);
    bkStroke(p, look, needle, kNeedle, 1.4, bk_style::roundCap);

    const QPainterPath axon = segment({x0, cy}, {g.x1 + 2, cy});
    bkInk(p, look, axon, g.a + 2.4, 1, bk_style::butt);
    bkStroke(p, look, axon, kAxon, g.a, bk_style::butt);

    if (m_axon.myelin) {
        const double gap = 0.0875 * g.pitch;
        const double H = g.H;
        for (int i = 0; i < 9; ++i) {
            const double from = g.node(i) + gap;
            const double length = g.node(i + 1) - gap - from;
            const QRectF box(from, cy - H / 2, length, H);
            QPainterPath sheath;
            sheath.addRoundedRect(box, H / 2, H / 2);
            bkFill(p, look, sheath, bkA(kSheath, look.alpha()));
            bkGradFill(p, look, sheath, nrGloss(), box, 0.5);
            bkStroke(p, look, segment({from + 0.14 * length, cy - 0.27 * H}, {from + 0.83 * length, cy - 0.27 * H}),
                     0xCCFFFFFF, std::max(0.11 * H, 0.8), bk_style::roundCap);
            QPainterPath nucleus;
            nucleus.addEllipse(QPointF(from + 0.56 * length, cy + 0.23 * H), 0.1 * length, 0.135 * H);
            bkFill(p, look, nucleus, kNucleus);
            bkInk(p, look, sheath, 1.6);
        }
    } else {
        bkStroke(p, look, segment({x0, cy - 0.23 * g.a}, {g.x1, cy - 0.23 * g.a}), 0x73FFFFFF,
                 std::max(0.27 * g.a, 0.8), bk_style::butt);
    }

    const QRgb end = m_arrived ? kLit : kAxon;
    bioKitPlace(p, look, {g.x1, cy}, [end](QPainter& q, const BioKitLook& l) { paintBcAxonEnd(q, l, end); }, g.e);
}

void NrAxonPainter::paint(QPainter& p, QSizeF size) const
{
    if (size.width() <= 0 || size.height() <= 0)
        return;
    bkCached(p, BioKitLook::standard(), pictureKey(size),
             [this, size](QPainter& q, const BioKitLook&) { paintStill(q, size); });

    const NrAxonGeom g(size, m_axon);
    for (double u : m_positions) {
        if (!(u > 0))
            continue;
        if (m_axon.myelin) {
            // Saltatory: the impulse stands on a node with a fading trail on the three behind it.
            static constexpr double kTrail[] = {1.0, 0.7, 0.45, 0.25};
            const int n = headNode(u);
            for (int j = 3; j >= 0; --j)
                if (n - j >= 0)
                    nrKeptPulse(p, {g.node(n - j), g.cy}, 0.3 * g.H, kTrail[j]);
        } else {
            // Continuous: a wave with two fainter ones behind its head.
            static constexpr double kWave[] = {1.0, 0.6, 0.3};
            const double rho = (g.a + 4) / 2;
            const double x = g.head(u);
            for (int j = 2; j >= 0; --j) {
                const double at = x - 1.7 * j * rho;
                if (at >= g.x0)
                    nrKeptPulse(p, {at, g.cy}, rho, kWave[j]);
            }
        }
    }
}

}  // namespace zirvel::nerve_reflex
