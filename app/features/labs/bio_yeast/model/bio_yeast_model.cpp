#include "app/features/labs/bio_yeast/model/bio_yeast_model.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::bio_yeast {

int bioYeastCelsius(BioYeastTemp temp)
{
    switch (temp) {
    case BioYeastTemp::cool:
        return 20;
    case BioYeastTemp::warm:
        return 35;
    case BioYeastTemp::hot:
        return 60;
    }
    return 20;
}

double bioYeastHotRateAt(double t)
{
    // Gas given off (with sugar) by the end of each hot minute.
    static constexpr double kMinute[] = {0, 1, 2, 3};
    static constexpr double kGas[] = {0, 1.5, 2.5, 3.0};
    for (int i = 1; i < 4; ++i)
        if (kMinute[i] > t)
            return (kGas[i] - kGas[i - 1]) / (kMinute[i] - kMinute[i - 1]);
    return 0;
}

double BioYeastLab::fill() const
{
    return std::clamp(gas / kBioYeastFullGas, 0.0, 1.0);
}

double BioYeastLab::mixLevel() const
{
    return std::clamp(double(shakes) / kBioYeastShakesToMix, 0.0, 1.0);
}

double BioYeastLab::rateNow() const
{
    if (!yeast || dead || !temp)
        return 0;
    double rate = 0;
    switch (*temp) {
    case BioYeastTemp::cool:
        rate = 0.5;
        break;
    case BioYeastTemp::warm:
        rate = 2;
        break;
    case BioYeastTemp::hot:
        rate = bioYeastHotRateAt(hotMinutes);
        break;
    }
    return sugar < 1 ? rate * 0.1 : rate;
}

double BioYeastLab::activity() const
{
    return std::clamp(rateNow() / 2, 0.0, 1.0);
}

BioYeastBalloonSize BioYeastLab::balloonSize() const
{
    const double f = fill();
    if (f >= 0.5)
        return BioYeastBalloonSize::big;
    if (f >= 0.15)
        return BioYeastBalloonSize::small;
    return BioYeastBalloonSize::flat;
}

bool BioYeastLab::bigBalloon() const
{
    return balloon && fill() >= 0.5;
}

std::array<bool, 3> BioYeastLab::stars() const
{
    return {temp == BioYeastTemp::warm, sugar > 0, bigBalloon()};
}

int BioYeastLab::starCount() const
{
    const auto s = stars();
    return int(std::count(s.begin(), s.end(), true));
}

int BioYeastLab::shake()
{
    shakes = std::min(shakes + 1, 9);
    return shakes;
}

bool BioYeastLab::putBalloon()
{
    if (shakes < kBioYeastShakesToMix)
        return false;
    balloon = true;
    return true;
}

void BioYeastLab::toggleYeast()
{
    yeast = !yeast;
    if (yeast) {
        dead = false;
        hotMinutes = 0;
    }
}

int BioYeastLab::addSugar()
{
    sugar = (sugar + 1) % 4;
    return sugar;
}

void BioYeastLab::resetWait()
{
    minutes = 0;
    gas = 0;
}

void BioYeastLab::resetMix()
{
    shakes = 0;
    balloon = false;
    resetWait();
}

void BioYeastLab::advance(double dt)
{
    dt = std::min(dt, kBioYeastMinutes - minutes);
    while (dt > 1e-9) {
        const bool heating = temp == BioYeastTemp::hot && yeast;
        double d = dt;
        // A sub-step never crosses a whole hot minute, so each minute of the hot table counts
        // exactly whatever the frame rate.
        if (heating && !dead)
            d = std::min(dt, std::max(std::min(std::floor(hotMinutes) + 1, 3.0) - hotMinutes, 1e-6));
        gas += rateNow() * d;
        if (heating) {
            hotMinutes += d;
            if (hotMinutes >= 2.999999999)
                dead = true;
        }
        minutes += d;
        dt -= d;
    }
    minutes = std::min(minutes, kBioYeastMinutes);
}

void BioYeastLab::reset(std::optional<BioYeastTemp> t)
{
    *this = BioYeastLab{};
    temp = t;
}

BioYeastScene BioYeastScene::of(const BioYeastLab& lab, BioYeastStep step, double foam)
{
    BioYeastScene s;
    s.step = step;
    s.temp = lab.temp;
    s.sugar = lab.sugar;
    s.yeast = lab.yeast;
    s.balloon = lab.balloon;
    s.mix = lab.mixLevel();
    s.fill = lab.fill();
    s.activity = lab.minutes > 0 ? lab.activity() : 0;
    s.foam = std::clamp(foam, 0.0, 1.0);
    s.dead = lab.yeast && lab.dead;
    return s;
}

BioYeastGeo::BioYeastGeo(double w_, double h_, BioYeastStep step_)
    : w(w_)
    , h(h_)
    , step(step_)
{
    const bool result = step == BioYeastStep::result;
    floorH = result ? 4 : std::clamp(0.13 * h, 28.0, 46.0);
    floorTop = h - floorH;
    zoomR = std::clamp(std::min(0.19 * h, 0.15 * w), 30.0, 60.0);
    if (result)
        u = std::max(std::min((floorTop - 4) / 308, w / 140), 0.2);
    else
        u = std::max(std::min({(floorTop - 10) / 308, (w - 24) / 300, (w - 36 - 2 * zoomR) / 132}), 0.35);
    switch (step) {
    case BioYeastStep::water:
        cx = std::max(0.4 * w, 60 * u + 16);
        break;
    case BioYeastStep::feed:
    case BioYeastStep::mix:
        cx = std::max(w / 2, 60 * u + 16);
        break;
    case BioYeastStep::wait:
        cx = (w - 36 - 2 * zoomR) / 2 + 12;
        break;
    case BioYeastStep::result:
        cx = w / 2;
        break;
    }
}

BioYeastLapse::Tick BioYeastLapse::onLapse(BioYeastLab& lab, double v)
{
    Tick tick;
    const double s = (v - last) * kSeconds;
    if (s <= 0)
        return tick;
    tick.moved = true;
    last = v;
    const bool alive = lab.yeast && !lab.dead;
    lab.advance(v * kBioYeastMinutes - lab.minutes);
    tick.died = alive && lab.dead;
    shownActivity += (lab.activity() - shownActivity) * (1 - std::exp(-s / 0.5));
    if (!whooshed && lab.fill() >= 0.5) {
        whooshed = true;
        tick.whoosh = true;
    }
    return tick;
}

}  // namespace zirvel::labs::bio_yeast
