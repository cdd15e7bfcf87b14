#include "app/features/simulators/sims/senses/model/sn_model.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::senses {

// ---- Pupil ----

double snPupilFor(double light)
{
    return 8.0 - 6.0 * std::clamp(light, 0.0, 1.0);
}

double SnPupil::lit() const
{
    return torch ? std::max(room, kTorchLight) : room;
}

void SnPupil::advance(double dt)
{
    since += dt;
    if (since >= kDelay)
        seen = lit();
    const double t = snPupilFor(seen);
    for (double* v : {&left, &right}) {
        const double tau = t < *v ? kNarrowing : kWidening;
        *v = t + (*v - t) * std::exp(-dt / tau);
    }
}

void SnPupil::changeLight(double before)
{
    if (std::abs(lit() - before) > 1e-9)
        since = 0;
}

void SnPupil::setTorch(bool on)
{
    const double before = lit();
    torch = on;
    changeLight(before);
}

void SnPupil::setRoom(double level)
{
    const double before = lit();
    room = std::clamp(level, 0.0, 1.0);
    changeLight(before);
}

void SnPupil::settle()
{
    seen = lit();
    left = right = target();
    since = 99;
}

std::optional<int> SnPupil::arcStep() const
{
    if (since >= kSnArcStations * kStationTime)
        return std::nullopt;
    return std::clamp(int(std::floor(since / kStationTime)), 0, kSnArcStations - 1);
}

double SnPupil::circular() const
{
    return std::clamp((8.0 - left) / 6.0, 0.0, 1.0);
}

// ---- Ear ----

void SnEar::advance(double dt)
{
    if (step == 0)
        return;
    // Whole frames of 1/60 s sum to a hair under a step's 1.2 s; without the snap every step would
    // wait one frame more and a run would last 8.5 s instead of 8.4 s.
    phase += dt / kStepTime;
    if (phase >= 1.0 - 1e-9)
        phase = 1.0;
    if (playing && phase >= 1.0) {
        if (step == kSnEarStepCount) {
            playing = false;
        } else {
            ++step;
            phase = 0;
        }
    }
}

void SnEar::next()
{
    if (step < kSnEarStepCount) {
        ++step;
        phase = 0;
    } else {
        phase = 1.0;
    }
}

void SnEar::restart()
{
    step = 0;
    phase = 0;
    playing = false;
}

void SnEar::play()
{
    if (step == 0 || finished()) {
        step = 1;
        phase = 0;
    }
    playing = true;
}

double snHighestHz(SnListener listener)
{
    switch (listener) {
    case SnListener::dog:
        return 45000;
    case SnListener::bat:
        return 110000;
    case SnListener::human:
        break;
    }
    return 20000;
}

std::optional<bool> snHears(SnListener listener, double hz)
{
    if (hz < 20)
        return listener == SnListener::human ? std::optional<bool>(false) : std::nullopt;
    return hz <= snHighestHz(listener);
}

std::optional<double> snCochleaPlace(double hz)
{
    if (hz < 20 || hz > 20000)
        return std::nullopt;
    return std::clamp(std::log(hz / 20.0) / std::log(1000.0), 0.0, 1.0);
}

QPointF snCochleaKit(double t)
{
    const double theta = -16.65 + 16.349999999999998 * t;
    const double r = 2.698 - 0.9791 * theta;
    return {90 + r * std::cos(theta), 24 + r * std::sin(theta)};
}

// ---- Skin ----

std::optional<int> snSkinThreshold(SnSkin part)
{
    switch (part) {
    case SnSkin::fingertip:
        return 2;
    case SnSkin::lip:
        return 4;
    case SnSkin::palm:
        return 10;
    case SnSkin::cheek:
        return 12;
    case SnSkin::forehead:
        return 16;
    case SnSkin::back:
        break;
    }
    return std::nullopt;
}

bool snFeltTwo(SnSkin part, int mm)
{
    const std::optional<int> threshold = snSkinThreshold(part);
    return threshold && mm >= *threshold;
}

bool SnSkinLog::touch(SnSkin part, int mm)
{
    const bool two = snFeltTwo(part, mm);
    Tries& tries = m_tries[std::size_t(part)];
    const auto it = std::find_if(tries.begin(), tries.end(), [mm](const auto& t) { return t.first == mm; });
    if (it != tries.end())
        it->second = two;
    else
        tries.emplace_back(mm, two);
    return two;
}

std::optional<int> SnSkinLog::found(SnSkin part) const
{
    const Tries& tries = of(part);
    if (part == SnSkin::back) {
        const bool reached = std::any_of(tries.begin(), tries.end(),
                                         [](const auto& t) { return t.first == kSnSkinToolMost; });
        return reached ? std::optional<int>(kSnSkinToolMost + 1) : std::nullopt;
    }
    for (const auto& [mm, two] : tries) {
        if (!two)
            continue;
        if (mm == 1)
            return mm;
        const int below = mm - 1;
        const auto it = std::find_if(tries.begin(), tries.end(), [below](const auto& t) { return t.first == below; });
        if (it != tries.end() && !it->second)
            return mm;
    }
    return std::nullopt;
}

QString SnSkinLog::foundText(SnSkin part) const
{
    const std::optional<int> f = found(part);
    if (!f)
        return QStringLiteral("?");
    if (*f > kSnSkinToolMost)
        return bioSayArgs("> {0} мм", {QString::number(kSnSkinToolMost)});
    return bioSayArgs("{0} мм", {QString::number(*f)});
}

double snReceptorPitch(SnSkin part)
{
    const double base = part == SnSkin::back ? 30.0 : double(*snSkinThreshold(part));
    return 0.9 * base;
}

std::array<double, 25> snReceptorsMm(SnSkin part)
{
    const double pitch = snReceptorPitch(part);
    std::array<double, 25> at{};
    for (int i = -12; i <= 12; ++i)
        at[std::size_t(i + 12)] = (i + 0.5) * pitch;
    return at;
}

int snNearestReceptor(const std::vector<double>& positions, double x)
{
    int best = -1;
    for (int i = 0; i < int(positions.size()); ++i) {
        if (best < 0 || std::abs(positions[std::size_t(i)] - x) <= std::abs(positions[std::size_t(best)] - x))
            best = i;
    }
    return best;
}

}  // namespace zirvel::senses
