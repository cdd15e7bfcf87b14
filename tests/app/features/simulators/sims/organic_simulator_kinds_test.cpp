#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// The organic nomenclature kind opens its own screen and draws propan-2-ol as its preview.
TEST(OrganicSimulatorKinds, OpenTheirViewsAndPreviews)
{
    expectKindsOpen({
        {"organic_nomenclature", "organic-nomenclature", "on-preview"},
    });
}
