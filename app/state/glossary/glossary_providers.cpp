#include "app/state/glossary/glossary_providers.h"

#include "app/data/catalogue/catalogue_visibility.h"
#include "app/data/catalogue/static_data.h"
#include "app/state/catalogue/subject_providers.h"

namespace zirvel {

using namespace platform::state;

const Provider<std::shared_ptr<glossary::BioGlossaryRepository>> bioGlossaryRepositoryProvider(
    "bioGlossaryRepository", [](Ref& ref) {
        StaticData* data = ref.watch(staticDataProvider);
        return std::make_shared<glossary::BioGlossaryRepository>(
            [data](QString file) { return data->loadString(std::move(file)); });
    });

namespace {
QCoro::Task<glossary::BioGlossaryDataPtr> loadGlossary(
    std::shared_ptr<glossary::BioGlossaryRepository> repo)
{
    glossary::BioGlossaryDataPtr data = co_await repo->load();
    co_return data;
}

QCoro::Task<std::optional<QSet<QString>>> liveBioTopics(StaticData* data)
{
    const std::optional<LiveIds> live =
        co_await liveSubjectIds(*data, subjectById(QStringLiteral("bio")));
    if (!live)
        co_return std::nullopt;
    co_return live->topics;
}
}  // namespace

const FutureProvider<glossary::BioGlossaryDataPtr> bioGlossaryProvider(
    "bioGlossary", [](Ref& ref) { return loadGlossary(ref.watch(bioGlossaryRepositoryProvider)); });

const FutureProvider<std::optional<QSet<QString>>> bioGlossaryLiveTopicsProvider(
    "bioGlossaryLiveTopics", [](Ref& ref) { return liveBioTopics(ref.watch(staticDataProvider)); });

}  // namespace zirvel
