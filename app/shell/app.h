#pragma once
#include <string>
#include <vector>

namespace zirvel {

// Entry point of the application library, called once by the host on the UI thread after the
// engine exists. The arguments (UTF-8, without the program path) are accepted but not read.
// Returns 0 when the root view is in place.
int appMain(const std::vector<std::string>& arguments);

}  // namespace zirvel
