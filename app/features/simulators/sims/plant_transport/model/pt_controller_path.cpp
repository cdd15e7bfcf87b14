// The path labs of the plant transport controller: the dyed-water stalks with their hours and
// cuts, and the ringed branch with its weeks.
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/plant_transport/model/pt_controller.h"

#include <algorithm>
#include <cmath>

namespace zirvel::plant {

namespace {

// Real seconds of one ring week (a dye hour lasts as long as a weighed hour: kPtHourSeconds).
constexpr double kPtWeekSeconds = 1.2;
constexpr int kPtMaxStalks = 4;
constexpr int kPtCutMin = 1;
constexpr int kPtCutMax = 20;

}  // namespace

double PtController::shownDyeCm() const
{
    const PtStalk& s = stalk();
    const double h = s.height();
    if (!m_dyeWait)
        return h;
    const double next = ptDyeHeight(s.fan, s.leafy, double(s.heights.size() + 1));
    return h + (next - h) * *m_dyeWait;
}

void PtController::setStalk(std::optional<bool> leafy, std::optional<bool> fan)
{
    if (m_dyeWait)
        return;
    const PtStalk& now = stalk();
    const bool wantLeafy = leafy.value_or(now.leafy);
    const bool wantFan = fan.value_or(now.fan);
    if (wantLeafy == now.leafy && wantFan == now.fan)
        return;
    m_tasks.changed([&] {
        std::vector<PtStalk>& stalks = m_state.stalks;
        // A stalk never waited on shows nothing worth keeping.
        if (stalks.back().heights.empty())
            stalks.pop_back();
        const auto same = std::find_if(stalks.begin(), stalks.end(), [&](const PtStalk& s) {
            return s.leafy == wantLeafy && s.fan == wantFan;
        });
        if (same != stalks.end()) {
            const PtStalk kept = *same;
            stalks.erase(same);
            stalks.push_back(kept);
        } else {
            stalks.push_back(PtStalk{wantLeafy, wantFan, {}});
            if (int(stalks.size()) > kPtMaxStalks)
                stalks.erase(stalks.begin());
        }
        m_cutDyed.reset();
    });
}

void PtController::setCutCm(int cm)
{
    if (m_dyeWait)
        return;
    cm = std::clamp(cm, kPtCutMin, kPtCutMax);
    if (cm == m_cutCm)
        return;
    m_tasks.changed([&] {
        m_cutCm = cm;
        m_cutDyed.reset();
    });
}

void PtController::waitDye()
{
    if (m_dyeWait)
        return;
    if (int(stalk().heights.size()) >= kPtStalkHours) {
        m_tasks.changed([&] {
            m_tasks.showNotice(
                bioSayArgs("{0} цаг болсон. Иш эсвэл салхийг сольж шинэ туршилт эхлүүл.",
                           {QString::number(kPtStalkHours)}));
        });
        return;
    }
    m_tasks.changed([&] {
        m_dyeWait = 0.0;
        m_cutDyed.reset();
    });
}

void PtController::cut()
{
    if (m_dyeWait)
        return;
    m_tasks.changed([&] {
        const bool dyed = ptCutDyed(stalk(), m_cutCm);
        m_cutDyed = dyed;
        m_state.cuts.push_back(PtCut{stalk().leafy, dyed});
        const QString cm = QString::number(m_cutCm);
        m_tasks.showNotice(dyed ? bioSayArgs("{0} см: зөвхөн ксилем улаан болсон.", {cm})
                                : bioSayArgs("{0} см: будаг энэ өндөрт хүрээгүй байна.", {cm}),
                           true);
    });
    sound(LabSound::pop);
}

void PtController::setRing(bool ringed)
{
    if (m_ringWait || ringed == m_ring.ringed)
        return;
    m_tasks.changed([&] { m_ring = PtRing{ringed, 0}; });
}

void PtController::waitWeek()
{
    if (m_ringWait || m_ring.weeks >= kPtRingWeeks)
        return;
    m_tasks.changed([&] { m_ringWait = 0.0; });
}

void PtController::newBranch()
{
    if (m_ringWait)
        return;
    m_tasks.changed([&] { m_ring = PtRing{m_ring.ringed, 0}; });
}

void PtController::stepDye(double dt)
{
    if (!m_dyeWait)
        return;
    m_dyeWait = std::min(1.0, *m_dyeWait + dt / kPtHourSeconds);
    if (*m_dyeWait < 1)
        return;
    m_dyeWait.reset();
    m_state.stalks.back().wait();
    m_tasks.evalTask();
}

void PtController::stepRing(double dt)
{
    if (!m_ringWait)
        return;
    m_ringWait = std::min(1.0, *m_ringWait + dt / kPtWeekSeconds);
    if (*m_ringWait < 1)
        return;
    m_ringWait.reset();
    m_ring = PtRing{m_ring.ringed, std::min(kPtRingWeeks, m_ring.weeks + 1)};
}

void PtController::cancelPath()
{
    // The hour or week under way is not counted; the stalks keep their hours.
    m_dyeWait.reset();
    m_ringWait.reset();
}

}  // namespace zirvel::plant
