#pragma once
// What the learner has done in the fun labs on this machine: the most stars each lab has given
// (a lab is finished once its result has been shown, with any number of stars), kept in the
// preferences store so the labs list can show it on the lab's card.
#include "platform/state/elements.h"
#include "platform/state/providers.h"

#include <QCoroTask>
#include <QString>
#include <map>

namespace zirvel {

// The best star count (0 … 3) of each finished lab, by lab id; a lab never finished has none.
using LabBestStars = std::map<QString, int>;

class LabProgressController : public platform::state::Controller<LabBestStars> {
public:
    static constexpr const char* kKey = "fun_lab_best_stars";
    LabProgressController();

    // A lab showed its result with `stars` earned: kept when it is the lab's best so far.
    QCoro::Task<void> record(QString labId, int stars);

private:
    static QCoro::Task<void> load(LabProgressController* self, platform::state::AliveToken alive);
    // What was recorded before the stored record was read, laid over it once it is.
    LabBestStars m_early;
    bool m_loaded = false;
};

extern const platform::state::NotifierProvider<LabProgressController> labProgressProvider;

}  // namespace zirvel
