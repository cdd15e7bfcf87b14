#include "app/features/labs/soda/model/soda_run.h"

#include "app/core/format/number_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::soda {

const SodaTempInfo& sodaTempInfo(SodaTemp t)
{
    static const SodaTempInfo infos[] = {
        {SodaTemp::cold, "cold", "Мөстэй ус", "assets/images/icons/pics/ice-cube.png", 4, "Их",
         0xFFBFE3F7, 0.16},
        {SodaTemp::room, "room", "Өрөөний ус", "assets/images/icons/content/thermometer.png", 22,
         "Дунд", 0xFFCFE8F5, 0.5},
        {SodaTemp::warm, "warm", "Бүлээн ус", "assets/images/icons/content/thermometer.png", 35,
         "Бага", 0xFFDDEDF4, 0.76},
    };
    return infos[int(t)];
}

SodaRun::SodaRun(SodaEffects effects)
    : m_effects(std::move(effects))
    , m_steps({{.step = SodaStep::water, .next = SodaStep::gas},
               {.step = SodaStep::gas,
                .next = SodaStep::flavor,
                .back = SodaStep::water,
                .ready = [this] { return lab.pressure > 0; },
                .notReady = "Эхлээд CO₂ шах!"},
               {.step = SodaStep::flavor, .next = SodaStep::open, .back = SodaStep::gas},
               {.step = SodaStep::open,
                .next = SodaStep::result,
                .back = SodaStep::flavor,
                .ready = [this] { return lab.opened; },
                .notReady = "Эхлээд тагийг онгойлго!",
                .undo =
                    [this] {
                        lab.reclose();
                        hissPending = false;
                        shakeAt = kNoShake;
                    }},
               {.step = SodaStep::result}},
              {.go = [this](SodaStep to) { go(to); },
               .warn = [this](const char* text) { warn = QString::fromUtf8(text); }})
{
}

void SodaRun::play(LabSound s) const
{
    if (m_effects.sound)
        m_effects.sound(s);
}

void SodaRun::feel(platform::media::Haptic h) const
{
    if (m_effects.haptic)
        m_effects.haptic(h);
}

void SodaRun::go(SodaStep to)
{
    step = to;
    warn.reset();
    if (to == SodaStep::result)
        play(LabSound::ding);
}

void SodaRun::pickTemp(SodaTemp t)
{
    play(LabSound::drip);
    lab.temp = t;
}

void SodaRun::pump()
{
    if (lab.pressure >= SodaLab::kMaxPressure) {
        feel(platform::media::Haptic::HeavyImpact);
        return;
    }
    play(LabSound::hiss);
    feel(platform::media::Haptic::LightImpact);
    lab.pump();
}

void SodaRun::release()
{
    play(LabSound::whoosh);
    lab.releaseGas();
}

void SodaRun::addIngredient(SodaIngredient i)
{
    play(LabSound::drip);
    lab.add(i);
}

bool SodaRun::shake(double now)
{
    if (lab.opened)
        return false;
    play(LabSound::bubble);
    feel(platform::media::Haptic::MediumImpact);
    shakeAt = now;
    lab.shake();
    return true;
}

void SodaRun::open(double now)
{
    if (lab.opened)
        return;
    play(LabSound::pop);
    feel(platform::media::Haptic::HeavyImpact);
    hissPending = lab.excess() > 0;
    lab.open();
    openedAt = now;
}

void SodaRun::again()
{
    hissPending = false;
    shakeAt = kNoShake;
    lab.reclose();
}

void SodaRun::restart(std::optional<SodaTemp> temp)
{
    hissPending = false;
    shakeAt = kNoShake;
    lab.reset(temp.value_or(SodaTemp::cold));
    go(SodaStep::water);
}

void SodaRun::clockTick(double now)
{
    // A tick at exactly the delay does not count, whatever the rounding of the two clock values.
    if (hissPending && lab.opened && now - openedAt > kHissDelay + 1e-9) {
        hissPending = false;
        play(LabSound::hiss);
    }
}

QRectF sodaChipRect(const SodaStageGeo& geo)
{
    return {12, 10, std::max(geo.cx - 44 * geo.u - 24, 110.0), 60};
}

SodaDrinkLook sodaDrinkLook(const SodaLab& lab)
{
    const int caramel = std::clamp(lab.amount(SodaIngredient::caramel), 0, 3);
    static const quint32 liquids[] = {0xFFBFE3F7, 0xFFC7782F, 0xFF8B4A1C, 0xFF4F2A12};
    static const quint32 deeps[] = {0xFF7FBFE6, 0xFFA85E1F, 0xFF6E3914, 0xFF3A1F0D};
    if (caramel == 0 && lab.amount(SodaIngredient::honey) > 0)
        return {0xFFF3D27A, 0xFFD9B04A};
    return {liquids[caramel], deeps[caramel]};
}

SodaStageView sodaViewFor(const SodaRun& run, const SodaStageGeo& geo)
{
    const SodaLab& lab = run.lab;
    const SodaStep step = run.step;
    const bool early = step == SodaStep::water || step == SodaStep::gas;
    const double p = lab.pressure;
    const double f = lab.foamPercent() / 100.0;
    SodaStageView v;
    if (early) {
        v.liquid = sodaTempInfo(lab.temp).liquid;
        v.liquidDeep = 0xFF7FBFE6;
    } else {
        const SodaDrinkLook look = sodaDrinkLook(lab);
        v.liquid = look.liquid;
        v.liquidDeep = look.liquidDeep;
    }
    v.levelDrop = 25 * f;
    if (step == SodaStep::water)
        v.bubbles = 0;
    else if (step == SodaStep::gas)
        v.bubbles = std::min(roundHalfAway(2 * p), 12);
    else
        v.bubbles = p <= 0 ? 0 : std::clamp(roundHalfAway(10 * lab.fizz()), 3, 12);
    v.ice = step == SodaStep::water && lab.temp == SodaTemp::cold;
    v.opened = step == SodaStep::open && lab.opened;
    v.capOn = !v.opened;
    v.overPressure = step == SodaStep::gas && lab.zone() == SodaPressureZone::danger;
    v.thermo = sodaTempInfo(lab.temp).thermo;
    v.zoomDots = std::min(roundHalfAway(1.5 * p), 9);
    v.foam = f;
    const int m = std::min(lab.shakes, 4);
    const double e = std::clamp(0.6 + 0.8 * f, 0.6, 1.0);
    v.foamScale = std::min(0.8 + 0.05 * m, 1.05) * e;
    v.geyserScale = std::min(0.72 + 0.09 * m, 1.1) * e;
    v.shakes = lab.shakes;
    v.openedAt = run.openedAt;
    v.shakeAt = run.shakeAt;
    v.gasPuffs = lab.excess() == 0 ? 0 : m + 4;
    v.chipRect = step == SodaStep::open ? sodaChipRect(geo) : QRectF();
    return v;
}

QString sodaFmt(double x)
{
    if (std::isnan(x))
        return QStringLiteral("NaN");
    const double whole = std::round(x);
    if (x == whole)
        return QString::number(static_cast<long long>(whole));
    return sodaFixed1(x);
}

QString sodaFixed1(double x)
{
    if (std::isnan(x))
        return QStringLiteral("NaN");
    // A value that rounds to zero shows no minus sign.
    return numTextMnPoint(std::round(x * 10) == 0 ? 0.0 : x, 1);
}

}  // namespace zirvel::labs::soda
