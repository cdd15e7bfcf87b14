#include "app/features/simulators/sims/titration_lab/model/titration_lab_state.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/lab_text.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_reagent.h"

#include <algorithm>

namespace zirvel::tl {

namespace {
constexpr quint32 kPlainWater = 0xFFBFE3F5;
const QString kSolid = QStringLiteral("хатуу");  // l10n: source only
}  // namespace

bool TlFalling::sinks() const
{
    return solid && sub.kind == u"metal" && !metalFloats(sub.formula);
}

bool TitrationLabState::loadedSolid() const
{
    return loaded && loaded->phase == kSolid;
}

bool TitrationLabState::streaming() const
{
    return tapMode == stream && loaded && !loadedSolid() && volumeMl() < kCapacityMl;
}

bool TitrationLabState::advance(double dt)
{
    if (!(dt > 0) || dt > kMaxStep)
        return false;
    clock += dt;
    bool changed = false;
    if (gasLeft > 0) {
        gasLeft = std::max(0.0, gasLeft - dt);
        changed = true;
    }
    if (eventsLeft > 0) {
        eventsLeft = std::max(0.0, eventsLeft - dt);
        changed = true;
    }
    if (!pieces.empty() || !blobs.empty()) {
        std::erase_if(pieces, [this](const TlPiece& p) { return clock - p.born > kPieceLife; });
        std::erase_if(blobs, [this](const vl::LabColorBlob& b) { return b.over(clock); });
        changed = true;
    }
    if (!falling.empty()) {
        std::vector<TlFalling> landed;
        for (TlFalling& f : falling) {
            f.progress += kFallSpeed * dt;
            if (f.progress >= 1)
                landed.push_back(f);
        }
        // Landing can change nothing in `falling`, but work on copies all the same.
        for (const TlFalling& f : landed)
            land(f);
        std::erase_if(falling, [](const TlFalling& f) { return f.progress >= 1; });
        changed = true;
    }
    if (!loaded || tapMode == closed || volumeMl() >= kCapacityMl) {
        spawnAcc = 0;
    } else if (loadedSolid() || tapMode == byDrop) {
        spawnAcc += dt;
        const double interval = tapMode == stream ? kPieceStreamInterval : kDropInterval;
        while (spawnAcc >= interval) {
            spawnAcc -= interval;
            release();
            changed = true;
        }
    } else {
        pourMl(*loaded, kStreamMlPerSecond * dt);
        changed = true;
    }
    if (volumeMl() >= kCapacityMl && tapMode != closed) {
        tapMode = closed;
        return true;
    }
    return changed;
}

void TitrationLabState::release()
{
    const rl::RlSub& sub = *loaded;
    TlFalling f{sub, loadedSolid(), loadedSolid() ? dropSize : kDropMl, 0, 0, 0};
    if (f.solid && sub.kind == u"metal")
        f.drift = (m_rng.nextDouble() - 0.5) * (f.sinks() ? 0.56 : 0.3);
    f.jitter = (m_rng.nextDouble() - 0.5) * 6;
    falling.push_back(f);
}

void TitrationLabState::land(const TlFalling& f)
{
    if (f.solid) {
        const double m = vl::vlMolarMass(f.sub.formula);
        if (m > 0)
            addMol(f.sub, f.amount / m, false, 0.5 + f.drift, f.sinks() ? 1.0 : 0.0);
        return;
    }
    lastDropAt = clock;
    pourMl(f.sub, f.amount, true);
}

void TitrationLabState::pourMl(const rl::RlSub& sub, double ml, bool drop)
{
    // A gas bubbles through and takes no room; what stays liquid fills the beaker up to its brim.
    if (vl::reagentFormOf(sub) != vl::ReagentForm::gas)
        ml = std::min(ml, kCapacityMl - volumeMl());
    if (ml <= 0)
        return;
    const double mol = vl::molInMl(sub, ml);
    if (mol <= 0)
        return;
    if (loaded && loaded->formula == sub.formula)
        deliveredMl += ml;
    addMol(sub, mol, drop);
}

void TitrationLabState::addMol(const rl::RlSub& sub, double mol, bool drop, double fx, double fy)
{
    if (mol <= 0)
        return;
    // What the learner pours in is never marked as formed.
    if (!beaker.portionOf(sub.formula))
        fresh.remove(sub.formula);
    const QColor before = liquidColor();
    const std::vector<rl::RlOutcome> outcomes = beaker.add(sub, mol);
    fresh.removeIf([this](const QString& f) { return beaker.portionOf(f) == nullptr; });
    showEvents(outcomes);
    const double now = clock;
    const QColor after = liquidColor();
    if (after != before && before.alpha() > 0) {
        blobs.push_back({fx, fy, after, now, 2.2});
        liquid.retarget(after, now, 1.0);
        lastColorChange = now;
    } else if (drop && indicator && before.alpha() > 0) {
        // The indicator flashes the dropped substance's own colour where it lands.
        const QColor flash = QColor::fromRgba(
            indicatorColor(*indicator, rl::rlPhClass({{sub, 1.0}})));
        if (flash != after) {
            blobs.push_back({fx, fy, flash, now, 0.9});
            lastColorChange = now;
        }
    }
    if (sub.kind != u"metal")
        return;
    const auto outcome = std::find_if(outcomes.begin(), outcomes.end(), [&](const rl::RlOutcome& o) {
        const std::optional<rl::RlSub> metal = vl::labMetalOf(o);
        return metal && metal->formula == sub.formula;
    });
    if (outcome == outcomes.end())
        return;
    const bool full = int(pieces.size()) >= kMaxPieces;
    pieceSerial += 1;
    pieces.push_back({sub, fx, now, std::clamp(outcome->vigor, 1, 4), outcome->flame, outcome->gas,
                      metalFloats(sub.formula) && volumeMl() > 0, pieceSerial});
    if (full)
        pieces.erase(pieces.begin());
}

void TitrationLabState::showEvents(const std::vector<rl::RlOutcome>& outcomes)
{
    if (outcomes.empty())
        return;
    events = outcomes;
    eventsLeft = kEventSeconds;
    for (const rl::RlOutcome& o : outcomes) {
        for (const rl::RlTerm& t : o.products())
            if (t.tag != rl::kGasTag)
                fresh.insert(t.formula);
        if (o.gas) {
            gas = o.gas;
            vigor = std::max(o.vigor, 1);
            gasLeft = kEventSeconds;
        }
    }
}

void TitrationLabState::load(const rl::RlSub& sub)
{
    loaded = sub;
    deliveredMl = 0;
    pickerGroup.reset();
}

void TitrationLabState::pickIndicator(const std::optional<VlIndicator>& picked)
{
    const double now = clock;
    const QColor before = liquidColor();
    indicator = picked;
    pickerGroup.reset();
    if (!picked || volumeMl() <= 0)
        return;
    indicatorDropAt = now;
    indicatorDropColor = QColor::fromRgba(picked->neutral);
    const QColor after = liquidColor();
    if (after != before) {
        // The patch starts when the drop reaches the surface.
        blobs.push_back({0.5, 0.0, after, now + kIndicatorDropSeconds, 2.0});
        liquid.retarget(after, now, 1.0);
        lastColorChange = now;
    }
}

void TitrationLabState::wash()
{
    beaker.clear();
    falling.clear();
    pieces.clear();
    blobs.clear();
    fresh.clear();
    lastDropAt = -100;
    events.clear();
    eventsLeft = 0;
    indicatorDropAt.reset();
    liquid.reset();
    gas.reset();
    gasLeft = 0;
    indicator.reset();
}

void TitrationLabState::setTap(int mode)
{
    tapMode = std::clamp(mode, int(closed), int(stream));
}

void TitrationLabState::cycleTap()
{
    tapMode = (tapMode + 1) % 3;
}

void TitrationLabState::stepDropSize(int direction)
{
    dropSize = std::clamp(dropSize + 0.5 * direction, 0.5, 5.0);
}

void TitrationLabState::stepTemperature(int direction)
{
    showEvents(beaker.setTemp(beaker.tempC + 5 * direction));
}

QColor TitrationLabState::liquidColor() const
{
    if (beaker.isEmpty())
        return Qt::transparent;
    if (indicator)
        return QColor::fromRgba(indicatorColor(*indicator, phClass()));
    return QColor::fromRgba(beaker.soluteColor().value_or(kPlainWater));
}

QString TitrationLabState::phLabel() const
{
    switch (phClass()) {
    case -1:
        return labText(QStringLiteral("хүчиллэг (pH < 7)"));
    case 1:
        return labText(QStringLiteral("шүлтлэг (pH > 7)"));
    default:
        return labText(QStringLiteral("саармаг (pH = 7)"));
    }
}

std::optional<QColor> TitrationLabState::gasColor() const
{
    if (gasLeft <= 0 || !gas)
        return std::nullopt;
    return QColor::fromRgba(chemColor(*gas, 0xFFFFFFFF));
}

std::vector<vl::LabSign> TitrationLabState::signs() const
{
    const bool ongoing = eventsLeft > 0;
    return vl::labBeakerSigns(indicator, beaker, fresh,
                              ongoing ? events : std::vector<rl::RlOutcome>{}, ongoing);
}

std::optional<double> TitrationLabState::indicatorDropProgress() const
{
    if (!indicatorDropAt)
        return std::nullopt;
    const double p = (clock - *indicatorDropAt) / kIndicatorDropSeconds;
    if (p >= 1)
        return std::nullopt;
    return p;
}

}  // namespace zirvel::tl
