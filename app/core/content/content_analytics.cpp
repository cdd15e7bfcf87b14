#include "app/core/content/content_analytics.h"

namespace zirvel {

namespace {
ContentEventHook& hook()
{
    static ContentEventHook h;
    return h;
}
}  // namespace

void logContentEvent(const QString& name, const boost::json::object& params)
{
    if (auto& h = hook())
        h(name, params);
}

void setContentEventHook(ContentEventHook h)
{
    hook() = std::move(h);
}

}  // namespace zirvel
