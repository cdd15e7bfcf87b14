#include "app/state/catalogue/subject_providers.h"

#include "app/core/content/content_store.h"
#include "app/core/services/remote_config.h"
#include "app/data/catalogue/static_data.h"
#include "platform/storage/preferences.h"

namespace zirvel {

using namespace platform::state;

const StateProvider<std::optional<AppUser>> catalogueUserProvider("catalogueUser", [](Ref&) {
    return std::optional<AppUser>();
});

const Provider<StaticData*> staticDataProvider("staticData", [](Ref&) {
    return &service(staticDataServiceProvider);
});

const Provider<std::function<bool(const Subject&)>>
    subjectReadyProvider("subjectReady", [](Ref&) -> std::function<bool(const Subject&)> {
        return [](const Subject& subject) {
            return service(contentStoreServiceProvider).isReady(subject);
        };
    });

const Provider<std::vector<Subject>> subjectRegistryProvider("subjectRegistry",
                                                             [](Ref&) { return kSubjects; });

const Provider<QStringList> remoteSubjectsProvider("remoteSubjects", [](Ref& ref) {
    return ref.watchNotifier(service(remoteConfigProvider).subjects);
});

const Provider<std::vector<Subject>> visibleSubjectsProvider("visibleSubjects", [](Ref& ref) {
    const auto registry = ref.watch(subjectRegistryProvider);
    const auto remote = ref.watch(remoteSubjectsProvider);
    // Only the joined beta list is watched, so other changes of the user rebuild nothing.
    const QString beta = ref.select(catalogueUserProvider, [](const std::optional<AppUser>& user) {
        return user ? user->betaSubjects.join(QLatin1Char(',')) : QString();
    });
    const QStringList betaSubjects = beta.isEmpty() ? QStringList() : beta.split(QLatin1Char(','));
    return visibleSubjectsFor(registry, betaSubjects, remote);
});

const Provider<QStringList> catalogVisibleProvider("catalogVisible", [](Ref& ref) {
    QStringList ids;
    for (const Subject& s : ref.watch(visibleSubjectsProvider))
        ids << s.id;
    return ids;
});

const Provider<bool> multiSubjectProvider("multiSubject", [](Ref& ref) {
    return ref.watch(visibleSubjectsProvider).size() >= 2;
});

GuestAgeController::GuestAgeController()
    : Controller<GuestAge>(GuestAge{})
{
    load(this, alive());
}

QCoro::Task<void> GuestAgeController::load(GuestAgeController* self, AliveToken alive)
{
    std::optional<AgeBand> band;
    try {
        const std::optional<QString> stored =
            co_await platform::storage::preferences().getString(QString::fromLatin1(kKey));
        for (AgeBand known : {AgeBand::under13, AgeBand::teen, AgeBand::adult})
            if (stored && *stored == wireName(known))
                band = known;
    } catch (...) {
        // An unreadable store leaves the age unknown: the guest is asked again.
    }
    if (alive && !self->state().loaded)
        self->setState(GuestAge{true, band});
}

QCoro::Task<void> GuestAgeController::answer(AgeBand band)
{
    setState(GuestAge{true, band});
    try {
        co_await platform::storage::preferences().setString(QString::fromLatin1(kKey),
                                                            wireName(band));
    } catch (...) {
        // Kept for this run; asked again after a restart.
    }
}

const NotifierProvider<GuestAgeController> guestAgeProvider("guestAge", [](Ref&) {
    return std::make_shared<GuestAgeController>();
});

const Provider<std::optional<MinAgeViewer>> minAgeViewerProvider("minAgeViewer", [](Ref& ref) {
    const bool guest = ref.select(catalogueUserProvider,
                                  [](const std::optional<AppUser>& user) { return !user; });
    if (!guest)
        return ref.select(catalogueUserProvider,
                          [](const std::optional<AppUser>& user) { return MinAgeViewer::of(user); });
    const GuestAge age = ref.watch(guestAgeProvider);
    return age.band ? std::optional<MinAgeViewer>(MinAgeViewer{*age.band, std::nullopt})
                    : std::nullopt;
});

const Provider<std::optional<AgeBand>> ageBandProvider("ageBand", [](Ref& ref) {
    return ref.select(catalogueUserProvider, [](const std::optional<AppUser>& user) {
        return user ? user->effectiveAgeBand() : std::nullopt;
    });
});

const Provider<bool> isUnder13Provider("isUnder13", [](Ref& ref) {
    return ref.watch(ageBandProvider) == AgeBand::under13;
});

const Provider<bool> isAgeRestrictedProvider("isAgeRestricted", [](Ref& ref) {
    return ref.select(catalogueUserProvider, [](const std::optional<AppUser>& user) {
        return user && user->isAgeRestricted();
    });
});

namespace {
QCoro::Task<MinAgeHidden> hiddenFor(StaticData* data, std::vector<Subject> registry,
                                    std::optional<MinAgeViewer> viewer)
{
    if (!viewer)
        co_return MinAgeHidden{};
    const MinAgeHidden hidden = co_await minAgeHiddenIds(*data, std::move(registry), viewer);
    co_return hidden;
}
}  // namespace

const FutureProvider<MinAgeHidden> minAgeHiddenProvider("minAgeHidden", [](Ref& ref) {
    ref.watch(contentRevisionProvider);
    return hiddenFor(ref.watch(staticDataProvider), ref.watch(subjectRegistryProvider),
                     ref.watch(minAgeViewerProvider));
});

const FutureProvider<MinAgeHidden> minAgeLimitedProvider("minAgeLimited", [](Ref& ref) {
    ref.watch(contentRevisionProvider);
    return hiddenFor(ref.watch(staticDataProvider), ref.watch(subjectRegistryProvider),
                     MinAgeViewer{AgeBand::under13, std::nullopt});
});

}  // namespace zirvel
