#include "app/core/content/content_image.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/explainer/explainer_frame.h"
#include "app/features/activities/content/explainer/scene_slideshow.h"
#include "app/features/activities/content/kit/page_dots_bar.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/motion/item_motion.h"

#include "support/test_env.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <boost/json/parse.hpp>
#include <cmath>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

namespace json = boost::json;

const char* kThreeScenes =
    R"({"title":"T","scenes":[{"image":"a.png","caption":"Нэг"},{"image":"b.png"},)"
    R"({"caption":"Гурав"},5,{"image":"c.png","caption":"Дөрөв"},{"image":"d.png","caption":"Тав"}]})";

class SceneSlideshowTest : public ::testing::Test {
protected:
    SceneSlideshowTest()
    {
        registerActivityKits();
        scene.setSceneRect(0, 0, 1280, 720);
        view.setScene(&scene);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(1280, 720);
        view.show();
    }
    ~SceneSlideshowTest() override { delete root; }

    ActivityGame* open(const char* data, bool exam = false)
    {
        content = ActivityContent{QStringLiteral("explainer"), json::parse(data).as_object()};
        game = buildActivityContent({QStringLiteral("act-1"),
                                     {false, false, [this] { ++doneCalls; }},
                                     content,
                                     [] { return new QGraphicsWidget; }});
        root = game;
        if (exam)
            root = new ExamAttempt(game, [this](int c, int t) -> QCoro::Task<void> {
                reports.emplace_back(c, t);
                co_return;
            });
        scene.addItem(root);
        root->setGeometry(QRectF(0, 0, 1280, 720));
        return game;
    }
    ExplainerFrame* frame() const { return qobject_cast<ExplainerFrame*>(game); }
    void click(QGraphicsItem* item)
    {
        ASSERT_NE(item, nullptr);
        const QPoint p = view.mapFromScene(item->mapToScene(item->boundingRect().center()));
        QTest::mouseMove(view.viewport(), p);
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, p);
        for (int i = 0; i < 3; ++i) {
            time.advanceMs(20);
            QCoreApplication::processEvents();
        }
    }

    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    QGraphicsScene scene;
    QGraphicsView view;
    ActivityContent content;
    ActivityGame* game = nullptr;
    QGraphicsWidget* root = nullptr;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(SceneSlideshowTest, OnlyCompleteScenesPlayAndNoneLeftIsBroken)
{
    const auto scenes = explainerScenes(json::parse(kThreeScenes).as_object());
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(scenes[1].caption, QStringLiteral("Дөрөв"));
    for (const char* data : {R"({"scenes":[{"image":"a.png"},{"caption":"x"}]})",
                             R"({"scenes":{"image":"a.png","caption":"x"}})", R"({})"}) {
        delete root;
        root = nullptr;
        open(data);
        EXPECT_NE(qobject_cast<BrokenActivity*>(game), nullptr) << data;
    }
}

TEST_F(SceneSlideshowTest, ColoursComeRoundAfterSixScenes)
{
    EXPECT_EQ(sceneColor(0), 0xFF8E5CD4u);
    EXPECT_EQ(sceneColor(6), 0xFF8E5CD4u);
    EXPECT_EQ(sceneColor(5), 0xFF4DAEE5u);
}

TEST_F(SceneSlideshowTest, EachSceneWaitsFiveSecondsAndAnEarlyDoneHintsToWatchThemAll)
{
    open(kThreeScenes);
    ASSERT_NE(frame(), nullptr);
    EXPECT_EQ(frame()->flow().count(), 3);
    time.advanceMs(4990);
    EXPECT_EQ(frame()->step(), 0);
    time.advanceMs(50);
    EXPECT_EQ(frame()->step(), 1);

    click(frame()->doneButton());
    EXPECT_EQ(frame()->step(), 2);
    EXPECT_EQ(frame()->banner()->shownText(), zirvel::tr("Бүх үзэгдлийг үзээрэй 👉"));
    time.advanceMs(1600);
    EXPECT_EQ(frame()->banner()->state(), FeedbackState::none);

    // A dot is only a mark: a tap on the first one changes nothing.
    click(platform::ui::findByKey(frame(), QStringLiteral("explainer-dot/0")));
    EXPECT_EQ(frame()->step(), 2);

    // The last scene: the stage and the next chevron go nowhere; the bar stands full.
    click(frame()->stage());
    click(platform::ui::findByKey(frame(), QStringLiteral("explainer-next")));
    EXPECT_EQ(frame()->step(), 2);
    EXPECT_EQ(frame()->flow().autoProgress(), 1.0);
    click(frame()->doneButton());
    EXPECT_EQ(frame()->banner()->state(), FeedbackState::correct);
    time.advanceMs(3000);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(SceneSlideshowTest, OneSceneFinishesWithTheContentsSuccessLabelThreeSecondsLater)
{
    open(R"({"title":"T","successLabel":"Сайн байна!","scenes":[{"image":"a.png","caption":"Нэг"}]})");
    ASSERT_NE(frame(), nullptr);
    EXPECT_EQ(frame()->flow().count(), 1);
    EXPECT_EQ(frame()->flow().autoProgress(), 1.0);
    click(frame()->doneButton());
    EXPECT_EQ(frame()->banner()->state(), FeedbackState::correct);
    EXPECT_EQ(frame()->banner()->shownText(), zirvel::tr("Сайн байна!"));
    // The click itself took 60 ms of fake time.
    time.advanceMs(2900);
    EXPECT_EQ(doneCalls, 0);
    time.advanceMs(60);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(SceneSlideshowTest, TheStageTapMovesOnAndAnExamReportsTheScenesSeen)
{
    open(kThreeScenes, true);
    click(frame()->stage());
    EXPECT_EQ(frame()->step(), 1);
    click(frame()->doneButton());
    EXPECT_EQ(frame()->step(), 2);
    click(frame()->doneButton());
    click(frame()->doneButton());
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{3, 3}, {3, 3}}));
    time.advanceMs(5000);
    EXPECT_EQ(frame()->banner()->state(), FeedbackState::none);
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(SceneSlideshowTest, AMissingPictureShowsTheFlaskThatFloatsWithTheLoop)
{
    ScenePicture picture({QStringLiteral("packs/none/missing.png"), QStringLiteral("x")},
                         sceneColor(0));
    picture.resize(400, 400);
    ASSERT_NE(picture.image()->errorItem(), nullptr);
    EXPECT_NEAR(picture.image()->errorItem()->opacity(), 0.5, 1e-9);
    EXPECT_EQ(picture.image()->errorItem()->boundingRect().width(), 90);
    picture.floatLoop().setValue(0.25);
    const platform::ui::Motion m = platform::ui::motionOf(picture.image());
    EXPECT_NEAR(m.offset.y(), 7, 1e-9);
    EXPECT_NEAR(m.tilt * M_PI / 180, 0.02, 1e-9);
}

TEST_F(SceneSlideshowTest, ALargePictureIsFittedIntoItsBox)
{
    ScenePicture picture({QStringLiteral("assets/images/materials_inside.png"), QStringLiteral("x")},
                         sceneColor(0));
    picture.resize(400, 500);
    ASSERT_FALSE(picture.image()->image().isNull());
    const QRectF shown = picture.image()->geometry();
    EXPECT_NEAR(shown.width(), 400, 0.5);
    EXPECT_NEAR(shown.height(), 400.0 * 716 / 1075, 0.5);
    EXPECT_NEAR(shown.center().y(), 250, 0.5);
}

}  // namespace
}  // namespace zirvel
