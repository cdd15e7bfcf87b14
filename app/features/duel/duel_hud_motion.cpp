#include "app/features/duel/duel_hud_motion.h"

#include "platform/time/curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zirvel {

namespace curves = platform::time::curves;

double duelPopScale(double v, double end, double peak)
{
    if (v >= end)
        return 1.0;
    const double a = std::max(0.0, v) / end;
    if (a < 0.4)
        return 1.0 + peak * curves::easeOut(a / 0.4);
    return 1.0 + peak * (1.0 - curves::easeInOut((a - 0.4) / 0.6));
}

double duelMyBadgeScale(double v)
{
    return duelPopScale(v, 0.425, 0.32);
}

double duelOppBadgeScale(double v)
{
    return duelPopScale(v, 0.375, 0.2);
}

namespace {

qint64 wholeSeconds(std::chrono::milliseconds ms)
{
    return ms.count() / 1000;
}

bool inDanger(std::chrono::milliseconds remaining)
{
    return wholeSeconds(remaining) < 10;
}

}  // namespace

DuelTimeBar duelTimeBar(std::chrono::milliseconds remaining, std::chrono::milliseconds total,
                        bool playing, bool reduceMotion)
{
    DuelTimeBar bar;
    if (total.count() > 0)
        bar.fraction = std::clamp(double(remaining.count()) / double(total.count()), 0.0, 1.0);
    bar.danger = inDanger(remaining);
    bar.urgent = bar.danger && wholeSeconds(remaining) < 5 && remaining.count() > 0;
    if (!reduceMotion && playing && remaining.count() > 0 && bar.danger)
        bar.pulseMs = wholeSeconds(remaining) < 5 ? kDuelFastPulseMs : kDuelSlowPulseMs;
    bar.glow = bar.urgent && !reduceMotion;
    return bar;
}

QColor duelTimeBarFill(const DuelTimeBar& bar, double pulseValue)
{
    if (!bar.danger)
        return QColor::fromRgba(0xFFFFD166);
    const double x = bar.pulseMs > 0 ? (1.0 - std::cos(2.0 * std::numbers::pi * pulseValue)) / 2.0
                                     : 0.0;
    const QColor from = QColor::fromRgba(0xFFD94B3D);
    const QColor to = QColor::fromRgba(0xFFF5A99F);
    const auto mix = [x](int a, int b) { return int(std::lround(a + (b - a) * x)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

double duelShakeOffset(double v)
{
    static constexpr std::array<double, 6> frames{0, -6, 6, -4, 3, 0};
    if (v >= 1.0 || v < 0.0)
        return 0.0;
    const double f = 5.0 * v;
    const int i = std::min(4, int(std::floor(f)));
    return frames[i] + (frames[i + 1] - frames[i]) * (f - i);
}

DuelChipMotion duelChipMotion(double x)
{
    DuelChipMotion m;
    x = std::clamp(x, 0.0, 1.0);
    if (x < 0.18) {
        const double i = x / 0.18;
        m.opacity = i;
        m.dy = (1.0 - i) * 10.0;
        m.scale = 0.7 + 0.35 * i;
        return m;
    }
    const double c = (x - 0.18) / 0.82;
    m.dy = -14.0 * c;
    m.scale = 1.05 - 0.05 * c;
    m.opacity = x < 0.7 ? 1.0 : std::max(0.0, 1.0 - (x - 0.7) / 0.3);
    return m;
}

QString duelDeltaText(int delta)
{
    if (delta > 0)
        return QStringLiteral("+%1").arg(delta);
    return QString(QChar(0x2212)) + QString::number(-qint64(delta));
}

int duelLead(const DuelState& state)
{
    return state.myScore > state.oppScore ? 1 : (state.myScore < state.oppScore ? -1 : 0);
}

DuelHudReaction duelHudReaction(const DuelState& before, const DuelState& after, bool reduceMotion)
{
    DuelHudReaction r;
    if (!before.duelId || before.duelId != after.duelId || before.phase != DuelPhase::playing
        || after.phase != DuelPhase::playing)
        return r;
    r.haptic = after.myScore > before.myScore;
    if (reduceMotion)
        return r;
    if (after.myScore != before.myScore) {
        r.meFx = true;
        r.meDelta = after.myScore - before.myScore;
    }
    if (after.oppScore != before.oppScore) {
        r.oppFx = true;
        r.oppDelta = after.oppScore - before.oppScore;
    }
    r.ping = r.oppFx || after.oppProgress > before.oppProgress;
    if (after.lastAnswer && !after.lastAnswer->isCorrect) {
        // Each accepted answer moves the round on, so a record of another round is a new one.
        const bool same = before.lastAnswer && before.lastAnswer->round == after.lastAnswer->round
                          && before.lastAnswer->choice == after.lastAnswer->choice;
        r.shake = !same;
    }
    const int lead = duelLead(after);
    r.crown = lead != 0 && lead != duelLead(before);
    r.clockPop = inDanger(after.remaining) && after.remaining.count() > 0
                 && wholeSeconds(after.remaining) != wholeSeconds(before.remaining);
    return r;
}

}  // namespace zirvel
