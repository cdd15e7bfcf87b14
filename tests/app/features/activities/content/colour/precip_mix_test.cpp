#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/colour/precip_mix.h"
#include "app/features/activities/content/kit/zoom_stage.h"

#include "support/test_env.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

using Model = PrecipMixModel;

// The lessons' grid, cell by cell: the engine plus the departures must give exactly this.
TEST(PrecipPairsTest, TheEngineWithTheDeparturesGivesTheLessonsGrid)
{
    const char* grid[Model::kCations][Model::kAnions] = {
        {"AgCl↓", "Ag₂SO₄↓", "AgOH↓", "Ag₂CO₃↓", "—"}, {"—", "BaSO₄↓", "—", "BaCO₃↓", "—"},
        {"—", "—", "Cu(OH)₂↓", "CuCO₃↓", "—"},         {"—", "—", "Fe(OH)₃↓", "Fe(OH)₃↓", "—"},
        {"—", "CaSO₄↓", "Ca(OH)₂↓", "CaCO₃↓", "—"},    {"—", "—", "—", "—", "—"},
    };
    int precipitates = 0;
    for (int c = 0; c < Model::kCations; ++c)
        for (int a = 0; a < Model::kAnions; ++a) {
            const PrecipCell cell = Model::cell(c, a);
            EXPECT_EQ(cell.label, QString::fromUtf8(grid[c][a]))
                << Model::cations()[c].toStdString() << " + " << Model::anions()[a].toStdString();
            EXPECT_EQ(cell.precipitates, cell.label != QStringLiteral("—"));
            precipitates += cell.precipitates;
        }
    EXPECT_EQ(precipitates, 13);
}

// Every departure must still differ from the engine (or name an ion the engine lacks); one the
// engine has come to agree with should be removed.
TEST(PrecipPairsTest, EveryDepartureIsStillNeeded)
{
    for (const PairDeparture& d : pairDepartures()) {
        const auto engine = enginePairResult(d.cation, d.anion);
        if (!engine)
            continue;  // an ion the engine lacks
        EXPECT_TRUE(engine->precipitates != d.precipitates || engine->product != d.product)
            << d.cation.toStdString() << " + " << d.anion.toStdString() << " agrees now";
    }
    EXPECT_FALSE(enginePairResult(QStringLiteral("Ag"), QStringLiteral("CrO4")));
}

TEST(PrecipMixModelTest, TheStartPairCountsAndEveryPairOnTheWayIsRecorded)
{
    Model model;
    EXPECT_EQ(model.current().label, QStringLiteral("BaSO₄↓"));
    EXPECT_EQ(model.firstLine(), QStringLiteral("Ba²⁺ + SO₄²⁻ → BaSO₄↓"));
    EXPECT_EQ(model.secondLine(), QStringLiteral("цагаан тунадас үүслээ!"));
    EXPECT_EQ(model.examScore(), 2);
    // Two taps to Ag⁺ + Cl⁻ pass Ag⁺ + SO₄²⁻.
    EXPECT_TRUE(model.chooseCation(0));
    EXPECT_EQ(model.firstLine(), QStringLiteral("2 Ag⁺ + SO₄²⁻ → Ag₂SO₄↓"));
    EXPECT_FALSE(model.chooseCation(0));
    model.chooseAnion(0);
    EXPECT_EQ(model.tried(), (QSet<QString>{"1-1", "0-1", "0-0"}));
    EXPECT_EQ(model.precipitateCount(), 3);

    Model fresh;
    fresh.chooseCation(5);  // Na⁺: clear
    EXPECT_EQ(fresh.firstLine(), QStringLiteral("Na⁺ + SO₄²⁻ → уусмал"));
    EXPECT_EQ(fresh.secondLine(), QStringLiteral("Тунадас үүсэхгүй — тунгалаг хэвээр."));
    EXPECT_EQ(fresh.current().colour, 0xFFBFE3F5u);
    fresh.chooseCation(4);
    fresh.chooseAnion(2);
    EXPECT_EQ(fresh.current().colour, 0xFFEFF7FAu);
    EXPECT_EQ(fresh.current().colourName, QStringLiteral("сүүн цагаан"));
}

