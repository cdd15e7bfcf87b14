#include "app/state/search/search_index_provider.h"

#include "app/core/content/subject_pack_service.h"
#include "app/core/l10n/app_locale.h"
#include "app/core/services/built_pages.h"
#include "app/data/catalogue/catalogue_repositories.h"
#include "app/data/catalogue/static_data.h"
#include "app/data/search/search_index_builder.h"
#include "app/data/search/search_pages.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/eesh_providers.h"
#include "app/state/glossary/glossary_providers.h"
#include "app/state/repository_providers.h"

#include <QHash>

namespace zirvel {

using namespace platform::state;

namespace {

struct Pending {
    QCoro::Task<std::vector<Group>> groups;
    QCoro::Task<std::vector<Topic>> topics;
    QCoro::Task<std::vector<Simulator>> simulators;
    std::shared_ptr<ActivityRepository> activities;
    StaticData* data = nullptr;
    std::optional<QCoro::Task<glossary::BioGlossaryDataPtr>> glossary;
};

QCoro::Task<SearchIndexPtr> build(Pending pending, search::SearchIndexInputs in)
{
    in.groups = co_await std::move(pending.groups);
    in.topics = co_await std::move(pending.topics);
    in.simulators = co_await std::move(pending.simulators);
    in.activities = co_await pending.activities->listAll();
    const PeriodicTable table = co_await loadPeriodicTable(*pending.data, ElementReading::tolerant);
    in.elements = table.elements;
    glossary::BioGlossaryDataPtr glossaryData;
    if (pending.glossary) {
        try {
            glossaryData = co_await std::move(*pending.glossary);
        } catch (...) {
            // The index goes on without glossary terms.
        }
    }
    if (glossaryData)
        in.glossary = glossaryData->glossary.get();
    co_return std::make_shared<const search::SearchIndex>(search::buildSearchEntries(in));
}

}  // namespace

const FutureProvider<SearchIndexPtr> searchIndexProvider("searchIndex", [](Ref& ref) {
    search::SearchIndexInputs in;
    // Built from what the catalogue holds now: new content (a pack, an update) builds it again.
    ref.watch(contentRevisionProvider);
    in.visibleSubjects = ref.watch(catalogVisibleProvider);
    Pending pending{ref.future(allGroupsProvider), ref.future(allTopicsProvider),
                    ref.future(allSimulatorsProvider), ref.watch(activityRepoProvider),
                    ref.watch(staticDataProvider), std::nullopt};
    in.multiSubject = ref.watch(multiSubjectProvider);
    in.subjects = ref.watch(subjectRegistryProvider);
    // The current subject matters only while several subjects are visible.
    if (in.multiSubject)
        in.currentSubject = ref.watch(currentSubjectProvider).id;
    in.language = service(appLocaleProvider).current();
    const QString base = baseSubject(in.subjects).id;
    QHash<QString, bool> exams;
    for (const search::SearchPage& p : search::searchPages())
        if (p.isExamPage() && p.subject && *p.subject != base && !exams.contains(*p.subject))
            exams.insert(*p.subject, ref.watch(eeshAvailableProvider(*p.subject)));
    in.examAvailable = [exams](const QString& id) { return exams.value(id); };
    in.pageBuilt = leadsToBuiltPage;
    if (in.visibleSubjects.contains(QStringLiteral("bio"))) {
        in.viewer = ref.watch(minAgeViewerProvider);
        pending.glossary.emplace(ref.future(bioGlossaryProvider));
    }
    return build(std::move(pending), std::move(in));
});

}  // namespace zirvel
