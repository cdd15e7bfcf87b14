// The tester's conductivities against the handbook's: CRC Handbook, "Electrical resistivity of
// pure metals", 20 °C: Cu 59.6, Al 37.7, Fe 10.0 MS/m, shown relative to copper.
#include "app/features/simulators/sims/property_tester/model/property_tester.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::pt;

TEST(PropertyTesterOutside, MetalConductivitiesAreTheHandbooksRelativeToCopper)
{
    const std::pair<const char*, double> published[] = {
        {"Зэс", 59.6}, {"Хөнгөн цагаан", 37.7}, {"Төмөр", 10.0}};
    for (const auto& [name, msPerM] : published) {
        bool found = false;
        for (const PtMaterial& m : ptMaterials())
            if (m.name == QString::fromUtf8(name)) {
                found = true;
                EXPECT_NEAR(m.conductivity, msPerM / 59.6, 0.02) << name;
            }
        EXPECT_TRUE(found) << name;
    }
}
