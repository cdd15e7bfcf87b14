#pragma once
// The app-wide search index: built on first use from the visible catalogue, the glossary, the
// periodic table and the fixed pages, and built again whenever one of those inputs changes.
#include "app/core/search/global_search.h"
#include "platform/state/providers.h"

#include <memory>

namespace zirvel {

using SearchIndexPtr = std::shared_ptr<const search::SearchIndex>;
extern const platform::state::FutureProvider<SearchIndexPtr> searchIndexProvider;

}  // namespace zirvel
