#pragma once
// Every way into a timed practice attempt goes through one start: ask the server (it may take up
// an unfinished attempt of the same paper again), open the attempt, refresh the exam-prep data
// when the learner comes back, and tell every failure in a fixed snack-bar text. And the one
// teacher assignment the hub offers.
#include "app/data/models/eesh_catalog.h"
#include "app/data/repositories/eesh_repository.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QGraphicsWidget;

namespace platform::router {
class Router;
}
namespace platform::state {
class ProviderContainer;
}

namespace zirvel {

// What the start needs of the calling view; every callback is required.
struct EeshStartEnv {
    std::function<QCoro::Task<EeshStartResult>(EeshStartRequest)> start;
    // Whether the calling view is still there.
    std::function<bool()> mounted;
    // An already translated text in the snack bar.
    std::function<void(const QString&)> snack;
    // Opens the attempt and completes when its page is gone again.
    std::function<QCoro::Task<void>(QString)> open;
    // Refreshes every exam-prep data provider.
    std::function<void()> refresh;
};

// Never throws; the busy callback gets true first and false last, in every case.
QCoro::Task<void> runEeshStart(EeshStartEnv env, EeshStartRequest request,
                               std::function<void(bool)> setBusy);

// The start from a view of the app: the exam-prep repository, the view's snack bar and router.
// Runs on its own; the caller disables its start controls while busy.
void startEeshAttempt(QGraphicsWidget* view, platform::state::ProviderContainer& container,
                      platform::router::Router* router, EeshStartRequest request,
                      std::function<void(bool)> setBusy);

// The assignment to offer: unfinished, not closed and not past its end; those open now before
// those not open yet, each by the earliest end (none ends last). None when nothing is left.
std::optional<EeshAssignment> pickEeshAssignment(const std::vector<EeshAssignment>& assignments,
                                                 const QDateTime& now);

// What arriving with a teacher assignment's id does: continue the learner's unfinished attempt of
// it, start it, or nothing (not in the list, done, or not open at `now`).
struct EeshAutoStart {
    // Set: open this attempt without asking the server.
    std::optional<QString> attemptId;
    EeshStartRequest request;
};
std::optional<EeshAutoStart> eeshAutoStartOf(const std::vector<EeshAssignment>& assignments,
                                             const QString& assignmentId, const QDateTime& now);

// Once, for a view that arrived with an assignment id: waits for the assignments (a failure counts
// as an empty list), then continues or starts the assignment as above.
void autoStartEeshAssignment(QGraphicsWidget* view, platform::state::ProviderContainer& container,
                             platform::router::Router* router, QString assignmentId);

}  // namespace zirvel
