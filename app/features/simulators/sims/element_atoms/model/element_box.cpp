#include "app/features/simulators/sims/element_atoms/model/element_box.h"

#include "app/features/simulators/sims/common/model/mol_struct.h"
#include "platform/app/random.h"

#include <algorithm>
#include <cmath>

namespace zirvel::ea {

bool inkLettersOn(const QColor& colour)
{
    return molLuminance(colour) > 0.5;
}

ElementBox::ElementBox()
{
    platform::app::SeededRandom random(2);
    for (QPointF& p : m_pos) {
        const double u = random.nextDouble();
        const double v = random.nextDouble();
        p = {0.1 + 0.8 * u, 0.12 + 0.76 * v};
    }
    for (QPointF& v : m_vel) {
        const double a = random.nextDouble();
        const double b = random.nextDouble();
        v = {(a - 0.5) * 0.006, (b - 0.5) * 0.006};
    }
}

void ElementBox::step()
{
    for (int i = 0; i < kAtoms; ++i) {
        QPointF p = m_pos[size_t(i)] + m_vel[size_t(i)];
        QPointF& v = m_vel[size_t(i)];
        if (p.x() < 0.06 || p.x() > 0.94) {
            v.setX(-v.x());
            p.setX(std::clamp(p.x(), 0.06, 0.94));
        }
        if (p.y() < 0.1 || p.y() > 0.9) {
            v.setY(-v.y());
            p.setY(std::clamp(p.y(), 0.1, 0.9));
        }
        m_pos[size_t(i)] = p;
    }
    // A molecule collides as a disc about the middle of its two atoms, wide enough to hold both:
    // the partner sits 1.3 r from the leader across its motion (as `atomCentres` draws it), so the
    // middle is half that from the leader, and it keeps within the leaders' walls widened by that
    // half. After a collision the leader goes back half the bond from the middle along its new
    // motion.
    constexpr double kHalfBond = 1.3 * kAtomRadius / 2;  // in stage heights
    const auto halfBond = [](QPointF v) {
        const double length = std::hypot(v.x(), v.y());
        const QPointF along = length > 0 ? QPointF(-v.y(), v.x()) / length : QPointF(1, 0);
        return QPointF(along.x() * kHalfBond / kStageAspect, along.y() * kHalfBond);
    };
    static const DiscSpace kMolecules{
        kStageAspect, kHalfBond + kAtomRadius,
        QRectF(QPointF(0.06 - kHalfBond / kStageAspect, 0.1 - kHalfBond),
               QPointF(0.94 + kHalfBond / kStageAspect, 0.9 + kHalfBond))};
    std::array<QPointF, kAtoms / 2> middle;
    for (size_t k = 0; k < middle.size(); ++k)
        middle[k] = m_pos[2 * k] + halfBond(m_vel[2 * k]);
    m_spacing.apply(middle.size(), kMolecules, true, [&](size_t k) {
        QPointF& v = m_vel[2 * k];
        return DiscRefs{middle[k].rx(), middle[k].ry(), v.rx(), v.ry()};
    });
    for (size_t k = 0; k < middle.size(); ++k) {
        if (m_spacing.moved(k))
            m_pos[2 * k] = middle[k] - halfBond(m_vel[2 * k]);
    }
    ++m_steps;
}

std::vector<QPointF> atomCentres(const ElementBox& box, Arrangement arrangement, QSizeF size,
                                 double r)
{
    const auto& pos = box.positions();
    const auto& vel = box.velocities();
    std::vector<QPointF> out;
    out.reserve(pos.size());
    const auto pixels = [&](QPointF f) {
        return QPointF(f.x() * size.width(), f.y() * size.height());
    };
    if (arrangement == Arrangement::diatomicGas) {
        // Both atoms of a molecule keep within the span the leading atoms drift in, and a radius
        // and the rim's width (4.25 px) clear of the box's edge, so no atom lies across the rim.
        const double rim = r + 4.25;
        const QPointF lo(std::max(0.06 * size.width(), rim), std::max(0.1 * size.height(), rim));
        const QPointF hi(std::min(0.94 * size.width(), size.width() - rim),
                         std::min(0.9 * size.height(), size.height() - rim));
        const auto inside = [](double a, double b, double low, double high) {
            if (std::min(a, b) < low)
                return low - std::min(a, b);
            if (std::max(a, b) > high)
                return high - std::max(a, b);
            return 0.0;
        };
        for (size_t i = 0; i + 1 < pos.size(); i += 2) {
            QPointF lead = pixels(pos[i]);
            const QPointF v = vel[i];
            const double length = std::hypot(v.x(), v.y());
            const QPointF along = length > 0 ? QPointF(-v.y(), v.x()) / length : QPointF(1, 0);
            QPointF partner = lead + along * (1.3 * r);
            const QPointF shift(inside(lead.x(), partner.x(), lo.x(), hi.x()),
                                inside(lead.y(), partner.y(), lo.y(), hi.y()));
            lead += shift;
            partner += shift;
            out.push_back(lead);
            out.push_back(partner);
        }
        return out;
    }
    constexpr int kColumns = 7;
    const double rowStep = std::sqrt(3.0) * r;
    const double left = size.width() / 2 - (kColumns - 0.5) * r;
    const double bottom = size.height() - 1.4 * r;
    for (size_t i = 0; i < pos.size(); ++i) {
        const int row = int(i) / kColumns;
        const int column = int(i) % kColumns;
        const QPointF site(left + 2 * r * column + (row % 2 ? r : 0), bottom - rowStep * row);
        // The drifting positions (0.06..0.94 by 0.1..0.9) give each atom its small tremble.
        const QPointF shake((pos[i].x() - 0.5) / 0.44, (pos[i].y() - 0.5) / 0.4);
        out.push_back(site + shake * (0.1 * r));
    }
    return out;
}

void ElementBox::tick(platform::time::Micros elapsed)
{
    for (int n = m_stepper.advance(m_delta.next(elapsed)); n > 0; --n)
        step();
}

}  // namespace zirvel::ea
