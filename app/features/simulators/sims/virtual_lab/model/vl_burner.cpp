// The burner bench's values, read from the virtual lab's state.
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/lab_text.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/virtual_lab/model/virtual_lab_state.h"

namespace zirvel::vl {

namespace {
constexpr quint32 kBareFlame = 0xFFFF9E2C;
constexpr quint32 kHeatInk = 0xFFD94B3D;
constexpr quint32 kProductFallback = 0xFFF4F4F0;

QString upperFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}
}  // namespace

void VirtualLabState::toggleFlame()
{
    flameLit = !flameLit;
    if (flameLit && dish)
        infoTab = 1;
}

std::optional<rl::RlOutcome> VirtualLabState::burn() const
{
    if (!dish)
        return std::nullopt;
    if (m_burntFormula != dish->formula) {
        const std::optional<rl::RlSub> oxygen = rl::rlSubById(QStringLiteral("O2"));
        m_burning = oxygen ? std::optional(rl::rlReact(*dish, *oxygen)) : std::nullopt;
        m_burntFormula = dish->formula;
        ++m_burnsWorkedOut;
    }
    return m_burning;
}

std::optional<rl::RlOutcome> VirtualLabState::shownOutcome() const
{
    if (!dish)
        return std::nullopt;
    if (flameLit) {
        std::optional<rl::RlOutcome> burning = burn();
        if (burning && burning->reacts)
            return burning;
    }
    return rl::rlDecompose(*dish);
}

std::optional<rl::RlSub> VirtualLabState::dishMetal() const
{
    if (!dish)
        return std::nullopt;
    if (dish->kind == u"metal")
        return dish;
    if (!dish->cation)
        return std::nullopt;
    for (const rl::RlSub& s : rl::substanceTable())
        if (s.kind == u"metal" && s.cation == dish->cation)
            return s;
    return std::nullopt;
}

QColor VirtualLabState::dishFlameColor() const
{
    if (!dish)
        return QColor::fromRgba(kBareFlame);
    if (const std::optional<rl::RlOutcome> burning = burn(); burning && burning->flame)
        return QColor::fromRgba(*burning->flame);
    return QColor::fromRgba(chemFlameColor(dish->formula).value_or(kBareFlame));
}

std::vector<LabSign> VirtualLabState::burnerSigns() const
{
    std::vector<LabSign> signs;
    if (!flameLit || !dish)
        return signs;
    if (const std::optional<QString> name = chemFlameColorName(dish->formula))
        signs.push_back({LabSignKind::flame,
                         labTextArgs(QStringLiteral("Дөл {0}"), {labText(*name).toUpper()}),
                         dishFlameColor().rgba()});
    const std::optional<rl::RlOutcome> burning = burn();
    if (!burning || !burning->reacts)
        return signs;
    if (burning->heat > 1)
        signs.push_back(
            {LabSignKind::heat, labText(QStringLiteral("Их дулаан ялгарна")), kHeatInk});
    else if (burning->heat > 0)
        signs.push_back({LabSignKind::heat, labText(QStringLiteral("Дулаан ялгарна")), kHeatInk});
    if (!burning->products().empty()) {
        const QString formula = burning->products().front().formula;
        if (const std::optional<QString> colour = chemColorName(formula))
            signs.push_back({LabSignKind::product,
                             upperFirst(labTextArgs(QStringLiteral("{0} {1} үүснэ"),
                                                    {labText(*colour), rl::rlSub(formula)})),
                             chemColor(formula, kProductFallback)});
    }
    return signs;
}

std::vector<rl::RlSub> VirtualLabState::flameStrip() const
{
    if (!dish || !chemFlameColor(dish->formula))
        return {};
    static const QStringList kFamilies{"Li", "Na", "K",  "Rb", "Cs", "Fr",
                                       "Be", "Mg", "Ca", "Sr", "Ba", "Ra"};
    const std::optional<rl::RlSub> metal = dishMetal();
    const bool family = metal && metal->family().has_value();
    std::vector<rl::RlSub> out;
    for (const rl::RlSub& s : rl::substanceTable()) {
        if (s.kind != u"metal" || !chemFlameColor(s.formula))
            continue;
        if (s.radioactive() && !(metal && metal->formula == s.formula))
            continue;
        if (family && !kFamilies.contains(s.cation.value_or(QString())))
            continue;
        out.push_back(s);
    }
    if (out.size() < 2)
        out.clear();
    return out;
}

}  // namespace zirvel::vl
