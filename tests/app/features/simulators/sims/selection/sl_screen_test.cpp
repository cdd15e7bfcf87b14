// The selection screen: the records and slugs open their modes, the compact layout starts below
// a body of 592, taps on the trunk come down at once, the buttons follow the populations, a met
// task's success stands on its own mode's stage, and every mode reads whole in every shipped
// language.
#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/selection/view/sl_screen.h"
#include "app/features/simulators/sims/selection/view/sl_trunk_painter.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "platform/ui/input/slider.h"

#include <QCoreApplication>
#include <QTest>

using namespace zirvel;
using namespace zirvel::selection;

namespace {

struct SlScreen : SimScreenOf<BioSelectionSimulator> {
    SlController& c() { return screen->controller(); }
    QString text(const char* key) const { return textOf(QString::fromLatin1(key)); }
    bool enabled(const char* key) const
    {
        auto* button = find<BioButton>(QString::fromLatin1(key));
        EXPECT_TRUE(button) << key;
        return button && button->isEnabled();
    }
    void tapKey(const char* key) { tap(QString::fromLatin1(key)); }
    // Where the part named `key` stands now: over the stage, in the bottom bar, or both.
    struct Places {
        bool stage = false, bar = false;
    };
    Places placesOf(const char* key) const
    {
        Places at;
        for (QGraphicsItem* item : scene.items()) {
            auto* w = dynamic_cast<QGraphicsWidget*>(item);
            if (!w || w->objectName() != QLatin1String(key) || !w->isVisible())
                continue;
            bool stage = false;
            for (QGraphicsItem* up = item->parentItem(); up; up = up->parentItem()) {
                if (up->isWidget() && static_cast<QGraphicsWidget*>(up)->objectName() == u"sl-stage")
                    stage = true;
            }
            (stage ? at.stage : at.bar) = true;
        }
        return at;
    }
    // Opens the tasks, goes on to `task` (its own mode) and meets it.
    void meet(SlTask task)
    {
        if (!c().tasks().tasksOn())
            tapKey("sl-task");
        for (int i = 0; i < 5 && c().currentTask() != task; ++i)
            c().tasks().nextTask();
        ASSERT_EQ(c().currentTask(), task);
        switch (task) {
        case SlTask::noVariation:
            c().setLearnerHunts(false);
            c().setMutationPercent(0);
            c().setStart(SlMothStart::allLight);
            c().setBark(SlBark::sooty);
            c().runGens(5);
            for (int i = 0; i < 20 && c().pop().generation() < 5; ++i)
                frames(300);
            break;
        case SlTask::earlyStop:
            c().setCourse(SlCourse::early);
            c().setFew(true);
            for (int tries = 0; tries < 40 && !c().tasks().taskDone(); ++tries) {
                c().resetDish();
                for (int day = 0; day < 14; ++day)
                    c().stepDay();
            }
            break;
        case SlTask::breeding:
            for (int g = 0; g < 30 && !c().tasks().taskDone(); ++g) {
                c().pickBest();
                c().breed();
            }
            break;
        default:
            FAIL() << "no way to meet that task here";
        }
        frames(600);
        ASSERT_TRUE(c().tasks().taskDone()) << int(task) << " " << c().check()->hint.toStdString()
                                            << " gen " << c().pop().generation();
    }
    // A finger put down on the trunk at a moth's place.
    void pressMoth(int index)
    {
        QCoreApplication::processEvents();
        auto* area = find<QGraphicsWidget>(QStringLiteral("sl-stage"));
        ASSERT_TRUE(area);
        const SlMoth& m = c().pop().moths[size_t(index)];
        const QPointF local(m.pos.x() * area->size().width(), m.pos.y() * area->size().height());
        QTest::mousePress(view.viewport(), Qt::LeftButton, {},
                          view.mapFromScene(area->mapToScene(local)));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {},
                            view.mapFromScene(area->mapToScene(local)));
        QCoreApplication::processEvents();
    }
};

}  // namespace

