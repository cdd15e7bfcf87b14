#include "app/state/run_memory.h"

namespace zirvel {

const platform::state::ServiceProvider<RunMemory> runMemoryProvider(
    "runMemory", [](platform::state::Ref&) { return std::make_shared<RunMemory>(); });

namespace {
QString promptKey(const QString& flag, const QString& userId)
{
    return userId + QLatin1Char(':') + flag;
}
}  // namespace

void settleFirstRunPrompt(const QString& flag, const QString& userId)
{
    platform::state::service(runMemoryProvider).settledFirstRunPrompts.insert(promptKey(flag, userId));
}

bool firstRunPromptSettled(const QString& flag, const QString& userId)
{
    return platform::state::service(runMemoryProvider).settledFirstRunPrompts.contains(
        promptKey(flag, userId));
}

}  // namespace zirvel
