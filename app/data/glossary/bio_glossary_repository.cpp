#include "app/data/glossary/bio_glossary_repository.h"

namespace zirvel::glossary {

BioGlossaryRepository::BioGlossaryRepository(Loader loader)
    : m_loader(std::move(loader))
{
}

BioGlossaryDataPtr BioGlossaryRepository::build(const QString& glossary,
                                                const std::optional<QString>& groups,
                                                const std::optional<QString>& topics)
{
    auto g = std::make_shared<const BioGlossary>(BioGlossary::parse(glossary, groups, topics));
    auto index = std::make_shared<const GlossarySearchIndex>(g);
    return std::make_shared<const BioGlossaryData>(BioGlossaryData{std::move(g), std::move(index)});
}

QCoro::Task<BioGlossaryDataPtr> BioGlossaryRepository::loadFresh()
{
    const QString glossary = co_await m_loader(QStringLiteral("bio/glossary.json"));
    std::optional<QString> topics, groups;
    try {
        topics = co_await m_loader(QStringLiteral("bio/topics.json"));
    } catch (...) {
        // Without topics the glossary has no topic titles and no topic check.
    }
    try {
        groups = co_await m_loader(QStringLiteral("bio/groups.json"));
    } catch (...) {
        // Without groups there are no group chips.
    }
    co_return build(glossary, groups, topics);
}

QCoro::Task<BioGlossaryDataPtr> BioGlossaryRepository::load()
{
    if (!m_cached) {
        m_cached = platform::state::SharedFuture<BioGlossaryDataPtr>::fromTask(loadFresh());
        ++m_generation;
    }
    const platform::state::SharedFuture<BioGlossaryDataPtr> pending = *m_cached;
    const quint64 generation = m_generation;
    try {
        BioGlossaryDataPtr data = co_await pending.wait();
        co_return data;
    } catch (...) {
        // Only the load that failed is forgotten, not a newer one started meanwhile.
        if (generation == m_generation)
            m_cached.reset();
        throw;
    }
}

}  // namespace zirvel::glossary
