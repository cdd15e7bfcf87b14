#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// The molecule shape, polarity and light simulators open their own views and draw their own
// previews.
TEST(MoleculeSimulatorKinds, OpenTheirViews)
{
    expectKindsOpen({
        {"molecule_shapes_basics", "molecule-shapes-basics", "molecule-shapes-basics-preview"},
        {"molecule_shapes", "molecule-shapes", "molecule-shapes-preview"},
        {"molecule_polarity", "molecule-polarity", "molecule-polarity-preview"},
        {"molecules_light", "molecules-light", "molecules-light-preview"},
    });
}