TEST(SlScreenTest, TheRecordAndTheLessonSlugsOpenTheirModes)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedBioSimulators("bio_selection");
    ASSERT_EQ(records.size(), 1u);
    {
        SlScreen x;
        x.openRecord(records[0]);
        ASSERT_TRUE(x.screen);
        EXPECT_EQ(x.c().mode(), SlMode::moth);
        EXPECT_TRUE(x.shown(QStringLiteral("sl-trunk")));
    }
    struct Row {
        const char* slug;
        SlMode mode;
        const char* stage;
    };
    const Row rows[] = {{"bio-antibiotik", SlMode::antibiotic, "sl-dish"},
                        {"bio-tesver", SlMode::antibiotic, "sl-dish"},
                        {"bio-yamaa", SlMode::breeding, "sl-goat-15"},
                        {"bio-selekts", SlMode::breeding, "sl-goat-0"},
                        {"bio-noolu", SlMode::breeding, "sl-herd-chart"},
                        {"", SlMode::moth, "sl-chart"}};
    for (const Row& r : rows) {
        SlScreen x;
        x.openSlug(r.slug);
        EXPECT_EQ(x.c().mode(), r.mode) << r.slug;
        EXPECT_TRUE(x.shown(QString::fromLatin1(r.stage))) << r.slug;
    }
}

// The biology frame turns compact below 792, where its body is narrower than 592.
TEST(SlScreenTest, TheScreenIsCompactBelowABodyOf592)
{
    SlScreen narrow;
    narrow.openSlug("", {791, 480});
    EXPECT_TRUE(narrow.screen->compact());
    EXPECT_TRUE(narrow.shown(QStringLiteral("sl-controls-scroll")));
    SlScreen wide;
    wide.openSlug("", {792, 480});
    EXPECT_FALSE(wide.screen->compact());
}

// The hunt button shows what a press does: a play mark to start the hunt, a stop mark to end it.
TEST(SlScreenTest, TheHuntButtonPlaysAndStops)
{
    SlScreen x;
    x.openSlug("");
    const auto icon = [&x] {
        auto* button = x.find<BioButton>(QStringLiteral("sl-hunt"));
        return button ? button->icon() : std::nullopt;
    };
    EXPECT_EQ(x.text("sl-hunt"), QString::fromUtf8("Ан эхлүүлэх"));
    EXPECT_EQ(icon(), KitIcon::play);
    x.tapKey("sl-hunt");
    ASSERT_TRUE(x.c().hunting());
    EXPECT_EQ(x.text("sl-hunt"), QString::fromUtf8("Ан дуусгах"));
    EXPECT_EQ(icon(), KitIcon::stop);
    x.tapKey("sl-hunt");
    EXPECT_EQ(icon(), KitIcon::play);
}

TEST(SlScreenTest, ATapDownOnTheTrunkCatchesDuringAHuntOnly)
{
    SlScreen x;
    x.openSlug("");
    x.pressMoth(0);
    EXPECT_EQ(x.c().pop().caughtCount(), 0) << "no hunt runs";
    x.tapKey("sl-hunt");
    ASSERT_TRUE(x.c().hunting());
    EXPECT_EQ(x.text("sl-hunt-status"), QStringLiteral("10 с · барьсан 0/12"));
    x.pressMoth(3);
    EXPECT_TRUE(x.c().pop().moths[3].caught);
    EXPECT_EQ(std::count(x.sounds.begin(), x.sounds.end(), LabSound::pop), 1);
    EXPECT_EQ(x.text("sl-hunt-status"), QStringLiteral("10 с · барьсан 1/12"));
    x.tapKey("sl-hunt");  // "Ан дуусгах"
    EXPECT_FALSE(x.c().hunting());
    EXPECT_EQ(x.c().pop().generation(), 1);
    EXPECT_FALSE(x.shown(QStringLiteral("sl-hunt-status")));
}

// A running hunt repaints the trunk on every frame but lays nothing out: its countdown is
// renewed in place.
TEST(SlScreenTest, AHuntRepaintsTheTrunkWithoutALayout)
{
    SlScreen x;
    x.openSlug("");
    x.tapKey("sl-hunt");
    x.frames(100);
    auto* trunk = x.find<platform::ui::PainterView>(QStringLiteral("sl-trunk"));
    ASSERT_TRUE(trunk);
    const int builds = x.screen->buildCount();
    const int paints = trunk->paintCount();
    x.frames(2000);
    EXPECT_EQ(x.screen->buildCount(), builds);
    EXPECT_GT(trunk->paintCount(), paints + 20);
    EXPECT_EQ(x.text("sl-hunt-status"), QStringLiteral("8 с · барьсан 0/12"));
}

