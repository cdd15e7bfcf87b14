#include "app/features/simulators/sims/organic_mechanism/data/om_reactions.h"
#include "app/features/simulators/sims/organic_mechanism/model/om_catalogue_check.h"
#include "app/features/simulators/sims/organic_mechanism/model/om_quiz.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace zirvel;
using namespace zirvel::om;
using platform::app::SeededRandom;

namespace {

const OmReaction& row(const QString& id)
{
    for (const OmReaction& r : omReactions()) {
        if (r.id == id)
            return r;
    }
    ADD_FAILURE() << "no row " << id.toStdString();
    static const OmReaction none;
    return none;
}

QStringList idsWhere(const std::function<bool(const OmReaction&)>& keep)
{
    QStringList out;
    for (const OmReaction& r : omReactions()) {
        if (keep(r))
            out << r.id;
    }
    return out;
}

std::map<QString, int> asMap(const org::OrgCounts& counts)
{
    return {counts.begin(), counts.end()};
}

}  // namespace

TEST(OmCatalogue, EveryRowPassesTheAuthoringChecks)
{
    const QStringList problems = omCatalogueProblems(omReactions());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    // Every scene builds, one frame per step between the start and the products, and every
    // authored broken pair highlights a bond.
    int steps = 0;
    for (const OmReaction& r : omReactions()) {
        SCOPED_TRACE(r.id.toStdString());
        const std::vector<OmFrame> frames = omFrames(r);
        ASSERT_EQ(frames.size(), r.steps.size() + 2);
        for (size_t i = 0; i < r.steps.size(); ++i)
            EXPECT_EQ(frames[i + 1].broken.size(), qsizetype(r.steps[i].broken.size()));
        steps += int(r.steps.size());
    }
    EXPECT_EQ(steps, 83);
}

TEST(OmCatalogue, RowsTypesAndTopicsAsTheLessonsUseThem)
{
    ASSERT_EQ(omReactions().size(), 61u);
    EXPECT_EQ(omReactions().front().id, QStringLiteral("sub-methane-cl-1"));
    const int perType[] = {17, 14, 6, 2, 2, 8, 6, 2, 4};
    for (int i = 0; i < omTypes().size(); ++i) {
        const QString type = omTypes()[i];
        EXPECT_EQ(idsWhere([&](const OmReaction& r) { return r.type == type; }).size(), perType[i])
            << type.toStdString();
    }
    const std::pair<const char*, int> topics[] = {
        {"hydrocarbon", 31}, {"oxygen", 27}, {"arene", 16}, {"nitrogen", 7}, {"halogen", 17}};
    for (const auto& [word, count] : topics) {
        const auto offered = omReactionsForSlug(QStringLiteral("grade-10-%1-lesson").arg(QLatin1String(word)),
                                                omReactions());
        EXPECT_EQ(int(offered.size()), count) << word;
    }
    EXPECT_EQ(omReactionsForSlug(QStringLiteral("nitrogen"), omReactions()).front()->id,
              QStringLiteral("sub-benzene-nitration"));

    EXPECT_EQ(idsWhere([](const OmReaction& r) { return r.markovnikov; }),
              (QStringList{"add-propene-hbr", "add-propene-water", "add-propyne-water", "add-propyne-hcl"}));
    EXPECT_EQ(idsWhere([](const OmReaction& r) { return r.reversible; }),
              (QStringList{"est-acetic-ethanol", "est-acetic-propanol", "hyd-ester-acid"}));
    EXPECT_EQ(idsWhere([](const OmReaction& r) { return r.products.size() != 1; }),
              (QStringList{"hyd-ester-acid", "hyd-ester-naoh"}));
    EXPECT_EQ(idsWhere([](const OmReaction& r) {
                  return std::ranges::any_of(r.steps, [](const OmStep& s) { return !s.marks.empty(); });
              }),
              QStringList{"sub-benzene-nitration"});
    EXPECT_EQ(idsWhere([](const OmReaction& r) { return r.reagentText.isEmpty(); }).size(), 16);
    EXPECT_EQ(idsWhere([](const OmReaction& r) { return r.conditions.trimmed().isEmpty(); }).size(), 0);
    EXPECT_EQ(idsWhere([](const OmReaction& r) { return !omCondAskable(r.conditions); }).size(), 24);
}

TEST(OmCatalogue, EquationsReadAsTheLearnerSeesThem)
{
    const std::pair<const char*, const char*> cases[] = {
        {"sub-methane-cl-1", "CH₄ + Cl₂  →  CH₃Cl + HCl"},
        {"sub-ethanol-na", "2C₂H₅OH + 2Na  →  2C₂H₅ONa + H₂"},
        {"add-acetylene-trimer", "3HC≡CH  →  C₆H₆"},
        {"est-acetic-ethanol", "CH₃COOH + C₂H₅OH  ↔  CH₃COOC₂H₅ + H₂O"},
        {"ox-fehling", "CH₃CHO + NaOH + 2Cu(OH)₂  →  CH₃COONa + Cu₂O↓ + 3H₂O"},
        {"ox-silver-mirror", "CH₃CHO + 2[Ag(NH₃)₂]OH  →  CH₃COONH₄ + 2Ag↓ + 3NH₃ + H₂O"},
        {"pol-ethene", "nCH₂=CH₂  →  [–CH₂–CH₂–]ₙ"},
        {"pol-nylon66", "nH₂N(CH₂)₆NH₂ + nHOOC(CH₂)₄COOH  →  [–NH(CH₂)₆NH–CO(CH₂)₄CO–]ₙ + 2nH₂O"},
        {"n-diazo", "C₆H₅NH₂ + NaNO₂ + 2HCl  →  C₆H₅N₂⁺Cl⁻ + NaCl + 2H₂O"},
    };
    for (const auto& [id, equation] : cases)
        EXPECT_EQ(omEquation(row(QString::fromUtf8(id))), QString::fromUtf8(equation)) << id;
}

TEST(OmCatalogue, ASpeciesDrawnByTheKitHasTheAtomsOfItsFormula)
{
    int drawn = 0;
    for (const OmReaction& r : omReactions()) {
        std::vector<const OmSpecies*> all;
        for (const auto* list : {&r.reactants, &r.products, &r.byproducts}) {
            for (const OmSpecies& s : *list)
                all.push_back(&s);
        }
        if (r.reagent)
            all.push_back(&*r.reagent);
        for (const OmSpecies* s : all) {
            EXPECT_FALSE(s->elementCounts.empty()) << r.id.toStdString() << " " << s->formula.toStdString();
            if (s->structure.isEmpty())
                continue;
            ++drawn;
            EXPECT_EQ(asMap(org::orgParse(s->structure).atomCounts()), asMap(s->elementCounts))
                << r.id.toStdString() << " " << s->formula.toStdString();
        }
    }
    EXPECT_GT(drawn, 100);
}

TEST(OmCatalogue, TheWholeCatalogueMakesAFairQuiz)
{
    const OmQuizPools pools = omQuizPools(omReactions());
    EXPECT_EQ(pools.conditions.size(), 36);
    EXPECT_EQ(pools.products.size(), 100);
    for (std::uint64_t seed : {1u, 2u, 99u, 12345u}) {
        SCOPED_TRACE(seed);
        SeededRandom rng(seed);
        const std::vector<OmQuestion> quiz = omBuildQuiz({}, omReactions(), rng);
        ASSERT_EQ(quiz.size(), 10u);
        EXPECT_EQ(quiz[2].kind, OmQKind::markov);
        EXPECT_EQ(quiz[7].kind, OmQKind::markov);
        EXPECT_NE(quiz[2].reaction, quiz[7].reaction);
        for (const OmQuestion& q : quiz) {
            std::set<QString> canon;
            for (const QString& o : q.options)
                canon.insert(omCanonOption(o));
            EXPECT_EQ(canon.size(), 4u) << q.reaction->id.toStdString();
            if (q.kind == OmQKind::type && q.reaction->id == QStringLiteral("sub-aspirin"))
                EXPECT_FALSE(q.options.contains(omTypeLabel(QStringLiteral("эфиржих"))));
        }
    }
}
