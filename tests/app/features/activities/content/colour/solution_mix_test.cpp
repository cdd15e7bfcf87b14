#include "../kept_pictures_check.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/colour/solution_mix.h"
#include "app/features/activities/content/colour/solution_mix_model.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "support/ui/image_difference.h"

#include "support/test_env.h"

#include <QMap>
#include <QPointer>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

using Model = SolutionMixModel;

// The lessons' 26 products; the engine plus the departures must give exactly these for every
// cation and anion the bottles hold, and nothing for any other pair.
TEST(SolutionMixModelTest, TheEngineWithTheDeparturesGivesTheLessonsProducts)
{
    const QMap<QString, QString> expected{
        {"Ag⁺|Cl⁻", "AgCl"},       {"Ag⁺|I⁻", "AgI"},         {"Ag⁺|OH⁻", "AgOH"},
        {"Ag⁺|CO₃²⁻", "Ag₂CO₃"},   {"Ag⁺|S²⁻", "Ag₂S"},       {"Ag⁺|CrO₄²⁻", "Ag₂CrO₄"},
        {"Ag⁺|SO₄²⁻", "Ag₂SO₄"},   {"Pb²⁺|Cl⁻", "PbCl₂"},     {"Pb²⁺|I⁻", "PbI₂"},
        {"Pb²⁺|OH⁻", "Pb(OH)₂"},   {"Pb²⁺|CO₃²⁻", "PbCO₃"},   {"Pb²⁺|S²⁻", "PbS"},
        {"Pb²⁺|CrO₄²⁻", "PbCrO₄"}, {"Pb²⁺|SO₄²⁻", "PbSO₄"},   {"Ba²⁺|SO₄²⁻", "BaSO₄"},
        {"Ba²⁺|CO₃²⁻", "BaCO₃"},   {"Ba²⁺|CrO₄²⁻", "BaCrO₄"}, {"Cu²⁺|OH⁻", "Cu(OH)₂"},
        {"Cu²⁺|CO₃²⁻", "CuCO₃"},   {"Cu²⁺|S²⁻", "CuS"},       {"Fe³⁺|OH⁻", "Fe(OH)₃"},
        {"Fe³⁺|CO₃²⁻", "Fe(OH)₃"}, {"Fe³⁺|S²⁻", "FeS"},       {"Fe²⁺|OH⁻", "Fe(OH)₂"},
        {"Fe²⁺|CO₃²⁻", "FeCO₃"},   {"Fe²⁺|S²⁻", "FeS"},
    };
    QSet<QString> cations, anions;
    for (const MixBottle& b : Model::bottles()) {
        cations << b.cation;
        anions << b.anion;
    }
    QMap<QString, QString> got;
    for (const QString& c : cations)
        for (const QString& a : anions)
            if (const auto hit = Model::productOf(c, a)) {
                got.insert(c + "|" + a, hit->product);
                EXPECT_EQ(hit->gas, c == "Fe³⁺" && a == "CO₃²⁻") << hit->product.toStdString();
                EXPECT_TRUE(chemOf(hit->product).has_value()) << hit->product.toStdString();
            }
    EXPECT_EQ(got, expected);
}

TEST(SolutionMixModelTest, MixingResolvesHitsAndTheLiquidLeftBehind)
{
    const auto index = [](const char* formula) {
        for (int i = 0; i < Model::bottles().size(); ++i)
            if (Model::bottles()[i].formula == QString::fromUtf8(formula))
                return i;
        return -1;
    };
    const QColor neutral = QColor::fromRgba(Model::kNeutral);
    const MixOutcome copper = Model::resolve(index("CuSO₄"), index("NaOH"));
    ASSERT_EQ(copper.hits.size(), 1);
    EXPECT_EQ(copper.hits[0].product, QStringLiteral("Cu(OH)₂"));
    EXPECT_EQ(copper.mixColour, neutral);

    const MixOutcome none = Model::resolve(index("CuSO₄"), index("NaCl"));
    EXPECT_TRUE(none.hits.isEmpty());
    EXPECT_EQ(none.mixColour, QColor(0x96, 0xD7, 0xF5));  // halfway 0xFF4FC3F7 → 0xFFDDEBF2

    const MixOutcome chromate = Model::resolve(index("K₂CrO₄"), index("AgNO₃"));
    ASSERT_EQ(chromate.hits.size(), 1);
    EXPECT_EQ(chromate.hits[0].product, QStringLiteral("Ag₂CrO₄"));
    EXPECT_EQ(chromate.mixColour, neutral);

    const MixOutcome iron = Model::resolve(index("FeCl₃"), index("Na₂CO₃"));
    ASSERT_EQ(iron.hits.size(), 1);
    EXPECT_TRUE(iron.hits[0].gas);
    EXPECT_EQ(Model::frame(0.5, {150, 170}, neutral, neutral, 1, true).bubbles.size(), 4);
    EXPECT_EQ(Model::pairKey(11, 0), Model::pairKey(0, 11));
    Model model;
    model.tapBottle(index("FeCl₃"));
    model.tapBottle(index("Na₂CO₃"));
    model.mix();
    EXPECT_EQ(model.cardLines(), (QStringList{"2 Fe³⁺ + 3 CO₃²⁻ + 3 H₂O → 2 Fe(OH)₃↓ + 3 CO₂↑",
                                              "улаан бор тунадас үүслээ!", "CO₂ хий ялгарна"}));
}

