#pragma once
// The subject list and the viewer's age applied to the live inputs: the server configuration's
// subjects and the signed-in user. Screens and the catalogue providers watch these, so signing
// in or out, new beta subjects, a new age band or birth year, or a new configuration reach
// everything that depends on them.
#include "app/core/content/subject_pack_service.h"
#include "app/core/subjects/subject.h"
#include "app/data/catalogue/catalogue_visibility.h"
#include "app/data/models/app_user.h"
#include "platform/state/providers.h"

#include <QCoroTask>
#include <functional>
#include <optional>

namespace zirvel {

class StaticData;

// The signed-in user as the catalogue sees it: none while signed out. The sign-in state keeps it
// current.
extern const platform::state::StateProvider<std::optional<AppUser>> catalogueUserProvider;

// The catalogue reader (tests give their own).
extern const platform::state::Provider<StaticData*> staticDataProvider;
// Whether a subject's content can be shown now.
extern const platform::state::Provider<std::function<bool(const Subject&)>> subjectReadyProvider;

extern const platform::state::Provider<std::vector<Subject>> subjectRegistryProvider;
extern const platform::state::Provider<QStringList> remoteSubjectsProvider;
extern const platform::state::Provider<std::vector<Subject>> visibleSubjectsProvider;
// The ids of the visible subjects, in their order.
extern const platform::state::Provider<QStringList> catalogVisibleProvider;
extern const platform::state::Provider<bool> multiSubjectProvider;

// The age band a guest gave when content with a minimum age asked, kept on this device;
// `loaded` turns true once the store was read.
struct GuestAge {
    bool loaded = false;
    std::optional<AgeBand> band;
    bool operator==(const GuestAge&) const = default;
};

class GuestAgeController : public platform::state::Controller<GuestAge> {
public:
    static constexpr const char* kKey = "guest_age_band";
    GuestAgeController();
    QCoro::Task<void> answer(AgeBand band);

private:
    static QCoro::Task<void> load(GuestAgeController* self, platform::state::AliveToken alive);
};
extern const platform::state::NotifierProvider<GuestAgeController> guestAgeProvider;

// The signed-in user's age, or the age a guest gave; none when neither is known.
extern const platform::state::Provider<std::optional<MinAgeViewer>> minAgeViewerProvider;
extern const platform::state::Provider<std::optional<AgeBand>> ageBandProvider;
extern const platform::state::Provider<bool> isUnder13Provider;
extern const platform::state::Provider<bool> isAgeRestrictedProvider;
// What the viewer's age hides over the whole registry; empty while there is no viewer.
extern const platform::state::FutureProvider<MinAgeHidden> minAgeHiddenProvider;
// What a minimum age limits at all (what the youngest viewer does not see): a guest is asked
// for an age before opening any of it.
extern const platform::state::FutureProvider<MinAgeHidden> minAgeLimitedProvider;

}  // namespace zirvel
