#include "app/features/simulators/sims/organic/model/org_condensed.h"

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

// Charged structures keep the hydrogens and charges they have: a carboxylate is no acid.
TEST(OrgCondensed, IonsKeepTheirHydrogens)
{
    struct Row {
        const char* smiles;
        const char* condensed;
    };
    const Row rows[] = {
        {"CC(=O)[O-]", "CH₃–COO⁻"},       {"[O-]C=O", "HCOO⁻"},
        {"[O-]C(=O)C(=O)O", "HOOC–COO⁻"}, {"[O-]C(=O)c1ccccc1", "C₆H₅–COO⁻"},
        {"[c-]1ccccc1", "C₆H₅⁻"},         {"Cc1cc[c-]cc1", "C₆H₄⁻–CH₃"},
        {"CC[O-]", "CH₃–CH₂–O⁻"},         {"C[N+](C)(C)C", "CH₃–N⁺(CH₃)₂–CH₃"},
        {"C[C+](C)C", "CH₃–C⁺(CH₃)–CH₃"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.smiles);
        EXPECT_EQ(orgCondensed(orgParse(QString::fromUtf8(r.smiles))),
                  QString::fromUtf8(r.condensed));
    }
}
