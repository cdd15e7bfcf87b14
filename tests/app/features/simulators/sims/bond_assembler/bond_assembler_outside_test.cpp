// The bond assembler's electronegativities against Debian's bodr, whose Pauling values are the
// revised table (A. L. Allred, J. Inorg. Nucl. Chem. 17, 215, 1961): every atom of every preset
// shows bodr's value to one decimal, as the label under the atom writes it.
#include "../sim_bodr.h"
#include "app/core/format/number_text.h"
#include "app/features/simulators/sims/bond_assembler/model/bond_assembler.h"
#include "support/outside_peer.h"
#include "support/test_env.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <set>

namespace zirvel::ba {
namespace {

TEST(BondAssemblerOutside, ElectronegativitiesAreThePaulingTablesToOneDecimal)
{
    ZIRVEL_REQUIRE_PEER(QFileInfo::exists(QString::fromUtf8(kBodrElements)), "bodr");
    test_support::TestEnv env;
    const std::map<QString, BodrPoints> bodr = bodrPoints();
    std::set<QString> seen;
    for (BaSection section : kSections)
        for (const BaPresetDef& preset : presetsOf(section)) {
            std::vector<const BaAtomDef*> atoms{preset.anchor};
            for (const BaSatelliteDef& s : preset.satellites)
                atoms.push_back(s.atom);
            for (const BaAtomDef* atom : atoms) {
                if (!atom || atom->electronegativity <= 0)
                    continue;
                const QString symbol = QString::fromLatin1(atom->symbol);
                SCOPED_TRACE(symbol.toStdString());
                ASSERT_TRUE(bodr.count(symbol));
                EXPECT_EQ(numText(atom->electronegativity, 1), numText(bodr.at(symbol).pauling, 1));
                EXPECT_NEAR(atom->electronegativity, bodr.at(symbol).pauling, 0.005);
                seen.insert(symbol);
            }
        }
    // Chlorine 3.16 and magnesium 1.31 are among them, not the 3.0 and 1.2 of the 1960 table.
    EXPECT_TRUE(seen.count(QStringLiteral("Cl")) && seen.count(QStringLiteral("Mg")));
    EXPECT_GE(seen.size(), 7u);
}

}  // namespace
}  // namespace zirvel::ba
