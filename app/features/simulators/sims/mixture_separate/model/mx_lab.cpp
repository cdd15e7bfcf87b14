#include "app/features/simulators/sims/mixture_separate/model/mx_lab.h"

#include "platform/state/services.h"

#include <algorithm>

namespace zirvel::mx {

LabSound mxMethodSound(MxMethod method)
{
    switch (method) {
    case MxMethod::evap: return LabSound::hiss;
    case MxMethod::distill: return LabSound::bubble;
    case MxMethod::magnet: return LabSound::whoosh;
    case MxMethod::filter:
    case MxMethod::funnel:
    case MxMethod::dissolve: return LabSound::drip;
    }
    return LabSound::drip;
}

MxLab::MxLab(SoundSink sounds)
    : m_sounds(std::move(sounds))
{
}

void MxLab::play(LabSound sound)
{
    if (m_sounds)
        m_sounds(sound);
    else
        platform::state::service(labSfxProvider).play(sound);
}

bool MxLab::isPicked(MxSub sub) const
{
    return std::find(m_picks.begin(), m_picks.end(), sub) != m_picks.end();
}

bool MxLab::isMarked(MxMethod method) const
{
    return m_lastMethod == method && (m_phase == MxPhase::separate || m_phase == MxPhase::done);
}

void MxLab::clearRun()
{
    m_mixNow.reset();
    m_view.reset();
    m_lastMethod.reset();
    m_kind.reset();
    m_hint.reset();
    m_recs.clear();
    m_lines.clear();
    m_lastBad = false;
}

MxRunCue MxLab::tapSub(MxSub sub)
{
    if (m_phase != MxPhase::pick) {
        clearRun();
        m_phase = MxPhase::pick;
        m_picks = {sub};
        return MxRunCue::none;
    }
    const auto at = std::find(m_picks.begin(), m_picks.end(), sub);
    if (at != m_picks.end())
        m_picks.erase(at);
    else if (m_picks.size() == 2)
        m_picks[1] = sub;
    else
        m_picks.push_back(sub);
    return MxRunCue::none;
}

MxRunCue MxLab::mix()
{
    if (!canMix())
        return MxRunCue::none;
    clearRun();
    m_phase = MxPhase::mixed;
    m_mixNow = mxMake(m_picks);
    play(LabSound::bubble);
    return MxRunCue::restart;
}

MxRunCue MxLab::guess(bool homogeneous)
{
    if (m_phase != MxPhase::mixed)
        return MxRunCue::none;
    const MxMix made = mxMake(m_picks);
    if (homogeneous != made.homogeneous()) {
        m_hint = made.homogeneous()
                     ? QStringLiteral("Дахин хар: тусдаа ширхэг, давхарга харагдаж байна уу? Бүх хэсэг нь "
                                      "ижил бол нэгэн төрлийн.")
                     : QStringLiteral("Дахин хар: аяганд тусдаа ширхэг эсвэл давхарга харагдаж байна.");
        return MxRunCue::none;
    }
    m_phase = MxPhase::separate;
    m_mixNow = made;
    m_view = MxView{};
    m_view->mix = made;
    m_hint.reset();
    m_lines = {QStringLiteral("Зөв!"), mxWhy(made),
               QStringLiteral("Одоо баруун талаас ялгах аргаа сонго.")};
    m_kind = MxKind::ok;
    ++(made.homogeneous() ? m_homo : m_hetero);
    play(LabSound::ding);
    return MxRunCue::finish;
}

MxRunCue MxLab::method(MxMethod method)
{
    if (m_phase != MxPhase::separate || !m_mixNow)
        return MxRunCue::none;
    MxResult r = mxApply(method, *m_mixNow, m_picks, m_recs);
    m_lastMethod = method;
    if (r.kind == MxKind::bad) {
        m_lastBad = true;
        m_lines = r.lines;
        m_kind = MxKind::bad;
        return MxRunCue::none;
    }
    m_lastBad = false;
    m_mixNow = std::move(r.mix);
    m_recs = std::move(r.recs);
    m_view = std::move(r.view);
    m_lines = std::move(r.lines);
    if (r.kind == MxKind::step) {
        m_kind.reset();
    } else {
        m_kind = r.kind;
        m_phase = MxPhase::done;
    }
    play(mxMethodSound(method));
    return MxRunCue::restart;
}

MxRunCue MxLab::reset()
{
    clearRun();
    m_phase = MxPhase::pick;
    m_picks.clear();
    return MxRunCue::stop;
}

MxStageData MxLab::stageData() const
{
    MxStageData d;
    if (m_phase == MxPhase::pick)
        d.jars = m_picks;
    d.view = m_view;
    switch (m_phase) {
    case MxPhase::pick: break;
    case MxPhase::mixed:
        d.mix = m_mixNow;
        d.stirring = true;
        break;
    case MxPhase::separate:
    case MxPhase::done:
        if (m_lastBad || !m_lastMethod) {
            if (m_mixNow && !m_mixNow->isEmpty())
                d.mix = m_mixNow;
            else if (m_view && m_view->mix)
                d.mix = m_view->mix;
            else if (m_picks.size() == 2)
                d.mix = mxMake(m_picks);
        } else if (m_view) {
            d.method = m_view->method;
            d.mix = m_view->mix;
        }
        break;
    }
    return d;
}

QString MxLab::caption(const std::function<QString(const QString&)>& tr) const
{
    if (m_picks.empty())
        return tr(QStringLiteral("Хоёр бодис сонго"));
    QStringList names;
    for (MxSub s : m_picks)
        names << tr(mxInfo(s).label);
    QString first = names.join(QStringLiteral(" + "));
    if (m_phase == MxPhase::mixed)
        first = tr(QStringLiteral("{0} — холилдлоо")).replace(QStringLiteral("{0}"), first);
    QStringList parts{first};
    if ((m_phase == MxPhase::separate || m_phase == MxPhase::done) && m_lastMethod)
        parts << tr(mxMethodLabel(*m_lastMethod));
    return parts.join(QStringLiteral(" · "));
}

QString MxLab::pickedLabel(const std::function<QString(const QString&)>& tr) const
{
    if (m_picks.empty())
        return tr(QStringLiteral("Хоёр бодис сонго"));
    if (m_picks.size() == 1)
        return tr(mxInfo(m_picks[0]).label) + QStringLiteral(" + ?");
    return tr(mxInfo(m_picks[0]).label) + QStringLiteral(" + ") + tr(mxInfo(m_picks[1]).label);
}

QStringList MxLab::messageLines() const
{
    if (m_phase == MxPhase::pick)
        return {m_picks.size() < 2
                    ? QStringLiteral("Зүүн талаас хоёр бодис сонгоод «Холих» товчийг дар.")
                    : QStringLiteral("«Холих» товчийг дараад юу болохыг ажигла.")};
    return m_lines;
}

}  // namespace zirvel::mx