TEST(SolutionMixModelTest, TheSameBottleCountsNothingAndPairsCountOnce)
{
    Model model;
    model.tapBottle(3);
    model.tapBottle(3);
    ASSERT_TRUE(model.mix());
    EXPECT_TRUE(model.outcome()->sameBottle);
    EXPECT_EQ(model.cardLines(), QStringList{"Ижил уусмал — юу ч өөрчлөгдөхгүй"});
    EXPECT_TRUE(model.tried().isEmpty());

    // A tap after a mix starts a new choice with that bottle as A.
    model.tapBottle(0);
    EXPECT_FALSE(model.outcome());
    EXPECT_EQ(model.selA(), 0);
    EXPECT_FALSE(model.canMix());
    model.tapBottle(11);
    model.mix();
    model.tapBottle(11);
    model.tapBottle(0);
    model.mix();
    EXPECT_EQ(model.tried(), QSet<QString>{"0-11"});
    EXPECT_EQ(model.found(), QSet<QString>{"0-11"});

    // 4 tried and 2 found: (6, 9) in an exam.
    for (auto [a, b] : {std::pair{6, 11}, {3, 6}, {9, 11}}) {
        model.tapBottle(a);
        model.tapBottle(b);
        model.mix();
    }
    EXPECT_EQ(model.tried().size(), 4);
    EXPECT_EQ(model.found().size(), 2);
    EXPECT_EQ(model.examScore(), 6);
    EXPECT_EQ(model.hint(),
              QStringLiteral("6 өөр хольц туршиж, 3 тунадас олоорой (хольц: 4/6, тунадас: 2/3)."));
}

TEST(SolutionMixModelTest, TheBeakerFillsItsLayerAsParticlesLand)
{
    const QSizeF canvas(150, 170);
    const QColor a = QColor::fromRgba(0xFF4FC3F7), b = QColor::fromRgba(0xFFDDEBF2);
    const BeakerFrame mid = Model::frame(0.6, canvas, a, b, 1, false);
    EXPECT_EQ(mid.landed, 2);
    EXPECT_DOUBLE_EQ(mid.layer, 2.0 / 12 * 0.16 * 170);
    ASSERT_EQ(mid.falling.size(), 8);
    // The falling ones are particles 2 to 9; particle 8 is the seventh. Its sine is negative:
    // the absolute value is taken before the fraction.
    EXPECT_NEAR(mid.falling[6].centre.x() / canvas.width(), 0.623, 5e-4);
    EXPECT_EQ(mid.liquid, b);  // the colour change is over at half time

    const BeakerFrame end = Model::frame(1, canvas, a, b, 2, true);
    EXPECT_EQ(end.landed, 12);
    EXPECT_DOUBLE_EQ(end.layer, 0.16 * 170);
    EXPECT_TRUE(end.falling.isEmpty());
    EXPECT_TRUE(end.bubbles.isEmpty());
    EXPECT_DOUBLE_EQ(Model::cardOpacity(0.86), 0.5);
}

class SolutionMixTest : public ::testing::Test {
protected:
    ~SolutionMixTest() override { delete root; }

    SolutionMix* open(bool inExam = false)
    {
        delete root;
        auto* game = new SolutionMix({QStringLiteral("Уусмал"),
                                      QStringLiteral("Баяр хүргэе! ✨"),
                                      {false, false, [this] { ++doneCalls; }},
                                      nullptr});
        root = game;
        if (inExam)
            root = new ExamAttempt(game, [this](int c, int t) -> QCoro::Task<void> {
                reports.emplace_back(c, t);
                co_return;
            });
        root->resize(1064, 600);
        return game;
    }
    static void mixPair(SolutionMix* game, int a, int b)
    {
        game->tapBottle(a);
        game->tapBottle(b);
        game->mix();
    }

    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    QPointer<QGraphicsWidget> root;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(SolutionMixTest, AMixRunsItsBeakerAndANewBottleResetsIt)
{
    SolutionMix* game = open();
    game->mix();  // nothing chosen
    EXPECT_FALSE(game->model().outcome());
    mixPair(game, 3, 6);
    time.advanceMs(700);
    EXPECT_NEAR(game->runTime(), 0.5, 0.02);
    time.advanceMs(800);
    EXPECT_DOUBLE_EQ(game->runTime(), 1);
    game->tapBottle(4);
    EXPECT_DOUBLE_EQ(game->runTime(), 0);
    EXPECT_FALSE(game->model().outcome());
    game->clearChoice();
    EXPECT_FALSE(game->model().selA());
}

TEST_F(SolutionMixTest, TheRunAt700MsIsTheSameAtAnyFrameRate)
{
    std::vector<double> seen;
    for (int frameMs : {33, 16, 7}) {
        SolutionMix* game = open();
        game->tapBottle(4);
        game->tapBottle(7);
        game->mix();
        for (int elapsed = 0; elapsed < 700;) {
            const int step = std::min(frameMs, 700 - elapsed);
            time.advanceMs(step);
            elapsed += step;
        }
        seen.push_back(game->runTime());
    }
    // The animation starts on the next 60 Hz tick; after that only time counts.
    EXPECT_NEAR(seen[0], 0.5, 1.0 / 60 * 1000 / SolutionMixModel::kRunMs);
    EXPECT_DOUBLE_EQ(seen[1], seen[0]);
    EXPECT_DOUBLE_EQ(seen[2], seen[0]);
}

TEST_F(SolutionMixTest, DoneNeedsSixPairsWithThreePrecipitatesAndAnExamCountsBoth)
{
    SolutionMix* game = open();
    // Precipitates: AgNO₃ + NaCl, CuSO₄ + NaOH; clear: NaOH + NaCl, KI + NaCl, Na₂S + NaCl, Na₂CO₃
    // + NaCl.
    for (auto [a, b] : {std::pair{0, 11}, {3, 6}, {6, 11}, {9, 11}, {8, 11}, {7, 11}})
        mixPair(game, a, b);
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::info);
    time.advanceMs(2200);
    mixPair(game, 2, 7);  // BaCO₃
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    time.advanceMs(3000);
    EXPECT_EQ(doneCalls, 1);

