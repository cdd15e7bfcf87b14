#include "app/core/json/json_text.h"
#include "app/features/activities/content/bio_activity_kit_frame.h"
#include "app/features/activities/content/diagram_tap_game.h"

#include "platform/time/fake_time.h"
#include "support/test_env.h"

#include <QGraphicsScene>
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

    explicit Fixture(const char* json)
    {
        auto def =
            DiagramTapDef::tryParse(*jsonf::parseObject(QString::fromUtf8(json)), body());
        game = new DiagramTapGame("Гарчиг", "", "Баяр хүргэе! ✨", std::move(*def),
                                  {false, false, [this] { ++done; }});
        scene.addItem(game);
        game->setGeometry(QRectF(0, 0, 1100, 700));
        QCoreApplication::processEvents();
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

TEST(DiagramTapGameTest, PathTakesBackARepeatedTapAndRedsFromTheFirstWrongStep)
{
    Fixture f(R"({"mode":"path","sequence":["lung","heart","kidneyL"],
                  "captions":["","Цус шахна"]})");
    f.game->tapRegion("lung");
    f.game->tapRegion("heart");
    f.game->tapRegion("heart");  // the second tap takes the first back
    EXPECT_EQ(f.game->taps(), QStringList{"lung"});
    f.game->pressDone();  // a right but short start: nothing drawn turns red
    EXPECT_EQ(f.game->mismatchAt(), 1);
    EXPECT_EQ(f.game->flow().feedback(), FeedbackState::wrong);

    f.game->tapRegion("kidneyL");
    f.game->tapRegion("heart");
    f.game->pressDone();
    EXPECT_EQ(f.game->mismatchAt(), 1);
    f.game->undo();  // any change ends the wrong state
    EXPECT_FALSE(f.game->mismatchAt());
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

}  // namespace
}  // namespace zirvel::biokit
