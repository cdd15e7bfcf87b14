#include "app/core/services/built_pages.h"

#include "platform/state/services.h"

namespace zirvel {

namespace {

struct InstalledCheck {
    BuiltPageCheck check;
};

// One answer for each service container: the shell's, once it has started in it.
const platform::state::ServiceProvider<InstalledCheck> builtPageCheckProvider(
    "builtPageCheck", [](platform::state::Ref&) { return std::make_shared<InstalledCheck>(); });

}  // namespace

void setBuiltPageCheck(BuiltPageCheck c)
{
    platform::state::service(builtPageCheckProvider).check = std::move(c);
}

bool leadsToBuiltPage(const QString& location)
{
    const BuiltPageCheck& check = platform::state::service(builtPageCheckProvider).check;
    return !check || check(location);
}

}  // namespace zirvel
