#include "app/features/simulators/sims/organic_mechanism/model/om_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace zirvel;
using namespace zirvel::om;

namespace {

OmSpecies species(QString formula, int coef = 1, QString structure = {}, QString name = {})
{
    OmSpecies s;
    s.formula = std::move(formula);
    s.coef = coef;
    s.structure = std::move(structure);
    s.name = std::move(name);
    return s;
}

// The first chlorination of methane: C 0, H 1–4, Cl 5 and 6 in the step's scene.
OmReaction chlorination()
{
    OmReaction r;
    r.id = QStringLiteral("sub-methane-cl-1");
    r.type = QStringLiteral("халах");
    r.reactants = {species(QStringLiteral("CH₄"), 1, QStringLiteral("C"), QStringLiteral("Метан"))};
    r.reagent = species(QStringLiteral("Cl₂"), 1, QStringLiteral("ClCl"));
    r.conditions = QStringLiteral("гэрэл (hν)");
    r.products = {species(QStringLiteral("CH₃Cl"), 1, QStringLiteral("CCl"))};
    r.byproducts = {species(QStringLiteral("HCl"))};
    OmStep step;
    step.text = QStringLiteral("C–H ба Cl–Cl холбоо тасарна.");
    step.structures = {QStringLiteral("[CH4]"), QStringLiteral("ClCl")};
    step.broken = {{0, 1}, {6, 5}};     // the second written the other way round
    step.formed = {{0, 5}, {1, 6}, {3, 7}};  // 7 lies outside the scene: skipped
    step.arrows = {{0, 5, 1, 0.4}};
    step.marks = {{5, QStringLiteral("δ−")}};
    step.caption = QStringLiteral("шилжилтийн төлөв");
    r.steps = {step};
    r.startStructures = {QStringLiteral("C"), QStringLiteral("ClCl")};
    r.productStructures = {QStringLiteral("CCl"), QStringLiteral("Cl")};
    r.tags = {QStringLiteral("hydrocarbon"), QStringLiteral("halogen")};
    return r;
}

OmReaction withSteps(int count)
{
    OmReaction r = chlorination();
    r.steps.assign(size_t(count), r.steps.front());
    return r;
}

}  // namespace

TEST(OmCombine, LaysMoleculesSideBySideCentredOnTheAxis)
{
    const OmCombined c = omCombine({QStringLiteral("[CH4]"), QStringLiteral("ClCl")});
    ASSERT_EQ(c.mol.atoms.size(), 7u);
    EXPECT_EQ(c.mol.atoms[0].el, QStringLiteral("C"));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(c.mol.atoms[size_t(i)].el, QStringLiteral("H")) << i;
    EXPECT_EQ(c.mol.atoms[5].el, QStringLiteral("Cl"));
    EXPECT_EQ(c.mol.atoms[6].el, QStringLiteral("Cl"));
    // Methane's rightmost atom, then the gap of 1.4 to the leftmost chlorine.
    double methaneRight = -1e9, minY = 1e9, maxY = -1e9;
    for (int i = 0; i <= 4; ++i) {
        methaneRight = std::max(methaneRight, c.mol.atoms[size_t(i)].x);
        minY = std::min(minY, c.mol.atoms[size_t(i)].y);
        maxY = std::max(maxY, c.mol.atoms[size_t(i)].y);
    }
    EXPECT_NEAR(std::min(c.mol.atoms[5].x, c.mol.atoms[6].x) - methaneRight, 1.4, 1e-9);
    EXPECT_NEAR(minY + maxY, 0, 1e-9);
    EXPECT_NEAR(c.mol.atoms[5].y + c.mol.atoms[6].y, 0, 1e-9);
    // Bonds keep their molecule's atoms: the Cl–Cl bond is 5–6.
    EXPECT_GE(c.mol.bondBetween(5, 6), 0);
    EXPECT_GE(c.mol.bondBetween(0, 1), 0);
    EXPECT_LT(c.mol.bondBetween(0, 5), 0);

    // A ring's atoms move with their molecule.
    const OmCombined ring = omCombine({QStringLiteral("O"), QStringLiteral("c1ccccc1")});
    ASSERT_EQ(ring.mol.rings.size(), 1u);
    for (int i : ring.mol.rings[0])
        EXPECT_GE(i, 1);
    EXPECT_TRUE(omCombine({}).mol.atoms.empty());
    EXPECT_THROW(omCombine({QStringLiteral("C"), QStringLiteral("C(")}), org::OrgParseException);
}

