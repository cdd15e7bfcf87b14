#include "app/features/simulators/sims/common/organic/org_condensed.h"

#include "org_example_tables.h"
#include "org_test_print.h"

#include <gtest/gtest.h>

using namespace zirvel::org;

// The whole example table; "CC(C)=C" is written as a valid formula, not "CH₃–C=CH₂–CH₃".
TEST(OrgCondensed, ExampleTable)
{
    for (const auto& c : testdata::condensedCases()) {
        SCOPED_TRACE(c.smiles.toStdString());
        EXPECT_EQ(orgCondensed(orgParse(c.smiles)), c.condensed);
    }
}

TEST(OrgCondensed, FusedRingsAndOddInputs)
{
    EXPECT_EQ(orgCondensed(orgParse(QStringLiteral("c1ccc2ccccc2c1"))), QStringLiteral("C₁₀H₈"));
    EXPECT_EQ(orgCondensed(OrgMol()), QString());
}
