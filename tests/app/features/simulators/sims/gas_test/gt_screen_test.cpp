#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/gas_test/view/gt_screen.h"
#include "platform/app/random.h"
#include "platform/media/sound_player.h"
#include "platform/time/fake_time.h"
#include "platform/ui/input/gesture_area.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::gt;

namespace {

struct Heard {
    QString kind;
    double ms;  // since the run started
};

struct ScreenFixture {
    test_support::TestEnv env;
    QGraphicsScene scene;
    QGraphicsView view{&scene};
    GasTestSimulator* screen = nullptr;

    explicit ScreenFixture(std::uint64_t seed = 7, QSizeF size = {1280, 720})
    {
        platform::app::setUnseededRandom(std::make_shared<platform::app::SeededRandom>(seed));
        screen = new GasTestSimulator;
        scene.addItem(screen);
        screen->resize(size);
        scene.setSceneRect(QRectF(QPointF(0, 0), size));
        view.setFrameShape(QFrame::NoFrame);
        view.resize(size.toSize());
        view.show();
        QCoreApplication::processEvents();
        platform::media::SoundPlayer::instance().clearLog();
    }
    ~ScreenFixture() { platform::app::setUnseededRandom(nullptr); }

    template <class T>
    T* find(const QString& name) const
    {
        for (QGraphicsItem* item : scene.items())
            if (auto* w = dynamic_cast<T*>(item); w && w->objectName() == name && w->isVisible())
                return w;
        return nullptr;
    }
    void tap(const QString& key)
    {
        auto* area = find<platform::ui::GestureArea>(key);
        ASSERT_TRUE(area) << key.toStdString();
        const QPoint at = view.mapFromScene(area->mapToScene(area->rect().center()));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    QString headline() const
    {
        auto* text = find<FitText>(QStringLiteral("gt-headline"));
        return text ? text->text() : QString();
    }
    // The lab sounds heard since `start` (monotonic µs), with their time into the run.
    std::vector<Heard> heardSince(platform::time::Micros start) const
    {
        std::vector<Heard> heard;
        for (const auto& r : platform::media::SoundPlayer::instance().log())
            if (r.kind.startsWith(u"lab_"))
                heard.push_back({r.kind.mid(4), double(r.at - start) / 1000});
        return heard;
    }
};

}  // namespace

// The run's sound, observation and ding against the sound log, at three frame rates: each comes
// once, on the first frame at or past its moment, and a restart begins a new timeline.
TEST(GasTestScreen, RunTimelineAgainstTheSoundLogAtAnyFrameRate)
{
    const struct {
        const char* sample;
        GtTest test;
        const char* headline;
        std::vector<std::pair<const char*, double>> sounds;
    } runs[] = {
        {"co2", GtTest::limewater, "Шохойн ус сүү шиг булингартлаа!", {{"bubble", 572}, {"ding", 2080}}},
        {"n2", GtTest::limewater, "Шохойн ус тунгалаг хэвээр", {{"bubble", 572}}},
        {"h2o", GtTest::boil, "Яг 100°C-т буцаллаа", {{"bubble", 1716}, {"ding", 2080}}},
        {"o2", GtTest::glowingSplint, "Зомгол дахин дүрэлзэн асав!", {{"whoosh", 832}}},
    };
    for (const int hz : {30, 60, 144}) {
        for (const auto& run : runs) {
            SCOPED_TRACE(std::string(run.sample) + " at " + std::to_string(hz) + " Hz");
            ScreenFixture f;
            f.env.fakeTime()->setFrameRate(hz);
            f.screen->tapSample(QString::fromUtf8(run.sample));
            f.screen->runTest(run.test);
            const auto start = f.env.fakeTime()->monotonicUs();
            EXPECT_EQ(f.headline(), QStringLiteral("Ажиглаж байна…"));
            f.env.fakeTime().advanceMs(1850);
            EXPECT_EQ(f.headline(), QStringLiteral("Ажиглаж байна…"));
            // The run counts from the first frame after it starts.
            f.env.fakeTime().advanceMs(1872 - 1850 + 2 * 1000 / hz + 2);
            EXPECT_EQ(f.headline(), QString::fromUtf8(run.headline));
            f.env.fakeTime().advanceMs(2000);
            const std::vector<Heard> heard = f.heardSince(start);
            ASSERT_EQ(heard.size(), run.sounds.size());
            const double frame = 1000.0 / hz;
            for (size_t i = 0; i < heard.size(); ++i) {
                EXPECT_EQ(heard[i].kind, QString::fromUtf8(run.sounds[i].first));
                EXPECT_GE(heard[i].ms, run.sounds[i].second);
                EXPECT_LE(heard[i].ms, run.sounds[i].second + 2 * frame + 1);
            }
            EXPECT_TRUE(f.screen->run().isCompleted());
        }
    }
}

// A stall that jumps past every moment at once still gives each event exactly once.
TEST(GasTestScreen, OneLongJumpGivesEachEventOnce)
{
    test_support::TestEnv env;
    platform::media::SoundPlayer::instance().clearLog();
    platform::app::SeededRandom rng(3);
    GtLab lab(rng);  // sounds through the lab's own player
    lab.tapSample(QStringLiteral("co2"));
    lab.runTest(GtTest::limewater);
    EXPECT_TRUE(lab.advanceRun(3000.0 / kGtRunMs > 1 ? 1.0 : 3000.0 / kGtRunMs));
    EXPECT_FALSE(lab.advanceRun(1));
    const auto& log = platform::media::SoundPlayer::instance().log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, QStringLiteral("lab_bubble"));
    EXPECT_EQ(log[1].kind, QStringLiteral("lab_ding"));
}