TEST(OmFrames, StartEveryStepThenTheProducts)
{
    for (const auto& [steps, frames] : {std::pair{1, 3}, {4, 6}})
        EXPECT_EQ(omFrames(withSteps(steps)).size(), size_t(frames)) << steps;

    const std::vector<OmFrame> f = omFrames(chlorination());
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].title, QStringLiteral("Эхлэл"));
    EXPECT_EQ(f[0].text, QStringLiteral("Эх бодис. Нөхцөл: гэрэл (hν)."));
    EXPECT_TRUE(f[0].broken.isEmpty() && f[0].formed.isEmpty() && f[0].arrows.empty());
    EXPECT_EQ(f[0].mol.atoms.size(), 3u);  // C, Cl, Cl: implicit hydrogens are not atoms

    const OmFrame& step = f[1];
    EXPECT_EQ(step.title, QStringLiteral("Алхам 1"));
    EXPECT_EQ(step.caption, QStringLiteral("шилжилтийн төлөв"));
    EXPECT_EQ(step.marks.at(5), QStringLiteral("δ−"));
    // Two formed bonds appended after the scene's own; the pair reaching atom 7 skipped.
    const int own = int(omCombine({QStringLiteral("[CH4]"), QStringLiteral("ClCl")}).mol.bonds.size());
    ASSERT_EQ(int(step.mol.bonds.size()), own + 2);
    EXPECT_EQ(step.formed, (QSet<int>{own, own + 1}));
    EXPECT_EQ(step.mol.bonds[size_t(own)].a, 0);
    EXPECT_EQ(step.mol.bonds[size_t(own)].b, 5);
    // Broken pairs found in either direction, among the scene's own bonds.
    EXPECT_EQ(step.broken, (QSet<int>{step.mol.bondBetween(0, 1), step.mol.bondBetween(5, 6)}));
    ASSERT_EQ(step.arrows.size(), 1u);
    EXPECT_EQ(step.arrows[0].fromAtom, 0);
    EXPECT_EQ(step.arrows[0].toAtom, 5);
    EXPECT_EQ(step.arrows[0].bondPartner, 1);
    EXPECT_DOUBLE_EQ(step.arrows[0].bend, 0.4);

    EXPECT_EQ(f[2].title, QStringLiteral("Бүтээгдэхүүн"));
    EXPECT_EQ(f[2].mol.atoms.size(), 3u);
}

TEST(OmFrames, StartAndProductTexts)
{
    struct Case {
        const char* name;
        QString reagentText;
        QString conditions;
        bool products;
        QString start;
        QString end;
    };
    const Case cases[] = {
        {"reagent and conditions", QStringLiteral("KOH (усан уусмал)"), QStringLiteral("халаана"), true,
         QStringLiteral("Эх бодис ба урвалж KOH (усан уусмал). Нөхцөл: халаана."),
         QStringLiteral("Бүтээгдэхүүн: CH₃Cl, HCl.")},
        {"reagent only", QStringLiteral("Br₂ (усан)"), {}, true,
         QStringLiteral("Эх бодис ба урвалж Br₂ (усан)."), QStringLiteral("Бүтээгдэхүүн: CH₃Cl, HCl.")},
        {"neither, nothing made", {}, {}, false, QStringLiteral("Эх бодис."),
         QStringLiteral("Урвал дууслаа.")},
    };
    for (const Case& c : cases) {
        OmReaction r = chlorination();
        r.reagentText = c.reagentText;
        r.conditions = c.conditions;
        if (!c.products) {
            r.products.clear();
            r.byproducts.clear();
        }
        const auto f = omFrames(r);
        EXPECT_EQ(f.front().text, c.start) << c.name;
        EXPECT_EQ(f.back().text, c.end) << c.name;
    }
    OmReaction broken = chlorination();
    broken.steps[0].structures = {QStringLiteral("C1CC")};
    EXPECT_THROW(omFrames(broken), org::OrgParseException);
}

TEST(OmEquation, SidesAndArrow)
{
    struct Case {
        const char* name;
        QString type;
        std::vector<OmSpecies> reactants;
        std::optional<OmSpecies> reagent;
        std::vector<OmSpecies> products;
        std::vector<OmSpecies> byproducts;
        bool reversible;
        QString equation;
    };
    const Case cases[] = {
        {"polymerisation of ethene", QStringLiteral("полимержих"), {species(QStringLiteral("CH₂=CH₂"))}, {},
         {species(QStringLiteral("[–CH₂–CH₂–]ₙ"))}, {}, false,
         QStringLiteral("nCH₂=CH₂  →  [–CH₂–CH₂–]ₙ")},
        {"nylon", QStringLiteral("полимержих"),
         {species(QStringLiteral("H₂N(CH₂)₆NH₂")), species(QStringLiteral("HOOC(CH₂)₄COOH"))}, {},
         {species(QStringLiteral("[–NH(CH₂)₆NH–CO(CH₂)₄CO–]ₙ"))}, {species(QStringLiteral("H₂O"), 2)}, false,
         QStringLiteral("nH₂N(CH₂)₆NH₂ + nHOOC(CH₂)₄COOH  →  [–NH(CH₂)₆NH–CO(CH₂)₄CO–]ₙ + 2nH₂O")},
        {"acetylene trimer, no reagent", QStringLiteral("нэгдэх"), {species(QStringLiteral("HC≡CH"), 3)}, {},
         {species(QStringLiteral("C₆H₆"))}, {}, false, QStringLiteral("3HC≡CH  →  C₆H₆")},
        {"esterification, reversible, a reagent", QStringLiteral("эфиржих"),
         {species(QStringLiteral("CH₃COOH")), species(QStringLiteral("C₂H₅OH"))}, species(QStringLiteral("H₂SO₄")),
         {species(QStringLiteral("CH₃COOC₂H₅"))}, {species(QStringLiteral("H₂O"))}, true,
         QStringLiteral("CH₃COOH + C₂H₅OH + H₂SO₄  ↔  CH₃COOC₂H₅ + H₂O")},
        {"combustion coefficients", QStringLiteral("исэлдэх"), {species(QStringLiteral("CH₄"))},
         species(QStringLiteral("O₂"), 2), {species(QStringLiteral("CO₂"))}, {species(QStringLiteral("H₂O"), 2)},
         false, QStringLiteral("CH₄ + 2O₂  →  CO₂ + 2H₂O")},
    };
    for (const Case& c : cases) {
        OmReaction r;
        r.type = c.type;
        r.reactants = c.reactants;
        r.reagent = c.reagent;
        r.products = c.products;
        r.byproducts = c.byproducts;
        r.reversible = c.reversible;
        EXPECT_EQ(omEquation(r), c.equation) << c.name;
    }
}

