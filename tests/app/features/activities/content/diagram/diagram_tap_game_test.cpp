#include "app/core/json/json_text.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"
#include "app/features/activities/content/diagram/diagram_tap_game.h"

#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_entry.h"
#include "platform/time/fake_time.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <algorithm>
#include <gtest/gtest.h>

namespace zirvel::biokit {
namespace {

const Diagram& body()
{
    static const Diagram d = *Diagram::tryParse(*jsonf::parse(QStringLiteral(R"({"regions":{
        "heart":{"label":"Зүрх","circle":[0.5,0.3,0.08]},
        "lung":{"label":"Уушги","circle":[0.25,0.3,0.1]},
        "kidneyL":{"label":"Бөөр","circle":[0.4,0.7,0.05]},
        "kidneyR":{"label":"Бөөр","circle":[0.6,0.7,0.05]}}})")));
    return d;
}

struct Fixture {
    test_support::TestEnv env;
    platform::time::FakeTime time;
    QGraphicsScene scene;
    int done = 0;
    DiagramTapGame* game = nullptr;

    std::vector<std::pair<int, int>> reports;

    explicit Fixture(const char* json, bool inExam = false, QSizeF size = {1100, 700})
    {
        auto def =
            DiagramTapDef::tryParse(*jsonf::parseObject(QString::fromUtf8(json)), body());
        game = new DiagramTapGame("Гарчиг", "", "Баяр хүргэе! ✨", std::move(*def),
                                  {false, false, [this] { ++done; }});
        QGraphicsWidget* root = game;
        if (inExam)
            root = new ExamAttempt(game, [this](int c, int t) -> QCoro::Task<void> {
                reports.emplace_back(c, t);
                co_return;
            });
        scene.addItem(root);
        root->setGeometry(QRectF(QPointF(), size));
        QCoreApplication::processEvents();
    }
    void settle()
    {
        for (int i = 0; i < 10; ++i) {
            time.advanceMs(20);
            QCoreApplication::processEvents();
        }
    }
    QGraphicsWidget* find(const QString& name)
    {
        settle();
        for (auto* item : scene.items()) {
            if (auto* w = item->isWidget() ? static_cast<QGraphicsWidget*>(item) : nullptr;
                w && w->objectName() == name)
                return w;
        }
        return nullptr;
    }
};

TEST(DiagramTapGameTest, PickAcceptsEitherOfAPairAndMarksTheAcceptedRegion)
{
    Fixture f(R"({"rounds":[{"answer":["kidneyL","kidneyR"],"prompt":"Нэг бөөр"},
                            {"answer":["kidneyL","kidneyR"],"prompt":"Нөгөө бөөр"},"heart"]})");
    f.game->pressDone();  // nothing selected: wrong, nothing marked
    EXPECT_EQ(f.game->flow().feedback(), FeedbackState::wrong);
    EXPECT_EQ(f.game->question(), 0);

    f.game->tapRegion("kidneyR");
    f.game->pressDone();
    EXPECT_EQ(f.game->found(), QStringList{"kidneyL"});  // the first unused answer of the pair
    EXPECT_EQ(f.game->question(), 1);
    f.time.advanceMs(BioDoneFlow::kStepMs);
    f.game->tapRegion("kidneyR");
    f.game->pressDone();
    EXPECT_EQ(f.game->found(), (QStringList{"kidneyL", "kidneyR"}));

    f.game->tapRegion("lung");
    f.game->pressDone();
    EXPECT_EQ(f.game->flow().feedback(), FeedbackState::wrong);
    f.game->tapRegion("heart");
    f.game->pressDone();
    EXPECT_TRUE(f.game->flow().solved());
    f.game->tapRegion("lung");  // taps while solved change nothing
    EXPECT_FALSE(f.game->selected());
    f.time.advanceMs(BioDoneFlow::kFinishMs);
    EXPECT_EQ(f.done, 1);
}

TEST(DiagramTapGameTest, PathTakesBackARepeatedTapAndRedsOnlyTheWrongSteps)
{
    Fixture f(R"({"mode":"path","sequence":["lung","heart","kidneyL"],
                  "captions":["","Цус шахна"]})");
    EXPECT_FALSE(f.game->holdsAnswers());  // nothing tapped: leaving loses nothing
    f.game->tapRegion("lung");
    EXPECT_TRUE(f.game->holdsAnswers());
    f.game->tapRegion("heart");
    f.game->tapRegion("heart");  // the second tap takes the first back
    EXPECT_EQ(f.game->taps(), QStringList{"lung"});
    f.game->pressDone();  // a right but short start: nothing drawn turns red
    EXPECT_EQ(f.game->wrongSteps(), std::vector<int>{});
    EXPECT_EQ(f.game->flow().feedback(), FeedbackState::wrong);

    f.game->clearTaps();
    EXPECT_FALSE(f.game->holdsAnswers());
    for (const char* id : {"heart", "lung", "kidneyL"})  // the first two swapped
        f.game->tapRegion(id);
    f.game->pressDone();
    EXPECT_EQ(f.game->wrongSteps(), (std::vector<int>{0, 1}));
    f.game->undo();  // any change ends the wrong state
    EXPECT_EQ(f.game->wrongSteps(), std::vector<int>{});
    f.game->clearTaps();
    for (const char* id : {"lung", "heart", "kidneyR"})  // the other kidney shares the label
        f.game->tapRegion(id);
    f.game->pressDone();
    // A caption makes the end a review, which waits for the learner.
    EXPECT_TRUE(f.game->flow().reviewing());
    ASSERT_EQ(f.game->reviewItems().size(), 3u);
    EXPECT_EQ(f.game->reviewItems()[1].explanation, u"Цус шахна");
    f.time.advanceMs(BioDoneFlow::kFinishMs);
    EXPECT_EQ(f.done, 0);
}

