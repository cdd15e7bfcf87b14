#include "app/features/simulators/sims/lungs/model/ln_breath.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::lungs {

namespace {

constexpr double kGlidePerSecond = 3;
constexpr double kRibsPerSecond = 2.5;

double toward(double from, double to, double most)
{
    if (from < to)
        return std::min(to, from + most);
    return std::max(to, from - most);
}

// Repeats `step` in slices of at most 0.004 s until less than 1e-9 s of `dt` is left.
template <typename Step>
void sliced(double dt, Step step)
{
    while (dt > 1e-9) {
        const double h = std::min(dt, kBreathSlice);
        step(h);
        dt -= h;
    }
}

}  // namespace

LnPress lnPressOf(double kpa)
{
    const double d = kpa - kOutsideKpa;
    if (d < -0.04)
        return LnPress::low;
    if (d > 0.04)
        return LnPress::high;
    return LnPress::equal;
}

LnFlow lnFlowOf(double litresPerSecond)
{
    if (litresPerSecond > 0.02)
        return LnFlow::inward;
    if (litresPerSecond < -0.02)
        return LnFlow::outward;
    return LnFlow::none;
}

QString lnPressWord(LnPress press)
{
    switch (press) {
    case LnPress::low:
        return bioSay("гаднахаас бага");
    case LnPress::equal:
        return bioSay("гаднахтай тэнцүү");
    case LnPress::high:
        break;
    }
    return bioSay("гаднахаас их");
}

QString lnFlowWord(LnFlow flow)
{
    switch (flow) {
    case LnFlow::inward:
        return bioSay("Агаар орж байна");
    case LnFlow::none:
        return bioSay("Агаар урсахгүй");
    case LnFlow::outward:
        break;
    }
    return bioSay("Агаар гарч байна");
}

QString lnRibsName(LnRibs ribs)
{
    switch (ribs) {
    case LnRibs::internal:
        return bioSay("Дотоод");
    case LnRibs::relaxed:
        return bioSay("Суларсан");
    case LnRibs::external:
        break;
    }
    return bioSay("Гадаад");
}

double lnRibTarget(LnRibs ribs)
{
    switch (ribs) {
    case LnRibs::internal:
        return -0.6;
    case LnRibs::relaxed:
        return 0;
    case LnRibs::external:
        break;
    }
    return 1;
}

double lnGauge(double kpa)
{
    return std::clamp((kpa - kOutsideKpa) / 2.5, -1.0, 1.0);
}

void LnChain::reset(bool pullingDown)
{
    pulling = pullingDown;
    times.fill(std::nullopt);
}

// ---- Bell jar ----

LnJar::LnJar()
{
    reset();
}

void LnJar::reset()
{
    sheet = sheetTarget = 0;
    hole = false;
    balloonAir = 0.15;
    jarAir = 1.85;
    time = flow = maxFill = holeHeld = lastSheet = 0;
    chain.reset(true);
    chainActive = false;
    solve();
}

double LnJar::fill() const
{
    return std::clamp((balloonVolume - 0.15) / 0.25, 0.0, 1.2);
}

double LnJar::volumeGauge() const
{
    return std::clamp((jarVolume() - 1.65) / 0.7, 0.0, 1.0);
}

LnFlow LnJar::holeFlow() const
{
    if (!hole)
        return LnFlow::none;
    return lnFlowOf((kOutsideKpa - jarPressure) / 6);
}

double LnJar::solveVb(double balloonAir, double jarAir, double volume)
{
    const auto g = [&](double x) {
        const double k = x >= 0.15 ? 20.0 : 0.5;
        return balloonAir * kOutsideKpa / x - jarAir * kOutsideKpa / (volume - x) - k * (x - 0.15);
    };
    double lo = 1e-4;
    double hi = volume - 1e-4;
    for (int i = 0; i < 60; ++i) {
        const double m = (lo + hi) / 2;
        if (g(m) > 0)
            lo = m;
        else
            hi = m;
    }
    return (lo + hi) / 2;
}

void LnJar::solve()
{
    const double v = jarVolume();
    balloonVolume = solveVb(balloonAir, jarAir, v);
    balloonPressure = balloonAir * kOutsideKpa / balloonVolume;
    jarPressure = jarAir * kOutsideKpa / (v - balloonVolume);
}

void LnJar::setHole(bool on)
{
    hole = on;
    maxFill = fill();
    holeHeld = 0;
}

double LnJar::moveSheetTo(double x)
{
    sheetTarget = std::clamp(x, -1.0, 1.0);
    return sheetTarget;
}

void LnJar::setSheet(double x)
{
    sheet = sheetTarget = std::clamp(x, -1.0, 1.0);
}

void LnJar::advance(double dt)
{
    sliced(dt, [this](double h) { step(h); });
}

