#include "app/features/simulators/sims/virtual_lab/model/lab_ui.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "app/features/simulators/sims/common/model/lab_text.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "platform/time/curves.h"

#include <algorithm>
#include <cmath>

namespace zirvel::vl {

namespace {

constexpr quint32 kHeatColor = 0xFFD94B3D;
constexpr quint32 kColdColor = 0xFF3D84C6;
constexpr quint32 kPhenolBase = 0xFFE0559B;

QString upperFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

const rl::RlSub* tableSub(const QString& formula)
{
    for (const rl::RlSub& s : rl::substanceTable())
        if (s.formula == formula)
            return &s;
    return nullptr;
}

}  // namespace

std::optional<rl::RlSub> labMetalOf(const rl::RlOutcome& outcome)
{
    for (const rl::RlTerm& term : outcome.reactants()) {
        const rl::RlSub* s = tableSub(term.formula);
        if (s && s->kind == u"metal")
            return *s;
    }
    return std::nullopt;
}

std::vector<LabSign> labBeakerSigns(const std::optional<VlIndicator>& indicator,
                                    const LabBeaker& beaker, const QSet<QString>& formed,
                                    const std::vector<rl::RlOutcome>& latest, bool ongoing)
{
    std::vector<LabSign> signs;
    for (const rl::RlOutcome& o : latest) {
        if (!o.gas)
            continue;
        const QString source =
            ongoing ? QStringLiteral("{0} хий ялгарч байна") : QStringLiteral("{0} хий ялгарлаа");
        signs.push_back({LabSignKind::gas, labTextArgs(source, {rl::rlSub(*o.gas)}),
                         chemColor(*o.gas, 0xFFFFFFFF)});
        break;
    }
    for (const rl::RlOutcome& o : latest) {
        if (!o.flame)
            continue;
        const std::optional<rl::RlSub> metal = labMetalOf(o);
        const std::optional<QString> name =
            metal ? chemFlameColorName(metal->formula) : std::nullopt;
        if (!name)
            continue;
        signs.push_back({LabSignKind::flame,
                         labTextArgs(QStringLiteral("Дөл {0}"), {labText(*name).toUpper()}),
                         *o.flame});
        break;
    }
    int heat = 0;
    for (const rl::RlOutcome& o : latest)
        if (std::abs(o.heat) > std::abs(heat))
            heat = o.heat;
    if (heat > 0)
        signs.push_back({LabSignKind::heat, {}, kHeatColor});
    else if (heat < 0)
        signs.push_back({LabSignKind::cold, {}, kColdColor});

    for (const auto& [sub, mol] : beaker.solids()) {
        if (sub.kind == u"metal" || !formed.contains(sub.formula))
            continue;
        const std::optional<QString> colour = chemColorName(sub.formula);
        const QString text =
            colour ? upperFirst(labTextArgs(QStringLiteral("{0} тунадас буув"), {labText(*colour)}))
                   : labText(QStringLiteral("Тунадас буув"));
        signs.push_back({LabSignKind::precip, text, chemColor(sub.formula, 0xFFF4F4F0)});
        break;
    }
    if (beaker.phClass() == 1) {
        const bool formedBase =
            std::any_of(beaker.portions.begin(), beaker.portions.end(), [&](const LabPortion& p) {
                return formed.contains(p.sub.formula) && p.sub.kind == u"base"
                       && beaker.dissolvedMol(p) > 1e-9;
            });
        if (formedBase)
            signs.push_back({LabSignKind::alkali,
                             labText(ongoing ? QStringLiteral("Шүлт үүсэж байна")
                                             : QStringLiteral("Шүлт үүссэн")),
                             indicator ? indicatorColor(*indicator, 1) : kPhenolBase});
    }
    for (LabSign& s : signs) {
        if (s.kind == LabSignKind::heat)
            s.text = labText(QStringLiteral("Дулаан ялгарлаа"));
        else if (s.kind == LabSignKind::cold)
            s.text = labText(QStringLiteral("Дулаан шингээлээ"));
    }
    return signs;
}

QColor LabLiquidColor::at(double t) const
{
    const double k = std::clamp((t - start - delay) / 0.6, 0.0, 1.0);
    const double e = platform::time::curves::easeInOut(k);
    auto mix = [e](double a, double b) { return a + (b - a) * e; };
    return QColor::fromRgbF(
        float(mix(from.redF(), to.redF())), float(mix(from.greenF(), to.greenF())),
        float(mix(from.blueF(), to.blueF())), float(mix(from.alphaF(), to.alphaF())));
}

void LabLiquidColor::retarget(const QColor& color, double t, double delayS)
{
    if (color == to)
        return;
    QColor now = at(t);
    if (now.alpha() == 0) {
        now = color;
        now.setAlpha(0);
    }
    from = now;
    to = color;
    start = t;
    delay = delayS;
}

double LabColorBlob::progress(double now) const
{
    return life <= 0 ? 1.0 : std::clamp((now - start) / life, 0.0, 1.0);
}

double labHash(double n)
{
    return fractSinHash(n);
}

}  // namespace zirvel::vl
