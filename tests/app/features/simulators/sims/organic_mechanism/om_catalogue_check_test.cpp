#include "app/features/simulators/sims/organic_mechanism/model/om_catalogue_check.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zirvel;
using namespace zirvel::om;

namespace {

// The first chlorination of methane as authored: C 0, H 1–4, Cl 5 and 6.
OmReaction sound()
{
    OmReaction r;
    r.id = QStringLiteral("sub-methane-cl-1");
    r.type = QStringLiteral("халах");
    OmSpecies methane;
    methane.formula = QStringLiteral("CH₄");
    r.reactants = {methane};
    OmStep step;
    step.structures = {QStringLiteral("[CH4]"), QStringLiteral("ClCl")};
    step.broken = {{0, 1}, {6, 5}};
    step.formed = {{0, 5}, {1, 6}};
    step.arrows = {{0, 5, 1, 0.4}};
    step.marks = {{5, QStringLiteral("δ−")}};
    r.steps = {step};
    r.startStructures = {QStringLiteral("C"), QStringLiteral("ClCl")};
    r.productStructures = {QStringLiteral("CCl"), QStringLiteral("Cl")};
    return r;
}

}  // namespace

TEST(OmCatalogueCheck, ASoundRowPassesAndEachSlipIsNamed)
{
    EXPECT_TRUE(omCatalogueProblems(std::vector<OmReaction>{sound()}).empty());
    // Breaking a bond the step itself forms is sound too.
    OmReaction formedThenBroken = sound();
    formedThenBroken.steps[0].broken.push_back({1, 6});
    EXPECT_TRUE(omCatalogueProblems(std::vector<OmReaction>{formedThenBroken}).empty());

    struct Case {
        const char* name;
        std::function<void(OmReaction&)> slip;
        QString problem;
    };
    const Case cases[] = {
        {"a structure the kit cannot read", [](OmReaction& r) { r.steps[0].structures[1] = QStringLiteral("Cl("); },
         QStringLiteral("sub-methane-cl-1: step 1: the structure \"Cl(\" does not read")},
        {"a start structure the kit cannot read", [](OmReaction& r) { r.startStructures = {QStringLiteral("C1C")}; },
         QStringLiteral("sub-methane-cl-1: start: the structure \"C1C\" does not read")},
        {"a broken pair with no bond", [](OmReaction& r) { r.steps[0].broken.push_back({2, 5}); },
         QStringLiteral("sub-methane-cl-1: step 1: the broken pair 2–5 matches no bond")},
        {"a formed pair outside", [](OmReaction& r) { r.steps[0].formed.push_back({0, 7}); },
         QStringLiteral("sub-methane-cl-1: step 1: the formed pair 0–7 lies outside the scene")},
        {"an arrow through an atom outside", [](OmReaction& r) { r.steps[0].arrows[0].via = 9; },
         QStringLiteral("sub-methane-cl-1: step 1: the arrow 0→5 lies outside the scene")},
        {"a mark outside", [](OmReaction& r) { r.steps[0].marks[-1] = QStringLiteral("⊕"); },
         QStringLiteral("sub-methane-cl-1: step 1: the mark on atom -1 lies outside the scene")},
        {"an id without its type's prefix", [](OmReaction& r) { r.type = QStringLiteral("нэгдэх"); },
         QStringLiteral("sub-methane-cl-1: the id of this type starts with add-")},
        {"an unknown type", [](OmReaction& r) { r.type = QStringLiteral("шинэ"); },
         QStringLiteral("sub-methane-cl-1: unknown type")},
        {"no step", [](OmReaction& r) { r.steps.clear(); }, QStringLiteral("sub-methane-cl-1: no step")},
        {"a coefficient of 0", [](OmReaction& r) { r.reactants[0].coef = 0; },
         QStringLiteral("sub-methane-cl-1: CH₄ has a coefficient below 1")},
    };
    for (const Case& c : cases) {
        OmReaction r = sound();
        c.slip(r);
        const QStringList problems = omCatalogueProblems(std::vector<OmReaction>{r});
        ASSERT_EQ(problems.size(), 1) << c.name << ": " << problems.join(QStringLiteral(" / ")).toStdString();
        EXPECT_TRUE(problems[0].startsWith(c.problem)) << c.name << ": " << problems[0].toStdString();
    }
    const QStringList twice = omCatalogueProblems(std::vector<OmReaction>{sound(), sound()});
    EXPECT_EQ(twice, QStringList{QStringLiteral("sub-methane-cl-1: the id is used twice")});
    for (const QString& type : omTypes())
        EXPECT_FALSE(omTypePrefix(type).isEmpty()) << type.toStdString();
}
