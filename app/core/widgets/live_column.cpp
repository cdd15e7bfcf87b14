#include "app/core/widgets/live_column.h"

namespace zirvel {

LiveColumn::LiveColumn(platform::state::ProviderContainer& container, Build build)
{
    m_consumer = std::make_unique<platform::state::Consumer>(
        container, [this, build = std::move(build)](platform::state::Consumer& c) {
            clear();
            build(*this, c);
        });
    m_consumer->rebuild();
}

// The subscriptions end before the children go.
LiveColumn::~LiveColumn() = default;

}  // namespace zirvel