TEST(SlScreenTest, TheButtonsFollowTheDishTheHerdAndTheBirds)
{
    SlScreen x;
    x.openSlug("bio-antibiotik");
    EXPECT_FALSE(x.enabled("sl-reinfect")) << "day 0";
    EXPECT_TRUE(x.enabled("sl-day"));
    x.tapKey("sl-day14");
    EXPECT_FALSE(x.enabled("sl-day")) << "the days run by themselves";
    EXPECT_FALSE(x.enabled("sl-day14"));
    x.frames(7000);
    ASSERT_EQ(x.c().dish().day, 14);
    EXPECT_TRUE(x.shown(QStringLiteral("sl-verdict")));
    EXPECT_FALSE(x.enabled("sl-day"));
    EXPECT_EQ(x.enabled("sl-reinfect"), !x.c().dish().cured());

    x.tapKey("sl-mode-2");
    EXPECT_FALSE(x.enabled("sl-breed"));
    x.tapKey("sl-pick-best");
    EXPECT_TRUE(x.enabled("sl-breed")) << "one buck and four does";
    x.tapKey("sl-breed");
    EXPECT_EQ(x.c().herd().generation(), 1);

    x.tapKey("sl-mode-0");
    x.tapKey("sl-hunter-bird");
    x.tapKey("sl-gen5");
    EXPECT_FALSE(x.enabled("sl-gen1")) << "generations are queued";
    x.frames(3000);
    EXPECT_EQ(x.c().pop().generation(), 5);
    EXPECT_TRUE(x.enabled("sl-gen1"));

    // The birds' number is the learner's to set only while the birds hunt: while the learner
    // hunts it reads "—" and its slider is shown disabled.
    const auto birds = [&x] { return x.find<platform::ui::Slider>(QStringLiteral("sl-birds")); };
    ASSERT_TRUE(birds());
    EXPECT_TRUE(birds()->isEnabled());
    x.tapKey("sl-hunter-me");
    x.frames(2);
    ASSERT_TRUE(birds());
    EXPECT_FALSE(birds()->isEnabled());
    x.tapKey("sl-hunter-bird");
    x.frames(2);
    EXPECT_TRUE(birds()->isEnabled());
}

// A met task's success and its next button stand on the stage only while its own mode is shown
// (switching back shows them again); in the other modes the bar tells of it instead. The success
// is never shown twice, and the bar's skip is gone once the task is met.
TEST(SlScreenTest, TheSuccessStandsOnTheStageOfItsOwnMode)
{
    for (const SlTask task : {SlTask::noVariation, SlTask::earlyStop, SlTask::breeding}) {
        SlScreen x;
        x.openSlug("");
        x.meet(task);
        const SlMode own = slTaskMode(task);
        for (const SlMode shown : {SlMode::moth, SlMode::antibiotic, SlMode::breeding, own}) {
            SCOPED_TRACE(int(task) * 10 + int(shown));
            x.c().setMode(shown);
            x.frames(2);
            const bool onStage = shown == own;
            const auto success = x.placesOf("sl-task-success");
            const auto next = x.placesOf("sl-task-next");
            EXPECT_EQ(success.stage, onStage);
            EXPECT_EQ(success.bar, !onStage);
            EXPECT_EQ(next.stage, onStage);
            EXPECT_EQ(next.bar, !onStage);
            EXPECT_FALSE(x.shown(QStringLiteral("sl-task-skip")));
            if (onStage) {
                EXPECT_EQ(x.text("sl-task-success"), x.c().check()->success);
                // The bar keeps the task's own words beside the mode's buttons.
                EXPECT_EQ(x.text("sl-task-text"), slTaskText(task));
                const char* action = shown == SlMode::breeding     ? "sl-breed"
                                     : shown == SlMode::antibiotic ? "sl-day"
                                                                   : "sl-gen1";
                EXPECT_TRUE(x.placesOf(action).bar) << action;
            }
        }
    }
}

// The stage's next button goes on to the next task, in that task's mode; after the fifth the
// stage says in one line that all are done, on every mode's stage.
TEST(SlScreenTest, TheStagesNextButtonGoesOnAndTheLastEndsTheSeries)
{
    SlScreen x;
    x.openSlug("");
    x.meet(SlTask::earlyStop);
    x.tapKey("sl-task-next");
    x.frames(2);
    EXPECT_EQ(x.c().currentTask(), SlTask::breeding);
    EXPECT_EQ(x.c().mode(), SlMode::breeding);
    EXPECT_FALSE(x.shown(QStringLiteral("sl-task-success")));
    x.meet(SlTask::breeding);
    EXPECT_EQ(x.text("sl-task-next"), QStringLiteral("Дуусгах"));
    x.tapKey("sl-task-next");
    x.frames(2);
    ASSERT_TRUE(x.c().tasks().allDone());
    for (const SlMode mode : {SlMode::moth, SlMode::antibiotic, SlMode::breeding}) {
        x.c().setMode(mode);
        x.frames(2);
        EXPECT_TRUE(x.placesOf("sl-all-done").stage) << int(mode);
        EXPECT_EQ(x.text("sl-all-done"), QStringLiteral("Бүх даалгаврыг гүйцэтгэлээ!"));
        EXPECT_FALSE(x.shown(QStringLiteral("sl-task-next")));
    }
}

