#pragma once
// A column whose children are built from providers and built again whenever one of them
// changes: a sheet opened before its data has come shows its placeholder and then the data as
// soon as it arrives, and stays true to later changes while it is open. The build starts from an
// empty column each time; the column's own settings (spacing, padding, key) stay.
#include "platform/state/consumer.h"
#include "platform/ui/layout/linear_box.h"

#include <functional>
#include <memory>

namespace zirvel {

class LiveColumn : public platform::ui::Column {
    Q_OBJECT
public:
    using Build = std::function<void(LiveColumn&, platform::state::Consumer&)>;
    // Builds once at once, then again after each change of what the build watched.
    LiveColumn(platform::state::ProviderContainer& container, Build build);
    ~LiveColumn() override;

private:
    std::unique_ptr<platform::state::Consumer> m_consumer;
};

}  // namespace zirvel
