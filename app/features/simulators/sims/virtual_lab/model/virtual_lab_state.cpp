#include "app/features/simulators/sims/virtual_lab/model/virtual_lab_state.h"

#include "app/features/simulators/sims/common/model/lab_text.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_reagent.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zirvel::vl {

namespace {
constexpr quint32 kPlainWater = 0xFFBFE3F5;

QSet<QString> toSet(const QStringList& list)
{
    return {list.begin(), list.end()};
}
}  // namespace

void VirtualLabState::forgetGone()
{
    formed.removeIf([this](const QString& f) { return beaker.portionOf(f) == nullptr; });
}

void VirtualLabState::add(const rl::RlSub& sub, double now)
{
    if (burnerBench) {
        dish = sub;
        flameLit = false;
        return;
    }
    lastAdded = sub.formula;
    // Whatever the learner puts in is never marked as formed.
    if (!beaker.portionOf(sub.formula))
        formed.removeAll(sub.formula);
    const QColor before = liquidColor();
    const bool precipBefore = beaker.precipColor().has_value();
    // Water comes by the millilitres set for it, the rest by the moles set.
    const double mol = sub.kind == u"water" ? molInMl(sub, waterMl) : amount;
    const std::vector<rl::RlOutcome> outcomes = beaker.add(sub, mol);
    forgetGone();
    if (outcomes.empty()) {
        latest.clear();
        usedUp.clear();
        return;
    }
    show(outcomes, before, precipBefore, now);
}

void VirtualLabState::setTemp(double t, double now)
{
    const QColor before = liquidColor();
    const bool precipBefore = beaker.precipColor().has_value();
    const std::vector<rl::RlOutcome> outcomes = beaker.setTemp(t);
    if (outcomes.empty())
        return;
    show(outcomes, before, precipBefore, now);
    forgetGone();
}

void VirtualLabState::show(const std::vector<rl::RlOutcome>& outcomes, const QColor& before,
                           bool precipBefore, double now)
{
    latest = outcomes;
    QStringList gone;
    for (const rl::RlOutcome& o : outcomes) {
        for (const rl::RlTerm& t : o.products())
            if (t.tag != rl::kGasTag && !formed.contains(t.formula))
                formed.push_back(t.formula);
        for (const rl::RlTerm& t : o.reactants())
            if (t.formula != u"H2O" && !beaker.portionOf(t.formula) && !gone.contains(t.formula))
                gone.push_back(t.formula);
    }
    usedUp = gone;

    const rl::RlOutcome* chosen = &outcomes.front();
    for (const rl::RlOutcome& o : outcomes)
        if (o.gas && labMetalOf(o)) {
            chosen = &o;
            break;
        }
    const std::optional<rl::RlSub> metal = chosen->gas ? labMetalOf(*chosen) : std::nullopt;
    const int serial = ++eventCounter;
    const bool floats = metal && metalFloats(metal->formula);
    const bool molten = floats && (metal->formula == u"Na" || metal->formula == u"K");
    const double x = floats ? 0.42 + 0.16 * labHash(serial) : 0.36 + 0.28 * labHash(serial + 3);
    event = VlEvent{*chosen, metal, now, serial, floats, molten, x, precipBefore};

    const QColor after = liquidColor();
    if (after == before || before.alpha() == 0)
        return;
    dropFinishedBlobs(now);
    blobs.push_back({x, metal && !floats ? 1.0 : 0.0, after, now + 0.25, 2.4});
    liquid.retarget(after, now, 1.2);
}

void VirtualLabState::pickIndicator(const std::optional<VlIndicator>& picked, double now)
{
    const QColor before = liquidColor();
    indicator = picked;
    if (!picked || beaker.volumeMl() <= 0)
        return;
    dropStart = now;
    dropColor = QColor::fromRgba(picked->neutral);
    const QColor after = liquidColor();
    if (after == before)
        return;
    dropFinishedBlobs(now);
    blobs.push_back({0.5, 0, after, now + 0.35, 2.0});
    liquid.retarget(after, now, 1.0);
}

void VirtualLabState::empty()
{
    beaker.clear();
    latest.clear();
    usedUp.clear();
    formed.clear();
    event.reset();
    blobs.clear();
    dropStart.reset();
    liquid.reset();
    indicator.reset();
    lastAdded.reset();
    dish.reset();
    flameLit = false;
}

