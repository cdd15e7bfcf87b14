#include "app/features/simulators/sims/selection/view/sl_dish_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/selection/view/sl_figure_images.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::selection {

using namespace zirvel::bio;

namespace {

constexpr QRgb kResistant = 0xFFD94B3D;
constexpr QRgb kSusceptible = 0xFF3D84C6;
constexpr QRgb kAgar = 0xFFF3E3C3;
constexpr QRgb kDrugTint = 0xFFFFE08A;
constexpr double kDishUnits = 80;   // kit units from the centre to the dish's edge, shadow included
constexpr double kPlaceUnits = 70;  // the agar's radius, over which positions spread
constexpr double kRodUnits = 52;    // the rod figure's length
constexpr double kRodTurns = std::numbers::pi;  // rods lie at any turn below a half turn

const SlFigureKind& rodKind(bool resistant)
{
    // The rod's outline and its rounded ends reach 27 × 10 units from its centre.
    static const SlFigureKind kinds[2] = {
        {QStringLiteral("sl-rod|0"), 29, BioKitLook::standard(),
         [](QPainter& p, const BioKitLook& look) { paintBcBacillus(p, look, kSusceptible); }, 0, kRodTurns, 48},
        {QStringLiteral("sl-rod|1"), 29, BioKitLook::standard(),
         [](QPainter& p, const BioKitLook& look) { paintBcBacillus(p, look, kResistant); }, 0, kRodTurns, 48},
    };
    return kinds[resistant ? 1 : 0];
}

// The dish under its agar, tinted on a drug day: still while the days go by.
void dishBack(QPainter& p, const BioKitLook& look, bool drug)
{
    paintBgPtBack(p, look);
    p.save();
    p.setClipPath(bgPtClip(), Qt::IntersectClip);
    paintBgPtAgar(p, look, {kAgar});
    if (drug)
        bkFill(p, look, bgPtClip(), bkA(kDrugTint, 0.35));
    p.restore();
}

}  // namespace

double slRodLength(QSizeF size)
{
    const double k = std::min(size.width(), size.height()) / 2 / kDishUnits;
    return std::clamp(73 * k * 0.11, 6.0, 16.0);
}

SlDishPainter::SlDishPainter(const SlDish& dish) : m_dish(dish) {}

void SlDishPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    const double k = std::min(w, h) / 2 / kDishUnits;
    const double rodScale = slRodLength(size) / k / kRodUnits;
    const bool drug = m_dish.drugOn(m_dish.day);
    const SlDish& dish = m_dish;
    const BioKitFigure figure = [&](QPainter& q, const BioKitLook& look) {
        bkCached(q, look, drug ? QStringLiteral("sl-dish|drug") : QStringLiteral("sl-dish"),
                 [drug](QPainter& r, const BioKitLook& l) { dishBack(r, l, drug); });
        // Rods keep inside the agar by where they are placed; the agar's round clip, which costs
        // on every image drawn under it, is needed only for one that would reach out.
        const double reach = kPlaceUnits - slRodLength(size) / k / 2;
        const bool inside = std::all_of(dish.bacteria.begin(), dish.bacteria.end(), [&](const SlBacterium& b) {
            return std::hypot(b.pos.x(), b.pos.y()) * kPlaceUnits <= reach;
        });
        q.save();
        if (!inside)
            q.setClipPath(bgPtClip(), Qt::IntersectClip);
        for (const bool resistant : {false, true}) {
            for (const SlBacterium& b : dish.bacteria) {
                if (b.resistant == resistant)
                    slPlaceFigure(q, rodKind(resistant), b.pos * kPlaceUnits, b.angle, rodScale);
            }
        }
        q.restore();
        bkCached(q, look, QStringLiteral("sl-dish|front"), paintBgPtFront);
    };
    bioKitPlace(p, BioKitLook::standard(), QPointF(w / 2, h / 2), figure, k);
}

}  // namespace zirvel::selection
