#pragma once
// The biology glossary for the app: its repository over the static-data reader, the loaded
// glossary (kept once loaded; invalidated to retry) and the biology topics that have lessons.
#include "app/data/glossary/bio_glossary_repository.h"
#include "platform/state/providers.h"

#include <QSet>
#include <memory>
#include <optional>

namespace zirvel {

extern const platform::state::Provider<std::shared_ptr<glossary::BioGlossaryRepository>>
    bioGlossaryRepositoryProvider;
extern const platform::state::FutureProvider<glossary::BioGlossaryDataPtr> bioGlossaryProvider;
// None while nothing limits the biology topics.
extern const platform::state::FutureProvider<std::optional<QSet<QString>>>
    bioGlossaryLiveTopicsProvider;

}  // namespace zirvel