// The places a path's pictures start in: every one moved, none lost or doubled.
TEST(DiagramTapGameTest, MixedPlacesLeaveNoPictureInItsOwnPlace)
{
    EXPECT_EQ(mixedPlaces(0), std::vector<int>{});
    EXPECT_EQ(mixedPlaces(1), std::vector<int>{0});  // nothing to mix with
    for (int count = 2; count <= 8; ++count) {
        for (int run = 0; run < 40; ++run) {
            const std::vector<int> places = mixedPlaces(count);
            ASSERT_EQ(int(places.size()), count);
            std::vector<int> sorted = places;
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < count; ++i) {
                EXPECT_EQ(sorted[size_t(i)], i);
                EXPECT_NE(places[size_t(i)], i) << "count " << count;
            }
        }
    }
    // Only a figure given without a variant is mixed; a diagram of shapes stays as it is.
    const auto figure = *jsonf::parse(QStringLiteral(
        R"({"figure":"bio-mitosis-stages","regions":{"interphase":{},"prophase":{}}})"));
    const auto mixed = withMixedPictures(figure);
    ASSERT_TRUE(mixed.is_object() && mixed.as_object().contains("variant"));
    EXPECT_EQ(jsonf::text(mixed.as_object().at("variant").as_string()), u"places:1,0");
    for (const char* kept : {R"({"figure":"bio-graticule","variant":"cell","regions":{"cell":{}}})",
                             R"({"regions":{"a":{"circle":[0.5,0.5,0.1]}}})", R"("leaf_sample")"}) {
        const auto value = *jsonf::parse(QString::fromUtf8(kept));
        EXPECT_EQ(withMixedPictures(value), value) << kept;
    }
}

constexpr const char* kPairs = R"({"rounds":[{"answer":["kidneyL","kidneyR"],"prompt":"Нэг бөөр"},
    {"answer":["kidneyL","kidneyR"],"prompt":"Нөгөө бөөр"},"heart"]})";

TEST(DiagramTapGameTest, ExamPickScoresInQuestionOrderUsingUpPairedAnswers)
{
    struct Case {
        const char* name;
        std::vector<const char*> picks;  // "" confirms without a selection
        std::pair<int, int> report;
    };
    const Case cases[] = {
        {"the same kidney twice counts for both", {"kidneyR", "kidneyR", "heart"}, {3, 3}},
        {"a wrong first pick", {"lung", "kidneyL", "heart"}, {2, 3}},
        {"no selection ends at once", {"kidneyL", ""}, {1, 3}},
        {"nothing at all", {""}, {0, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(kPairs, true);
        for (const char* id : c.picks) {
            if (*id)
                f.game->tapRegion(QString::fromUtf8(id));
            f.game->pressDone();
        }
        ASSERT_EQ(f.reports.size(), 1u);
        EXPECT_EQ(f.reports[0], c.report);
        EXPECT_EQ(f.game->flow().feedback(), FeedbackState::none);
        EXPECT_TRUE(f.game->found().isEmpty());  // an exam marks nothing found
    }
}

TEST(DiagramTapGameTest, ExamPathReportsTheMatchingPositionsAtTheFirstDone)
{
    Fixture f(R"({"mode":"path","sequence":["lung","heart","kidneyL"]})", true);
    for (const char* id : {"lung", "kidneyR", "kidneyL"})
        f.game->tapRegion(id);
    f.game->pressDone();
    ASSERT_EQ(f.reports.size(), 1u);
    EXPECT_EQ(f.reports[0], (std::pair<int, int>{2, 3}));
    EXPECT_EQ(f.game->wrongSteps(), std::vector<int>{});
}

TEST(DiagramTapGameTest, ThePanelShrinksToFitAShortStage)
{
    // A long question and a hint over four rows overflow a small stage.
    const char* many = R"({"rounds":[{"answer":"heart","prompt":"Цусыг бүх биеэр шахаж, хүчилтөрөгч болон шим тэжээлийг эд эс бүрт хүргэдэг булчинлаг эрхтэн аль нь вэ? Зургаас олж дараарай.","hint":"Цээжний хөндийд, хоёр уушгины дунд байрладаг."},"lung","kidneyL","kidneyR"]})";
    {
        Fixture roomy(R"({"rounds":["heart","lung"]})", false, {1100, 700});
        auto* fits = static_cast<BioShrinkToFit*>(roomy.find("tap-panel"));
        ASSERT_TRUE(fits);
        EXPECT_EQ(fits->scale(), 1);
    }
    Fixture cramped(many, false, {700, 300});
    auto* shrunk = static_cast<BioShrinkToFit*>(cramped.find("tap-panel"));
    ASSERT_TRUE(shrunk);
    EXPECT_LT(shrunk->scale(), 1);
    // Scaled, the whole column stays inside the panel.
    QGraphicsWidget* column = shrunk->childItems().isEmpty()
                                  ? nullptr
                                  : static_cast<QGraphicsWidget*>(shrunk->childItems().first());
    ASSERT_TRUE(column);
    const QRectF inside = shrunk->mapRectFromItem(column, column->rect());
    EXPECT_GE(inside.top(), -0.5);
    EXPECT_LE(inside.bottom(), shrunk->size().height() + 0.5);
    EXPECT_LE(inside.width(), shrunk->size().width() + 0.5);
}

}  // namespace
}  // namespace zirvel::biokit
