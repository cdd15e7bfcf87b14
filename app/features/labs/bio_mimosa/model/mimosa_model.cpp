#include "app/features/labs/bio_mimosa/model/mimosa_model.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::bio_mimosa {

namespace {
constexpr double kPairStepS = 0.09;   // the signal from one pair to the next
constexpr double kCrossS = 0.22;      // from the touched pinna's base to the others
constexpr double kCloseS = 0.35;      // one pair closing
constexpr double kDroopS = 0.9;
constexpr double kRiseS = 4.8;
constexpr double kPairOpenS = 2.4;    // one pair opening again
constexpr double kShakeStaggerS = 0.12;
constexpr double kShakeDroopS = 0.15;
constexpr double kSettled = 0.001;
}  // namespace

double MimosaLab::ease(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double MimosaLab::foldDelay(int startPinna, int startPair, int pinna, int pair)
{
    if (startPinna < 0)
        return pair * kPairStepS;
    if (pinna == startPinna)
        return std::abs(pair - startPair) * kPairStepS;
    return (startPair + 1) * kPairStepS + kCrossS + pair * kPairStepS;
}

double MimosaLab::openOf(const MimosaLeafState& s, int pair, double now)
{
    if (!s.reopenStart)
        return 0;
    // Pair 0 starts 2.8 s after the reopening began and each further pair 0.28 s later.
    const double begin = *s.reopenStart + (pair * 0.035 + 0.35) * kReopenS;
    return ease((now - begin) / kPairOpenS);
}

double MimosaLab::riseOf(const MimosaLeafState& s, double now)
{
    if (!s.reopenStart)
        return 0;
    return ease((now - *s.reopenStart) / kRiseS);
}

bool MimosaLab::openAt(const MimosaLeafState& s, double now)
{
    return !s.foldStart || (s.reopenStart && now >= *s.reopenStart + kReopenS);
}

void MimosaLab::foldFromBase(MimosaLeafState& s, double at)
{
    s.foldStart = at;
    s.startPinna = -1;
    s.startPair = 0;
}

double MimosaLab::foldOf(int leaf, int pinna, int pair, double now) const
{
    const MimosaLeafState& s = m_leaves[leaf];
    if (!s.foldStart)
        return 0;
    const double delay = foldDelay(s.startPinna, s.startPair, pinna, pair);
    return ease((now - *s.foldStart - delay) / kCloseS) * (1 - openOf(s, pair, now));
}

double MimosaLab::pinnaFoldOf(int leaf, int pinna, double now) const
{
    double sum = 0;
    for (int j = 0; j < kPairs; ++j)
        sum += foldOf(leaf, pinna, j, now);
    return sum / kPairs;
}

double MimosaLab::droopOf(int leaf, double now) const
{
    const MimosaLeafState& s = m_leaves[leaf];
    if (!s.holdStart)
        return 0;
    return ease((now - *s.holdStart) / kDroopS) * (1 - riseOf(s, now));
}

bool MimosaLab::isOpen(int leaf, double now) const
{
    return openAt(m_leaves[leaf], now);
}

bool MimosaLab::touch(int leaf, int pinna, int pair, double now)
{
    MimosaLeafState& s = m_leaves[leaf];
    if (!openAt(s, now))
        return false;
    s.foldStart = now;
    s.startPinna = std::clamp(pinna, -1, kPinnae - 1);
    s.startPair = std::clamp(pair, 0, kPairs - 1);
    s.holdStart.reset();
    s.reopenStart.reset();
    if (step == MimosaStep::touch)
        touched = true;
    return true;
}

bool MimosaLab::hold(int leaf, double now)
{
    MimosaLeafState& s = m_leaves[leaf];
    if (s.holdStart && !s.reopenStart)
        return false;
    // A leaf still folded keeps its fold; one in the middle of reopening closes again at once.
    if (openAt(s, now))
        foldFromBase(s, now);
    s.holdStart = now;
    s.reopenStart.reset();
    if (step == MimosaStep::hold)
        held = true;
    return true;
}

void MimosaLab::shake(double now)
{
    for (int i = 0; i < kLeaves; ++i) {
        MimosaLeafState& s = m_leaves[i];
        const double t = now + kShakeStaggerS * i;
        if (openAt(s, now))
            foldFromBase(s, t);
        if (!s.holdStart || s.reopenStart)
            s.holdStart = t + kShakeDroopS;
        s.reopenStart.reset();
    }
    if (step == MimosaStep::shake)
        shaken = true;
}

bool MimosaLab::fastForward(double now)
{
    if (fastForwardAt && now - *fastForwardAt < kReopenS)
        return false;
    fastForwardAt = now;
    for (MimosaLeafState& s : m_leaves)
        if (s.foldStart || s.holdStart)
            s.reopenStart = now;
    return true;
}

std::optional<double> MimosaLab::fastForwardProgress(double now) const
{
    if (!fastForwardAt)
        return std::nullopt;
    return std::clamp((now - *fastForwardAt) / kReopenS, 0.0, 1.0);
}

bool MimosaLab::checkReopened(double now)
{
    if (!fastForwardAt || now < *fastForwardAt + kReopenS)
        return false;
    for (int i = 0; i < kLeaves; ++i) {
        if (droopOf(i, now) > kSettled)
            return false;
        for (int p = 0; p < kPinnae; ++p)
            for (int j = 0; j < kPairs; ++j)
                if (foldOf(i, p, j, now) > kSettled)
                    return false;
    }
    reopened = true;
    return true;
}

int MimosaLab::starCount() const
{
    const auto s = stars();
    return int(std::count(s.begin(), s.end(), true));
}

void MimosaLab::reset(std::optional<MimosaStart> newStart)
{
    if (newStart)
        start = *newStart;
    step = MimosaStep::touch;
    m_leaves = {};
    touched = held = shaken = reopened = false;
    fastForwardAt.reset();
}

}  // namespace zirvel::labs::bio_mimosa
