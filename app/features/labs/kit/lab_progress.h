#pragma once
// What each learner has done in the fun labs on this machine: the most stars each lab has given
// (a lab is finished once its result has been shown, with any number of stars), kept in the
// preferences store so the labs list can show it on the lab's card.
//
// The record is the signed-in learner's (`keyFor(id)`), or the guest's while nobody is signed in
// (`keyFor(none)`), so a second learner on a shared machine starts with every lab new. The one
// record all learners shared before (`kSharedKey`) goes, at the first read of a record, to the
// learner on the machine then (signed in or guest), laid over what that learner has, and is
// removed; nobody else gets it.
#include "platform/state/elements.h"
#include "platform/state/providers.h"

#include <QCoroTask>
#include <QString>
#include <map>
#include <optional>

namespace zirvel {

// The best star count (0 … 3) of each finished lab, by lab id; a lab never finished has none.
using LabBestStars = std::map<QString, int>;

class LabProgressController : public platform::state::Controller<LabBestStars> {
public:
    static constexpr const char* kSharedKey = "fun_lab_best_stars";
    // "fun_lab_best_stars_of_<id>" for a signed-in learner, "fun_lab_best_stars_guest" otherwise.
    static QString keyFor(const std::optional<QString>& userId);

    // `userId` is none while nobody is signed in.
    explicit LabProgressController(std::optional<QString> userId = std::nullopt);

    // A lab showed its result with `stars` earned: kept when it is the lab's best so far.
    QCoro::Task<void> record(QString labId, int stars);

private:
    static QCoro::Task<void> load(LabProgressController* self, platform::state::AliveToken alive,
                                  QString key);
    QString m_key;
    // What was recorded before the stored record was read, laid over it once it is.
    LabBestStars m_early;
    bool m_loaded = false;
};

// The signed-in learner's (or the guest's) record; made anew when someone signs in or out.
extern const platform::state::NotifierProvider<LabProgressController> labProgressProvider;

}  // namespace zirvel
