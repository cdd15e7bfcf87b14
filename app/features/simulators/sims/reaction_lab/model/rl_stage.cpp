#include "app/features/simulators/sims/reaction_lab/model/rl_stage.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

#include <algorithm>

namespace zirvel::rl {

namespace {
const QString kColourless = QStringLiteral("өнгөгүй");  // l10n: source only

bool coloured(const QString& formula)
{
    const std::optional<QString> name = chemColorName(formula);
    return name && !name->startsWith(kColourless);
}
}  // namespace

bool rlGasColoured(const QString& formula)
{
    return coloured(formula);
}

std::optional<quint32> rlSolidProductColor(const RlOutcome& outcome)
{
    for (const RlTerm& t : outcome.products()) {
        if (t.tag == kGasTag || t.formula == u"H2O")
            continue;
        std::optional<ChemAppearance> look = chemOf(t.formula);
        if (!look)
            look = chemOf(chemAscii(t.formula));
        if (look && look->look != ChemLook::gas)
            return chemColor(t.formula, kWhitePrecipitate);
    }
    return std::nullopt;
}

quint32 rlLiquidBase(const RlOutcome& outcome, const std::optional<RlSub>& a,
                     const std::optional<RlSub>& b)
{
    if (outcome.reacts)
        return outcome.liquid;
    std::vector<QColor> colours;
    for (const std::optional<RlSub>& s : {a, b})
        // l10n: source only
        if (s && s->formula != u"H2O" && (s->phase == u"уусмал" || s->phase == u"шингэн")
            && coloured(s->formula))
            colours.push_back(QColor::fromRgba(rlColor(s->formula)));
    if (colours.empty())
        return kWaterColor;
    if (colours.size() == 1)
        return colours.front().rgba();
    const QColor& x = colours[0];
    const QColor& y = colours[1];
    auto mid = [](float p, float q) { return (p + q) / 2; };
    return QColor::fromRgbF(mid(x.redF(), y.redF()), mid(x.greenF(), y.greenF()),
                            mid(x.blueF(), y.blueF()), mid(x.alphaF(), y.alphaF()))
        .rgba();
}

double rlStageThermometer(const RlOutcome& outcome)
{
    return std::clamp(0.4 + 0.25 * outcome.heat, 0.08, 0.92);
}

bool rlStageSpoon(const std::vector<RlSub>& subs, bool heating)
{
    return !heating && subs.size() == 2
           && std::any_of(subs.begin(), subs.end(),
                          [](const RlSub& s) { return s.phase == u"хатуу"; });  // l10n: source only
}

std::optional<quint32> rlStageGasTint(const RlOutcome& outcome, const std::vector<RlSub>& subs)
{
    std::optional<quint32> tint;
    const auto gas = std::find_if(subs.begin(), subs.end(),
                                  [](const RlSub& s) { return s.phase == u"хий"; });  // l10n: source only
    if (gas != subs.end() && rlGasColoured(gas->formula))
        tint = rlColor(gas->formula);
    if (outcome.reacts && outcome.gas && rlGasColoured(*outcome.gas))
        tint = chemColor(*outcome.gas);
    return tint;
}

bool rlReactsWithWater(const RlOutcome& outcome)
{
    if (!outcome.reacts)
        return false;
    const std::vector<RlTerm>& r = outcome.reactants();
    return std::any_of(r.begin(), r.end(), [](const RlTerm& t) { return t.formula == u"H2O"; });
}

bool rlStageMolten(const RlOutcome& outcome, const RlSub& metal)
{
    return rlReactsWithWater(outcome) && (metal.formula == u"Na" || metal.formula == u"K");
}

int rlBubbleVigor(const RlOutcome& outcome)
{
    return outcome.stalls ? 0 : std::max(outcome.vigor, 1);
}

int rlStageSplashCount(const RlOutcome& outcome)
{
    return rlReactsWithWater(outcome) && outcome.vigor > 2 ? 2 * outcome.vigor + 4 : 0;
}

}  // namespace zirvel::rl