    // DONE too early says what is still missing, whichever it is.
    struct Row {
        std::vector<std::pair<int, int>> pairs;
        const char* note;
    };
    const Row rows[] = {
        {{{0, 11}, {3, 6}}, "Дахиад 4 өөр хольц туршиж, 1 тунадас олоорой ⚗️"},
        {{{0, 11}, {3, 6}, {2, 7}}, "Тунадас бүгд олдлоо! Дахиад 3 өөр хольц туршаарай ⚗️"},
        {{{0, 11}, {3, 6}, {6, 11}, {9, 11}, {8, 11}, {7, 11}}, "Дахиад 1 тунадас олоорой ⚗️"},
    };
    for (const Row& row : rows) {
        game = open();
        for (auto [a, b] : row.pairs)
            mixPair(game, a, b);
        game->pressDone();
        EXPECT_EQ(game->feedback(), FeedbackState::info) << row.note;
        EXPECT_EQ(game->feedbackText(), QString::fromUtf8(row.note));
    }

    game = open(true);
    for (auto [a, b] : {std::pair{0, 11}, {3, 6}, {6, 11}, {9, 11}})
        mixPair(game, a, b);
    game->pressDone();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{6, 9}}));
    EXPECT_EQ(game->feedback(), FeedbackState::none);
}

// The bottles and chips, the result card and the beaker's glass are kept as pictures; after each
// kind of change the game looks as a new one in the same state does.
TEST_F(SolutionMixTest, KeptPicturesFollowEveryChange)
{
    using kept_pictures::Shown;
    struct Row {
        const char* name;
        std::function<void(SolutionMix&)> before;
        int beforeMs;
        std::function<void(SolutionMix&, Shown&)> change;
        int changeMs = 0;
        double zoom = 1;
    };
    const auto mixed = [](SolutionMix& g) { mixPair(&g, 3, 6); };
    const auto none = [](SolutionMix&, Shown&) {};
    const std::vector<Row> rows = {
        {"a choice", [](SolutionMix&) {}, 0,
         [](SolutionMix& g, Shown&) {
             g.tapBottle(3);
             g.tapBottle(6);
         }},
        {"a mix runs on", [](SolutionMix& g) { mixPair(&g, 4, 7); }, 400, none, 800},
        {"a new choice after a mix", mixed, 1600, [](SolutionMix& g, Shown&) { g.tapBottle(2); }},
        {"a smaller window", mixed, 1600, [](SolutionMix&, Shown& s) { s.root->resize(760, 430); }},
        {"a zoom", mixed, 1600, none, 0, 2},
    };
    for (const Row& row : rows) {
        const auto make = [] {
            return new SolutionMix({QStringLiteral("Уусмал"), {}, {}, nullptr});
        };
        SolutionMix* game = make();
        SolutionMix* fresh = make();
        // The stage shows at 1.25, a zoom its text draws at as glyphs both before and after.
        Shown shown(game, {1060, 600});
        Shown reference(fresh, {1060, 600});
        row.before(*game);
        row.before(*fresh);
        time.advanceMs(row.beforeMs);
        shown.draw(1);
        shown.draw(1);
        row.change(*game, shown);
        row.change(*fresh, reference);
        time.advanceMs(row.changeMs);
        EXPECT_LE(test_support::largestDifference(shown.draw(row.zoom),
                                                  reference.drawUncached(row.zoom),
                                                  test_support::Alpha::compared),
                  2)
            << row.name;
    }
}

}  // namespace
}  // namespace zirvel
