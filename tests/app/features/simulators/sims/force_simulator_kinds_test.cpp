#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// The force and charge simulators open their own views and draw their previews.
TEST(ForceSimulatorKinds, OpenTheirViewsAndDrawnPreviews)
{
    expectKindsOpen({
        {"atomic_interactions", "atomic-interactions", "atomic-interactions-preview"},
        {"coulombs_law", "coulomb", "coulomb-preview"},
        {"balloons_static", "balloons", "balloons-preview"},
    });
}