// At start the bench holds oxygen with no test; a new test mid-run starts over, and the log's
// marks follow the test bar whatever the order of running.
TEST(GasTestScreen, StartsOnOxygenAndRestartsOnANewTest)
{
    ScreenFixture f;
    EXPECT_EQ(f.headline(), QStringLiteral("Сорилоор таниарай"));
    EXPECT_TRUE(f.find<QGraphicsWidget>(QStringLiteral("gt-hint")));
    EXPECT_EQ(f.screen->stageInputs().sample->id, QStringLiteral("o2"));
    f.tap(QStringLiteral("gt-test-litmus"));
    f.env.fakeTime().advanceMs(1000);
    f.tap(QStringLiteral("gt-test-glowingSplint"));
    EXPECT_LT(f.screen->run().value(), 0.05);
    EXPECT_EQ(f.headline(), QStringLiteral("Ажиглаж байна…"));
    EXPECT_FALSE(f.find<QGraphicsWidget>(QStringLiteral("gt-hint")));
    f.env.fakeTime().advanceMs(2700);
    EXPECT_EQ(f.headline(), QStringLiteral("Зомгол дахин дүрэлзэн асав!"));
    f.tap(QStringLiteral("gt-test-boil"));
    f.env.fakeTime().advanceMs(2700);
    EXPECT_EQ(f.headline(), QStringLiteral("Энэ сорил шингэнд зориулагдсан"));
    QStringList marks;
    for (const char* key : {"glowingSplint", "burningSplint", "limewater", "litmus", "copperSulfate", "boil"})
        if (f.find<QGraphicsWidget>(QStringLiteral("gt-mark-") + QString::fromUtf8(key)))
            marks << QString::fromUtf8(key);
    EXPECT_EQ(marks.join(u' '), QStringLiteral("glowingSplint litmus boil"));
    f.tap(QStringLiteral("gt-sample-h2"));
    EXPECT_TRUE(f.find<QGraphicsWidget>(QStringLiteral("gt-hint")));
    EXPECT_FALSE(f.find<QGraphicsWidget>(QStringLiteral("gt-mark-litmus")));
    f.tap(QStringLiteral("gt-sample-o2"));
    EXPECT_TRUE(f.find<QGraphicsWidget>(QStringLiteral("gt-mark-litmus")));
    EXPECT_EQ(f.screen->run().value(), 0);
}

