#include "app/data/data_analytics.h"

namespace zirvel {

namespace {
DataEventHook& eventHook()
{
    static DataEventHook hook;
    return hook;
}

SignedInUserHook& userHook()
{
    static SignedInUserHook hook;
    return hook;
}
}  // namespace

void logDataEvent(const QString& name, const boost::json::object& params)
{
    if (eventHook())
        eventHook()(name, params);
}

void noteSignedInUser(const AppUser& user)
{
    if (userHook())
        userHook()(user);
}

void setDataEventHook(DataEventHook hook)
{
    eventHook() = std::move(hook);
}

void setSignedInUserHook(SignedInUserHook hook)
{
    userHook() = std::move(hook);
}

}  // namespace zirvel
