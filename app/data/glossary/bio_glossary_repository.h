#pragma once
// Loads the biology glossary once per language: the glossary file with the biology topics and
// groups files, the glossary built from them and its search index, handed over together.
#include "app/data/glossary/glossary_search.h"
#include "platform/state/shared_future.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>

namespace zirvel::glossary {

struct BioGlossaryData {
    std::shared_ptr<const BioGlossary> glossary;
    std::shared_ptr<const GlossarySearchIndex> index;
};
using BioGlossaryDataPtr = std::shared_ptr<const BioGlossaryData>;

class BioGlossaryRepository {
public:
    // Reads one data file ("bio/glossary.json") of the current language; throws when it cannot.
    using Loader = std::function<QCoro::Task<QString>(QString)>;

    explicit BioGlossaryRepository(Loader loader);

    // The load in progress or done; a caller that comes while it runs shares it. A failed load is
    // forgotten, so the next call starts again.
    QCoro::Task<BioGlossaryDataPtr> load();

    // Builds the glossary data from the three texts (the last two may be absent).
    static BioGlossaryDataPtr build(const QString& glossary, const std::optional<QString>& groups,
                                    const std::optional<QString>& topics);

private:
    QCoro::Task<BioGlossaryDataPtr> loadFresh();

    Loader m_loader;
    std::optional<platform::state::SharedFuture<BioGlossaryDataPtr>> m_cached;
    quint64 m_generation = 0;
};

}  // namespace zirvel::glossary
