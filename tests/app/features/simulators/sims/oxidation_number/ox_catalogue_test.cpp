#include "app/features/simulators/sims/nomenclature_lab/model/nomen_model.h"
#include "app/features/simulators/sims/oxidation_number/model/ox_tasks.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ox;

namespace {

int given(const OxTask& task, const QString& symbol)
{
    for (const auto& [s, v] : task.known)
        if (s == symbol)
            return v;
    ADD_FAILURE() << task.formula.toStdString() << " gives nothing for " << symbol.toStdString();
    return 0;
}

}  // namespace

// The tasks whose compounds the nomenclature catalogue also lists agree with its ions: the given
// number of the cation is its charge, and the answer is what the anion's charge leaves for the
// asked element once its other atoms are counted (MnO₄⁻: −1 − 4 × (−2) = +7).
TEST(OxCatalogue, AnswersFollowTheCataloguesAnionCharges)
{
    QStringList shared;
    for (const OxTask& task : oxTasks()) {
        const QString formula = rl::rlSub(task.formula);
        const nomen::NomenCompound* entry = nullptr;
        for (const nomen::NomenCompound& c : nomen::nomenCompounds())
            if (c.formula == formula)
                entry = &c;
        if (!entry)
            continue;
        shared << task.formula;
        SCOPED_TRACE(task.formula.toStdString());
        const std::optional<nomen::NomenIon> cation = nomen::nomenIon(entry->cation);
        const std::optional<nomen::NomenIon> anion = nomen::nomenIon(entry->anion);
        ASSERT_TRUE(cation && anion);
        EXPECT_EQ(given(task, cation->symbol), cation->charge);

        const rl::AtomCounts atoms = rl::rlParse(anion->symbol);
        ASSERT_GT(atoms.count(task.element), 0) << "the asked element is not in the anion";
        qint64 rest = anion->charge;
        for (const auto& [symbol, n] : atoms.items())
            if (symbol != task.element)
                rest -= n * given(task, symbol);
        EXPECT_EQ(rest % atoms.count(task.element), 0);
        EXPECT_EQ(task.answer(), rest / atoms.count(task.element));
    }
    EXPECT_EQ(shared, (QStringList{"H2SO4", "HNO3", "H3PO4", "H2CO3", "KMnO4", "Na2SO3", "CaCO3",
                                   "NaHCO3", "Ca3(PO4)2"}));
}
