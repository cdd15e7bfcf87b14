#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// The industrial process simulator opens its own view and draws its own preview.
TEST(IndustrySimulatorKinds, OpenTheirViewsAndPreviews)
{
    expectKindsOpen({{"industrial_process", "industrial-process", "industrial-process-preview"}});
}