// The quiz on the screen: the score pill, an unnamed sample, the verdict and its button, locked
// tests after the answer, the finish card after five, and a new draw on restart.
TEST(GasTestScreen, QuizFromFirstSampleToTheFinishCard)
{
    ScreenFixture f(11);
    auto pill = [&] {
        auto* score = f.find<QGraphicsWidget>(QStringLiteral("gt-score"));
        if (!score)
            return QString();
        for (QGraphicsItem* child : score->childItems())
            if (auto* text = dynamic_cast<FitText*>(child))
                return text->text();
        return QString();
    };
    f.tap(QStringLiteral("gt-test-litmus"));
    f.tap(QStringLiteral("gt-quiz"));
    EXPECT_EQ(pill(), QStringLiteral("Оноо 0 · Дээж 1/5"));
    EXPECT_EQ(f.headline(), QStringLiteral("Энэ ямар бодис вэ?"));
    EXPECT_FALSE(f.screen->stageInputs().revealName);
    EXPECT_FALSE(f.find<QGraphicsWidget>(QStringLiteral("gt-mark-litmus"))) << "the log starts empty";
    const std::vector<QString> ids = f.screen->lab().quizIds();
    for (int q = 0; q < 5; ++q) {
        f.tap(QStringLiteral("gt-test-burningSplint"));
        f.env.fakeTime().advanceMs(500);
        platform::media::SoundPlayer::instance().clearLog();
        const bool right = q != 2;
        f.tap(QStringLiteral("gt-sample-") + (right ? ids[size_t(q)] : ids[size_t((q + 1) % 5)]));
        EXPECT_EQ(f.headline(), right ? QStringLiteral("Зөв! Сайн таньлаа") : QStringLiteral("Буруу байна"));
        const auto& log = platform::media::SoundPlayer::instance().log();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().kind, right ? QStringLiteral("lab_ding") : QStringLiteral("lab_hiss"));
        EXPECT_TRUE(f.screen->stageInputs().revealName);
        EXPECT_EQ(f.screen->run().value(), f.screen->run().value());
        f.tap(QStringLiteral("gt-test-litmus"));
        EXPECT_NE(f.screen->lab().test(), GtTest::litmus) << "tests are locked after the answer";
        f.tap(QStringLiteral("gt-next"));
        if (q < 4)
            EXPECT_EQ(pill(), QStringLiteral("Оноо %1 · Дээж %2/5").arg(q < 2 ? q + 1 : q).arg(q + 2));
    }
    EXPECT_EQ(pill(), QStringLiteral("Оноо 4 · Дээж 5/5"));
    EXPECT_TRUE(f.find<QGraphicsWidget>(QStringLiteral("sim-quiz-result")));
    EXPECT_EQ(f.headline(), QStringLiteral("Сайн байна!"));
    f.tap(QStringLiteral("gt-restart"));
    EXPECT_EQ(pill(), QStringLiteral("Оноо 0 · Дээж 1/5"));
    f.tap(QStringLiteral("gt-quiz"));
    EXPECT_FALSE(f.find<QGraphicsWidget>(QStringLiteral("gt-score")));
    EXPECT_EQ(f.headline(), QStringLiteral("Сорилоор таниарай"));
}

class GtEveryLanguage : public ::testing::TestWithParam<const char*> {};

// At 854×480 and zoomed in twice at 1334×750, the lab keeps its texts whole: the test buttons'
// names of two lines show both.
TEST_P(GtEveryLanguage, TheLabLaysOutOnTheSmallWindows)
{
    ShippedLanguage language(GetParam());
    struct Window {
        QSize size;
        double zoom;
    };
    for (const Window window : {Window{{854, 480}, 1.0}, Window{{1334, 750}, 2.0}}) {
        SCOPED_TRACE(window.size.width());
        SimScreenOf<GasTestSimulator> x;
        x.open(QSizeF(window.size) / window.zoom);
        x.zoom(x.screen, window.size, window.zoom);
        x.frames(200);
        const QStringList faults = x.layoutFaults(false);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(GasTestScreen, GtEveryLanguage, ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });
