#pragma once
// The subject the user works in while more than one is visible: restores the stored choice,
// refuses a subject whose content is not ready, stores each new choice and tells analytics which
// subject events belong to.
#include "app/data/catalogue/catalogue_records.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/state/services.h"

#include <QCoroTask>

namespace zirvel {

class CurrentSubjectController : public platform::state::Controller<Subject> {
public:
    using IsReady = std::function<bool(const Subject&)>;
    CurrentSubjectController(std::vector<Subject> subjects, IsReady isReady);
    ~CurrentSubjectController() override;

    // Ignored unless the subject is visible and ready. `via` names the place for analytics.
    QCoro::Task<void> set(Subject subject, std::optional<QString> via = {});

    const std::vector<Subject>& subjects() const { return m_subjects; }
    bool chosenByUser() const { return m_chosenByUser; }

    // The stored choice as last known in this run; a new holder starts from it.
    static std::optional<QString>& savedSubjectId();

private:
    static QCoro::Task<void> load(CurrentSubjectController* self,
                                  platform::state::AliveToken alive);
    Subject resolve(const std::optional<QString>& id) const;
    void publish(Subject subject);
    void syncAnalytics();

    std::vector<Subject> m_subjects;
    IsReady m_isReady;
    bool m_chosenByUser = false;
};

inline constexpr const char* kSubjectPrefKey = "subject_v1";

extern const platform::state::NotifierProvider<CurrentSubjectController> currentSubjectProvider;
// The current subject's groups and simulators, as the viewer may see them.
extern const platform::state::FutureProvider<std::vector<Group>> subjectGroupsProvider;
extern const platform::state::FutureProvider<std::vector<Simulator>> subjectSimulatorsProvider;

// What this run remembers of the choice: the stored subject and whether analytics holds it.
struct SubjectMemory {
    std::optional<QString> savedId;
    bool analyticsSubjectSet = false;
};
extern const platform::state::ServiceProvider<SubjectMemory> subjectMemoryProvider;

}  // namespace zirvel
