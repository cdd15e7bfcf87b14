#include "app/features/simulators/sims/purity_curve/model/purity_curve.h"

#include "app/features/simulators/sims/common/model/lab_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::pc {

std::vector<double> PcAxis::gridLines() const
{
    std::vector<double> out;
    if (step <= 0)
        return out;
    for (double v = std::floor(min / step) * step + step; v <= max + 1e-9; v += step)
        out.push_back(v);
    return out;
}

QString PcSub::meltLabel() const
{
    if (pure)
        return pcFormat(meltLow) + QStringLiteral("°C");
    return pcFormat(meltLow) + QStringLiteral("…") + pcFormat(meltHigh) + QStringLiteral("°C");
}

int pcIndexOf(const QString& id)
{
    const auto& subs = pcSubs();
    for (size_t i = 0; i < subs.size(); ++i)
        if (subs[i].id == id)
            return int(i);
    return -1;
}

PcStretches pcStretches(const PcSub& s)
{
    const double solid = s.solidHeat * std::max(0.0, s.meltLow - s.startTemp);
    const double liquid = s.liquidHeat * std::max(0.0, s.endTemp - s.meltHigh);
    const double total = solid + s.fusionHeat + liquid;
    if (total <= 0)
        return {0, 1};
    return {solid / total, (solid + s.fusionHeat) / total};
}

double pcTemperature(const PcSub& s, double p)
{
    p = std::clamp(p, 0.0, 1.0);
    const PcStretches at = pcStretches(s);
    if (p <= at.meltStart)
        return at.meltStart > 0 ? s.startTemp + (s.meltLow - s.startTemp) * p / at.meltStart : s.meltLow;
    if (p <= at.meltEnd) {
        if (s.pure)
            return s.meltLow;
        return s.meltLow + (s.meltHigh - s.meltLow) * (p - at.meltStart) / (at.meltEnd - at.meltStart);
    }
    return s.meltHigh + (s.endTemp - s.meltHigh) * (p - at.meltEnd) / (1.0 - at.meltEnd);
}

double pcMeltFraction(const PcSub& s, double p)
{
    const PcStretches at = pcStretches(s);
    return std::clamp((p - at.meltStart) / (at.meltEnd - at.meltStart), 0.0, 1.0);
}

QString pcFormat(double value)
{
    const long whole = std::lround(value);  // halves away from zero: −0.5 → −1
    if (whole < 0)
        return QStringLiteral("\u2212") + QString::number(-whole);
    return QString::number(whole);
}

PcState pcState(const PcSub& s, bool started, double p)
{
    const PcStretches at = pcStretches(s);
    if (!started || p <= at.meltStart)
        return PcState::solid;
    return p < at.meltEnd ? PcState::melting : PcState::liquid;
}

QString pcStateLabel(PcState state)
{
    switch (state) {
    case PcState::solid: return labText(QStringLiteral("ХАТУУ"));
    case PcState::melting: return labText(QStringLiteral("ХАЙЛЖ БАЙНА"));
    case PcState::liquid: return labText(QStringLiteral("ШИНГЭН"));
    }
    return {};
}

PcNote pcNote(const PcSub& s, bool started, double p)
{
    const QStringList range = {labText(pcFormat(s.meltLow)), labText(pcFormat(s.meltHigh))};
    if (!started)
        return {labText(QStringLiteral("Бодисоо сонгоод «Халаах» дар")),
                labText(QStringLiteral("Цэвэр бодис яг нэг температурт хайлдаг, хольц өргөн мужаар "
                                       "аажим хайлдаг — муруй өөрөө хэлж өгнө."))};
    const PcStretches at = pcStretches(s);
    if (p < at.meltStart)
        return {labText(QStringLiteral("Хатуу үе халж байна")),
                labText(QStringLiteral("Дулаан орох тусам бөөмсийн хэлбэлзэл ихсэж, температур жигд "
                                       "өсөж байна."))};
    if (p < at.meltEnd) {
        if (s.pure)
            return {labTextArgs(QStringLiteral("{0}°C — температур ЗОГСЛОО!"), range),
                    labText(QStringLiteral("Өгсөн бүх дулаан талстын бүтцийг задлахад зарцуулагдаж "
                                           "байгаа тул термометр хөдлөхгүй байна."))};
        return {labTextArgs(QStringLiteral("{0}…{1}°C — аажим хайлж байна"), range),
                labText(QStringLiteral("Хольцын хэсгүүд ээлж дараалан хайлж, температур зогсохгүй "
                                       "бага багаар өсөж байна."))};
    }
    if (s.pure)
        return {labTextArgs(QStringLiteral("Хайлах цэг: {0}°C — яг нэг тодорхой цэг"), range),
                labText(s.note)};
    return {labTextArgs(QStringLiteral("Хайлах муж: {0}…{1}°C — тодорхой цэггүй"), range),
            labText(s.note)};
}

PcHeatButton pcHeatButton(bool started, bool running)
{
    if (started && running)
        return {labText(QStringLiteral("Халааж байна…")), false, true};
    if (started)
        return {labText(QStringLiteral("Дахин халаах")), true, false};
    return {labText(QStringLiteral("Халаах")), true, false};
}

std::vector<const PcSub*> PurityCurve::shown() const
{
    std::vector<const PcSub*> out = {&primary()};
    if (m_compare)
        out.push_back(&pcSubs()[size_t(m_partner)]);
    return out;
}

void PurityCurve::select(int i)
{
    const auto& subs = pcSubs();
    if (i < 0 || i >= int(subs.size()))
        return;
    if (!m_compare) {
        m_selected = i;
    } else if (subs[size_t(i)].family == primary().family) {
        if (i != m_selected)
            m_partner = i;
    } else {
        m_selected = i;
        m_partner = std::max(0, pcIndexOf(subs[size_t(i)].partnerId));
    }
    m_started = false;
}

void PurityCurve::toggleCompare()
{
    m_compare = !m_compare;
    if (m_compare)
        m_partner = std::max(0, pcIndexOf(primary().partnerId));
    m_started = false;
}

}  // namespace zirvel::pc
