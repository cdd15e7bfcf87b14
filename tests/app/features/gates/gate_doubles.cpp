#include "gate_doubles.h"

namespace kit_test {

// g++ 12 reports a maybe-uninitialised move of the empty optional in the notifier's
// construction, a known false positive for optionals of Qt containers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
FakePolls::FakePolls() = default;
#pragma GCC diagnostic pop

}  // namespace kit_test
