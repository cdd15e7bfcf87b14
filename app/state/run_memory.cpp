#include "app/state/run_memory.h"

namespace zirvel {

const platform::state::ServiceProvider<RunMemory> runMemoryProvider(
    "runMemory", [](platform::state::Ref&) { return std::make_shared<RunMemory>(); });

}  // namespace zirvel