void LnJar::step(double dt)
{
    if (sheet != sheetTarget)
        sheet = toward(sheet, sheetTarget, kGlidePerSecond * dt);
    sheetSpeed = (sheet - lastSheet) / dt;
    lastSheet = sheet;
    time += dt;
    solve();
    flow = (kOutsideKpa - balloonPressure) / 24;
    balloonAir = std::max(balloonAir + flow * dt, 1e-4);
    if (hole)
        jarAir = std::max(jarAir + (kOutsideKpa - jarPressure) / 6 * dt, 1e-4);
    solve();
    maxFill = std::max(maxFill, fill());
    if (hole && sheet >= 0.9)
        holeHeld += dt;
    else
        holeHeld = 0;
    trackChain(dt);
    if (onSlice)
        onSlice(*this);
}

void LnJar::trackChain(double dt)
{
    const bool moving = std::abs(sheetSpeed) > 0.05;
    if (moving) {
        const bool down = sheetSpeed > 0;
        if (!chainActive || down != chain.pulling)
            chain.reset(down);
        chainActive = true;
        chainQuiet = 0;
    } else {
        chainQuiet += dt;
        if (chainQuiet > 0.3)
            chainActive = false;
    }
    auto& t = chain.times;
    if (!t[0] && !moving)
        return;
    if (moving) {
        if (!t[0])
            t[0] = time;
        if (!t[1])
            t[1] = time;
    }
    const bool pulling = chain.pulling;
    if (!t[2] && press() == (pulling ? LnPress::low : LnPress::high))
        t[2] = time;
    if (!t[3] && (pulling ? flow > 0.02 : flow < -0.02))
        t[3] = time;
}

// ---- Chest ----

LnChest::LnChest()
{
    reset();
}

void LnChest::reset()
{
    diaphragm = diaphragmTarget = 0;
    ribs = LnRibs::relaxed;
    ribLift = 0;
    autoBreathing = false;
    lungAir = 2.4;
    lungPressure = kOutsideKpa;
    flow = time = ribsOnlyAir = 0;
}

void LnChest::setAuto(bool on)
{
    autoBreathing = on;
    autoPhase = 0;
}

void LnChest::setDiaph(double x)
{
    autoBreathing = false;
    diaphragm = diaphragmTarget = std::clamp(x, 0.0, 1.0);
}

double LnChest::volumeGauge() const
{
    return std::clamp((chestVolume() - 2.1) / 1.4, 0.0, 1.0);
}

double LnChest::lungGauge() const
{
    return std::clamp((lungAir - 2.1) / 1.4, 0.0, 1.0);
}

void LnChest::advance(double dt)
{
    sliced(dt, [this](double h) { step(h); });
}

void LnChest::step(double dt)
{
    time += dt;
    if (autoBreathing) {
        autoPhase += dt;
        diaphragmTarget = (1 - std::cos(autoPhase * 2 * std::numbers::pi / 4)) * 0.8 / 2;
    }
    const double before = diaphragm;
    diaphragm = toward(diaphragm, diaphragmTarget, kGlidePerSecond * dt);
    diaphragmSpeed = (diaphragm - before) / dt;
    ribLift = toward(ribLift, lnRibTarget(ribs), kRibsPerSecond * dt);
    const double v = chestVolume();
    flow = (kOutsideKpa - lungAir * kOutsideKpa / v) / 20;
    lungAir += flow * dt;
    lungPressure = lungAir * kOutsideKpa / v;
    if (diaphragm < 0.1 && ribs == LnRibs::external && flow > 0)
        ribsOnlyAir += flow * dt;
    else if (diaphragm >= 0.1 || ribs != LnRibs::external)
        ribsOnlyAir = 0;
    if (onSlice)
        onSlice(*this);
}

QStringList LnChest::story() const
{
    QString first;
    if (diaphragmSpeed > 0.02 || (diaphragm > 0.05 && diaphragm <= diaphragmTarget))
        first = bioSay("Өрц агшиж, хавтгайрч доошилно");
    else if (diaphragmSpeed >= -0.02)
        first = bioSay("Өрц сул, бөмбөгөр");
    else
        first = bioSay("Өрц сулрахад бөмбөгөр болж дээшилнэ");
    QString second;
    switch (ribs) {
    case LnRibs::external:
        second = bioSay("Гадаад хавирга завсрын булчин агшиж, хавирга дээш өргөгдөнө");
        break;
    case LnRibs::relaxed:
        second = bioSay("Хавирга завсрын булчин сул");
        break;
    case LnRibs::internal:
        second = bioSay("Дотоод хавирга завсрын булчин агшиж, хавиргыг доош татна");
        break;
    }
    QString third;
    switch (flowDir()) {
    case LnFlow::inward:
        third = bioSay("Уушги цээжийг дагаж тэлнэ");
        break;
    case LnFlow::none:
        third = bioSay("Уушги цээжтэй адил хэмжээтэй");
        break;
    case LnFlow::outward:
        third = bioSay("Уушги цээжийг дагаж агшина");
        break;
    }
    return {first, second, third};
}

}  // namespace zirvel::lungs
