#include "app/features/simulators/sims/displacement_lab/model/displacement_lab_model.h"

#include "app/features/simulators/sims/group_lab/model/group_lab_model.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_stage.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"

#include <algorithm>

namespace zirvel::disp {

const QStringList& dlLadder(bool metal)
{
    static const QStringList metals{"K", "Na", "Ca", "Mg", "Al", "Zn", "Fe", "Pb", kHydrogenDivider,
                                    "Cu", "Ag", "Au"};
    static const QStringList halogens{"F2", "Cl2", "Br2", "I2"};
    return metal ? metals : halogens;
}

const QStringList& dlTargets(bool metal)
{
    static const QStringList metals{"HCl",   "H2SO4", "H2O",      "CuSO4", "AgNO3",
                                    "FeSO4", "ZnSO4", "Pb(NO3)2", "MgCl2"};
    static const QStringList halogens{"NaF", "NaCl", "KBr", "KI"};
    return metal ? metals : halogens;
}

bool dlIsHalogen(const QString& formula)
{
    return dlLadder(false).contains(formula);
}

rl::RlSub dlSub(const QString& formula)
{
    if (auto s = gl::glSubOf(formula)) return *s;
    // Not reached for the lab's lists; a plain record keeps a bad id from crashing.
    return rl::RlSub{formula, formula, {}, QStringLiteral("other"), std::nullopt, std::nullopt,
                     QStringLiteral("хатуу")};
}

rl::RlOutcome dlOutcome(const QString& element, const QString& target)
{
    return rl::rlReact(dlSub(element), dlSub(target));
}

std::pair<quint32, quint32> displacementTint(const QString& element, const QString& target,
                                             const rl::RlOutcome& outcome)
{
    const rl::RlSub a = dlSub(element), b = dlSub(target);
    if (!dlIsHalogen(element)) {
        const rl::RlOutcome none = rl::rlNo(a, b, QString());
        return {rl::rlLiquidBase(none, a, b), rl::rlLiquidBase(outcome, a, b)};
    }
    quint32 start = kClearLiquid;
    if (const auto* water = gl::glHalogenWater(element)) {
        start = platform::ui::lerpColor(QColor::fromRgba(kClearLiquid), water->look.color(), 0.55).rgba();
    }
    if (outcome.reacts) {
        for (const auto& term : outcome.products()) {
            if (const auto* freed = gl::glHalogenWater(term.formula)) return {start, freed->look.argb};
        }
    }
    return {start, start};
}

DisplacementLab::DisplacementLab()
{
    const auto [from, to] = displacementTint(m_element, m_target, outcome());
    Q_UNUSED(from);
    m_tintFrom = m_tintTo = to;
}

bool DisplacementLab::select(const Choice& choice)
{
    const QString element = choice.element.value_or(m_element);
    const bool metal = choice.metal.value_or(m_metal);
    const QString target = choice.target.value_or(m_target);
    if (element == m_element && metal == m_metal && target == m_target) return false;
    m_element = element;
    m_metal = metal;
    m_target = target;
    const auto [from, to] = displacementTint(m_element, m_target, outcome());
    m_tintFrom = from;
    m_tintTo = to;
    return true;
}

bool DisplacementLab::setMode(bool metal)
{
    if (metal == m_metal) return false;
    return metal ? select({QStringLiteral("Zn"), true, QStringLiteral("CuSO4")})
                 : select({QStringLiteral("Cl2"), false, QStringLiteral("KBr")});
}

quint32 DisplacementLab::tintAt(double t) const
{
    const double f = platform::time::curves::easeInOut(std::clamp(t, 0.0, 1.0));
    return platform::ui::lerpColor(QColor::fromRgba(m_tintFrom), QColor::fromRgba(m_tintTo), f).rgba();
}

}  // namespace zirvel::disp