TEST(PrecipMixModelTest, FourPairsAndTwoPrecipitatesExploreIt)
{
    Model model;
    for (int c : {0, 5, 2})  // Ag₂SO₄ precipitates, Na₂SO₄ and CuSO₄ do not
        model.chooseCation(c);
    EXPECT_TRUE(model.explored());
    EXPECT_EQ(model.hint(), QStringLiteral("Хангалттай туршлаа — ✓ товчийг дараарай!"));

    Model one;
    for (int c : {5, 2, 3})  // only the start pair precipitates
        one.chooseCation(c);
    EXPECT_EQ(one.tried().size(), 4);
    EXPECT_FALSE(one.explored());
    EXPECT_EQ(one.examScore(), 5);
    // The note asks for what the rule counts: four pairs are enough, as the first model shows.
    EXPECT_EQ(one.hint(), QStringLiteral("Дор хаяж 4 хослол туршиж, 2 тунадас олоорой."));
}

class PrecipMixTest : public ::testing::Test {
protected:
    ~PrecipMixTest() override { delete root; }

    PrecipMix* open(bool inExam = false)
    {
        delete root;
        auto* game = new PrecipMix({QStringLiteral("Тунадас"),
                                    QStringLiteral("Баяр хүргэе! ✨"),
                                    {false, false, [this] { ++doneCalls; }},
                                    nullptr});
        root = game;
        if (inExam)
            root = new ExamAttempt(game, [this](int c, int t) -> QCoro::Task<void> {
                reports.emplace_back(c, t);
                co_return;
            });
        return game;
    }

    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    QPointer<QGraphicsWidget> root;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(PrecipMixTest, DoneInformsUntilExploredThenFinishesAndAnExamGetsTheStartPair)
{
    PrecipMix* game = open();
    root->resize(1064, 600);
    EXPECT_EQ(game->firstLineShown(), QStringLiteral("Ba²⁺ + SO₄²⁻ → BaSO₄↓"));
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::info);
    time.advanceMs(2200);
    for (int c : {0, 5, 2})
        game->chooseCation(c);
    EXPECT_EQ(game->hintShown(), QStringLiteral("Хангалттай туршлаа — ✓ товчийг дараарай!"));
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    time.advanceMs(3000);
    EXPECT_EQ(doneCalls, 1);

    open(true)->pressDone();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{2, 6}}));
}

TEST_F(PrecipMixTest, TheStageAndWhatItHoldsStayInsideTheGameAtEverySize)
{
    PrecipMix* game = open();
    // 800 × 450 is a 1280 × 720 window at the app's zoom: too low to zoom, laid out as it is.
    for (QSizeF size : {QSizeF(1064, 600), QSizeF(1280, 720), QSizeF(800, 450), QSizeF(700, 380)}) {
        root->resize(size);
        auto* stage = static_cast<QGraphicsWidget*>(game->zoom()->childItems().front());
        const QRectF shown = stage->mapRectToItem(game, stage->rect());
        EXPECT_LE(shown.right(), size.width() - 19) << size.width() << "x" << size.height();
        EXPECT_LE(shown.bottom(), size.height() - 15) << size.width() << "x" << size.height();
        // What the stage holds follows the size it was given.
        for (QGraphicsItem* child : stage->childItems())
            EXPECT_LE(child->mapRectToParent(child->boundingRect()).right(), stage->size().width())
                << size.width() << "x" << size.height();
    }
}

TEST(PrecipMixStageTest, TheStageGrowsToAtMost1Point4AndNotBelow400High)
{
    EXPECT_DOUBLE_EQ(ZoomStage::fitFor(PrecipMix::kDesign, {1064, 462}).scale, 1.4);
    EXPECT_DOUBLE_EQ(ZoomStage::fitFor(PrecipMix::kDesign, {2000, 1000}).scale, 1.4);
    EXPECT_DOUBLE_EQ(ZoomStage::fitFor(PrecipMix::kDesign, {1064, 399}).scale, 1.0);
}

}  // namespace
}  // namespace zirvel