namespace {

class SlEveryLanguage : public ::testing::TestWithParam<const char*> {};

}  // namespace

// On the smallest window, on 854×480 zoomed in once and twice and on the wide window, each mode keeps its
// texts whole, apart and inside the window: untouched, under way with the tasks on, with its
// task met (the success over the stage) and with every task done.
TEST_P(SlEveryLanguage, EachModeLaysOutOnEveryWindow)
{
    ShippedLanguage language(GetParam());
    struct Window {
        QSize size;
        double zoom;
    };
    enum class Tasks { off, underWay, met, allDone };
    struct Mode {
        const char* slug;
        SlTask task;  // one met in that mode
        SlMode mode;
    };
    for (const Window window :
         {Window{{667, 375}, 1.0}, Window{{854, 480}, 1.07}, Window{{854, 480}, 1.28},
          Window{{1280, 720}, 1.0}}) {
        for (const Mode mode : {Mode{"", SlTask::noVariation, SlMode::moth},
                                Mode{"bio-antibiotik", SlTask::earlyStop, SlMode::antibiotic},
                                Mode{"bio-yamaa", SlTask::breeding, SlMode::breeding}}) {
            for (const Tasks tasks : {Tasks::off, Tasks::underWay, Tasks::met, Tasks::allDone}) {
                SCOPED_TRACE(std::string(mode.slug) + " tasks " + std::to_string(int(tasks)) + " at " +
                             std::to_string(window.size.width()) + " ×" + std::to_string(window.zoom));
                SlScreen x;
                x.openSlug(mode.slug, QSizeF(window.size) / window.zoom);
                x.zoom(x.screen, window.size, window.zoom);
                if (tasks == Tasks::underWay) {
                    x.tapKey("sl-task");
                    // The task's own mode, then something under way in it.
                    const SlMode shown = x.c().mode();
                    if (shown == SlMode::moth)
                        x.tapKey("sl-hunt");
                    else if (shown == SlMode::antibiotic)
                        x.tapKey("sl-day");
                } else if (tasks == Tasks::met) {
                    x.meet(mode.task);
                    // Back to the learner's hunt button (the birds' two buttons are read with
                    // the tasks closed).
                    x.c().setLearnerHunts(true);
                    x.frames(2);
                    ASSERT_TRUE(x.c().tasks().taskDone());
                    EXPECT_TRUE(x.placesOf("sl-task-success").stage);
                } else if (tasks == Tasks::allDone) {
                    x.tapKey("sl-task");
                    for (int i = 0; i < 5; ++i)
                        x.c().tasks().nextTask();
                    ASSERT_TRUE(x.c().tasks().allDone());
                    x.c().setMode(mode.mode);
                    x.frames(2);
                    EXPECT_TRUE(x.placesOf("sl-all-done").stage);
                    EXPECT_TRUE(x.shown(QStringLiteral("sl-task-restart")));
                }
                x.frames(300);
                const QStringList faults = x.layoutFaults();
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
                // A goat's tag ("female" is a long word in some languages) stays inside its tile.
                const bool tilesHoldTags = x.c().mode() == SlMode::breeding;
                for (int i = 0; tilesHoldTags && i < int(x.c().herd().goats.size()); ++i) {
                    auto* tile = x.find<QGraphicsWidget>(QStringLiteral("sl-goat-%1").arg(i));
                    auto* tag = x.find<QGraphicsWidget>(QStringLiteral("sl-goat-sex-%1").arg(i));
                    ASSERT_TRUE(tile && tag);
                    const QRectF room = tile->sceneBoundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
                    EXPECT_TRUE(room.contains(tag->sceneBoundingRect()))
                        << "goat " << i << ": the tag reaches " << tag->sceneBoundingRect().right()
                        << " in a tile to " << room.right();
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SlScreenTest, SlEveryLanguage, ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });
