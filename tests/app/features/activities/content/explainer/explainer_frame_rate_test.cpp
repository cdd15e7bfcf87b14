#include "explainer_harness.h"

#include <QSet>
#include <gtest/gtest-spi.h>

namespace zirvel::explainer_test {
namespace {

// One row per kind built on the explainer frame; a new animation adds its row here.
const ExplainerCase kCases[] = {
    {"Slideshow", "explainer",
     R"({"scenes":[{"image":"a.png","caption":"Нэг"},{"image":"b.png","caption":"Хоёр"},)"
     R"({"image":"c.png","caption":"Гурав"}]})"},
    {"ConceptIntro", "concept_intro",
     R"({"title":"Бодис","points":[{"label":"Нэг","caption":"Нэг"},{"caption":"Хоёр"},{"caption":"Гурав"}]})"},
    {"Atom", "atom_build"},
    {"Phase", "phase_build"},
    {"Bond", "bond_build"},
    {"Covalent", "covalent_build"},
    {"Metallic", "metallic_build"},
    {"Reaction", "reaction_build"},
    {"Ion", "ion_build"},
    {"Crystal", "crystal_build"},
    {"Valence", "valence_build"},
    {"Neutralize", "neutralize_build"},
    {"Diffuse", "diffuse_build"},
    {"Isotope", "isotope_build"},
    {"Electrolysis", "electrolysis_build"},
    {"Mass", "mass_build"},
    {"Energy", "energy_build"},
    {"Discovery", "discovery_build"},
};

class ExplainerFrameRate : public ::testing::TestWithParam<ExplainerCase> {};

TEST_P(ExplainerFrameRate, ThirtySecondsUntouchedLookTheSameAtThirtySixtyAndHundredFortyFourHertz)
{
    const ExplainerCase& c = GetParam();
    const ExplainerRun at60 = playUntouched(c, 60);
    ASSERT_FALSE(at60.moments.empty());
    // The walk reaches the last step and stays there.
    EXPECT_EQ(at60.moments.back().step, std::min(at60.steps - 1, int(at60.moments.size()) - 1));
    expectSameStage(at60, playUntouched(c, 30), std::string(c.kind) + " at 30 Hz");
    expectSameStage(at60, playUntouched(c, 144), std::string(c.kind) + " at 144 Hz");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExplainerFrameRate, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExplainerFrameRateHarness, NoticesAStageTwoFramesBehind)
{
    const ExplainerCase atom{"Atom", "atom_build"};
    const ExplainerRun at60 = playUntouched(atom, 60);
    size_t marks = 0;
    for (const StageMoment& m : at60.moments)
        marks += m.marks.size();
    EXPECT_GT(marks, 6u * 10);
    const ExplainerRun late = playUntouched(atom, 60, 30000, 67);
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        expectSameStage(at60, late, "late");
    }
    EXPECT_GT(failures.size(), 0);
}

TEST(ExplainerFrameRateTable, EveryKindBuiltOnTheExplainerFrameHasARow)
{
    test_support::TestEnv env;
    registerActivityKits();
    QSet<QString> rows;
    for (const ExplainerCase& c : kCases)
        rows.insert(QString::fromLatin1(c.kind));
    const QStringList unbuilt = unbuiltActivityKinds();
    for (const QString& kind : activityKinds()) {
        if (unbuilt.contains(kind) || rows.contains(kind))
            continue;
        // Built from empty content: a kind that needs more gives nothing, which says it is no
        // animation that plays by itself.
        const ActivityContent content{kind, boost::json::object{}};
        ActivityGame* game = buildActivityContent({QStringLiteral("act-any"), {}, content, {}});
        EXPECT_EQ(qobject_cast<ExplainerFrame*>(game), nullptr) << kind.toStdString();
        delete game;
    }
}

}  // namespace
}  // namespace zirvel::explainer_test
