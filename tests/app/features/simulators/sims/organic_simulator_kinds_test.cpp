#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// The organic kinds open their own screens: nomenclature draws propan-2-ol as its preview, the
// mechanism simulator propene and HBr over 2-bromopropane.
TEST(OrganicSimulatorKinds, OpenTheirViewsAndPreviews)
{
    expectKindsOpen({
        {"organic_mechanism", "organic-mechanism", "om-preview"},
        {"organic_nomenclature", "organic-nomenclature", "on-preview"},
    });
}