namespace {
// The step nearest `value`, then one along.
template <size_t N>
double stepIn(const double (&steps)[N], double value, int direction)
{
    const auto* begin = std::begin(steps);
    const auto* end = std::end(steps);
    const auto* at = std::min_element(begin, end, [value](double a, double b) {
        return std::abs(a - value) < std::abs(b - value);
    });
    const long index = std::clamp(long(at - begin)
                                      + (direction > 0   ? 1
                                         : direction < 0 ? -1
                                                         : 0),
                                  0L, long(end - begin) - 1);
    return steps[index];
}
}  // namespace

bool VirtualLabState::pouringWater() const
{
    return group == u"Ус";  // l10n: source only
}

void VirtualLabState::stepAmount(int direction)
{
    if (pouringWater())
        waterMl = stepIn(kWaterSteps, waterMl, direction);
    else
        amount = stepIn(kAmountSteps, amount, direction);
}

void VirtualLabState::dropFinishedBlobs(double now)
{
    std::erase_if(blobs, [now](const LabColorBlob& b) { return b.over(now); });
}

QColor VirtualLabState::liquidColor() const
{
    if (beaker.isEmpty())
        return Qt::transparent;
    if (indicator)
        return QColor::fromRgba(indicatorColor(*indicator, beaker.phClass()));
    return QColor::fromRgba(beaker.soluteColor().value_or(kPlainWater));
}

std::vector<LabSign> VirtualLabState::signs() const
{
    return labBeakerSigns(indicator, beaker, toSet(formed), latest);
}

std::optional<QString> VirtualLabState::tableHint() const
{
    QStringList parts;
    if (!usedUp.isEmpty()) {
        QStringList written;
        for (const QString& f : usedUp)
            written << rl::rlSub(f);
        // Two reactants used up take the plural in the languages that mark it.
        parts << labTextArgs(written.size() == 1
                                 ? QStringLiteral("{0} бүрэн зарцуулагдсан тул хүснэгтэд байхгүй.")
                                 : QStringLiteral("{0} бүгд бүрэн зарцуулагдсан тул хүснэгтэд байхгүй."),
                             {written.join(QStringLiteral(", "))});
    }
    if (std::any_of(beaker.portions.begin(), beaker.portions.end(),
                    [this](const LabPortion& p) { return formed.contains(p.sub.formula); }))
        parts << labText(QStringLiteral("Урвалаар үүссэн бодис «шинэ» тэмдэгтэй."));
    if (beaker.chlorineWater())
        parts << labText(QStringLiteral(
            "Ууссан хлорын нэг хэсэг устай урвалд ордог: Cl₂ + H₂O ⇌ HCl + HClO."));
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(u' ');
}

QString VirtualLabState::phLabel() const
{
    switch (beaker.phClass()) {
    case -1:
        return labText(QStringLiteral("хүчиллэг (pH < 7)"));
    case 1:
        return labText(QStringLiteral("шүлтлэг (pH > 7)"));
    default:
        return labText(QStringLiteral("саармаг (pH = 7)"));
    }
}

VlFrame VirtualLabState::frame(double now)
{
    liquid.retarget(liquidColor(), now);
    VlFrame f;
    f.volumeMl = beaker.volumeMl();
    f.liquid = liquid.at(now);
    f.precipColor = beaker.precipColor();
    for (const auto& [sub, mol] : beaker.solids())
        if (sub.kind == u"metal")
            f.metals.emplace_back(sub, mol);
    if (event && (now - event->start) / kEventSeconds < 1) {
        f.event = event;
        f.eventProgress = std::clamp((now - event->start) / kEventSeconds, 0.0, 1.0);
    }
    f.blobs = blobs;
    f.hot = beaker.tempC > 60;
    f.steams = f.volumeMl > 0 && (f.hot || (f.event && f.event->outcome.heat > 1));
    if (dropStart && (now - *dropStart) / kDropSeconds < 1)
        f.dropProgress = (now - *dropStart) / kDropSeconds;
    f.dropColor = dropColor;
    return f;
}

}  // namespace zirvel::vl