TEST(OmTypes, TableOrderLabelsColoursAndUnknownKeys)
{
    EXPECT_EQ(omTypes().size(), 9);
    EXPECT_EQ(omTypes().front(), QStringLiteral("халах"));
    EXPECT_EQ(omTypes().back(), QStringLiteral("азот"));
    EXPECT_EQ(omTypeLabel(QStringLiteral("азот")), QStringLiteral("Азотын нэгдэл"));
    EXPECT_EQ(omTypeColor(QStringLiteral("полимержих"), Qt::black), QColor::fromRgba(0xFF8E5CD4));
    EXPECT_EQ(omTypeLabel(QStringLiteral("шинэ")), QStringLiteral("шинэ"));
    EXPECT_EQ(omTypeColor(QStringLiteral("шинэ"), Qt::black), QColor(Qt::black));

    std::vector<OmReaction> rs(3);
    rs[0].type = QStringLiteral("азот");
    rs[1].type = QStringLiteral("халах");
    rs[2].type = QStringLiteral("азот");
    EXPECT_EQ(omTypesIn(rs), (QStringList{QStringLiteral("халах"), QStringLiteral("азот")}));
}

TEST(OmSlug, ScopeWordAndTheReactionsOffered)
{
    std::vector<OmReaction> catalogue(4);
    catalogue[0].tags = {QStringLiteral("hydrocarbon")};
    catalogue[1].tags = {QStringLiteral("oxygen")};
    catalogue[2].tags = {QStringLiteral("oxygen"), QStringLiteral("hydrocarbon")};
    catalogue[3].tags = {QStringLiteral("overview")};
    struct Case {
        QString slug;
        std::optional<QString> scope;
        std::vector<int> offered;
    };
    const Case cases[] = {
        {QStringLiteral("organic-oxygen-hydrocarbon"), QStringLiteral("hydrocarbon"), {0, 2}},
        {QStringLiteral("Alcohols_OXYGEN"), QStringLiteral("oxygen"), {1, 2}},
        {QStringLiteral("nitrogen-amines"), QStringLiteral("nitrogen"), {0, 1, 2, 3}},  // none tagged
        {QStringLiteral("organic-mechanism"), std::nullopt, {0, 1, 2, 3}},
        {QStringLiteral("overview"), std::nullopt, {0, 1, 2, 3}},
        {QStringLiteral("haloarene"), QStringLiteral("arene"), {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(omScopeFromSlug(c.slug), c.scope) << c.slug.toStdString();
        std::vector<int> got;
        for (const OmReaction* r : omReactionsForSlug(c.slug, catalogue))
            got.push_back(int(r - catalogue.data()));
        EXPECT_EQ(got, c.offered) << c.slug.toStdString();
    }
}

TEST(OmStructureFor, KeepsEachListAndTurnsFailuresIntoNone)
{
    EXPECT_FALSE(omStructureFor({}).has_value());
    const int before = omStructureParses();
    const auto water = omStructureFor({QStringLiteral("O"), QStringLiteral("[H+]")});
    ASSERT_TRUE(water.has_value());
    EXPECT_EQ(water->atoms.size(), 2u);
    EXPECT_FALSE(omStructureFor({QStringLiteral("C(C")}).has_value());
    EXPECT_EQ(omStructureParses(), before + 2);
    // Asked again, neither is parsed again: the none is kept as well.
    EXPECT_FALSE(omStructureFor({QStringLiteral("C(C")}).has_value());
    EXPECT_EQ(omStructureFor({QStringLiteral("O"), QStringLiteral("[H+]")})->atoms.size(), 2u);
    EXPECT_EQ(omStructureParses(), before + 2);
    // Joined by "|": two structures are not the one string they would run into.
    EXPECT_EQ(omStructureFor({QStringLiteral("OC"), QStringLiteral("C")})->atoms.size(), 3u);
}
