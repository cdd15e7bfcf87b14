#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_body.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_layout.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_tasks.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_arm.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_stage_layout.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_mode_texts.h"
#include "app/features/simulators/sims/bio_common/view/bio_fill_bar.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_screen.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/text/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"

#include <gtest/gtest.h>
#include <QPointer>
#include <QPaintEvent>
#include <QTest>
#include <QtMath>
#include <functional>
#include <set>

using namespace zirvel;
using namespace zirvel::sm;

namespace {

struct SmScreen : SimScreenOf<BioSkeletonMuscleSimulator> {
    SmController& c() { return screen->controller(); }
    bool shows(const char* key) const { return find(QString::fromLatin1(key)) != nullptr; }
    std::string faults() const { return simTextFaults(screen).join(QStringLiteral(" | ")).toStdString(); }
    std::string cut() const { return cutTexts(true).join(QStringLiteral(" | ")).toStdString(); }
    std::string cutShort() const { return cutTexts(false).join(QStringLiteral(" | ")).toStdString(); }
    // A click on the body map at the dot's centre, as the stage lays the map out.
    void tapDot(const char* id)
    {
        const QGraphicsWidget* map = find(QStringLiteral("sm-body"));
        ASSERT_TRUE(map);
        const QPointF local = SmBodyLayout::of(map->size()).dot(smBodyDot(QString::fromLatin1(id)));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(map->mapToScene(local)));
        frames(50);
    }
    // The chip's background: none for the plain white one.
    std::optional<quint32> chipBackground(const char* key) const
    {
        const auto* chip = find<BioChip>(QString::fromLatin1(key));
        return chip ? chip->background() : std::nullopt;
    }
    // The page the reading tap keyed `key` opens, as it stands.
    SimReadableContent page(const char* key) const
    {
        auto* tap = dynamic_cast<SimReadableTap*>(find(QString::fromLatin1(key)));
        return tap ? tap->content() : SimReadableContent{};
    }
    // A hand on the joint picture at 0.8 of the bone's reach, turned a quarter round the pivot
    // from straight below towards the right in moves of 5°, then lifted.
    void handTurn()
    {
        QGraphicsWidget* stage = find(QStringLiteral("sm-stage"));
        ASSERT_TRUE(stage);
        const SmJointLayout layout = SmJointLayout::of(stage->size());
        // Where the hand goes, found before it presses: a new layout would replace the stage.
        std::vector<QPoint> path;
        for (int i = 0; i <= 18; ++i) {
            const double a = qDegreesToRadians(5.0 * i);
            const QPointF local = layout.center + 0.8 * layout.radius * QPointF(std::sin(a), std::cos(a));
            path.push_back(view.mapFromScene(stage->mapToScene(local)));
        }
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, path.front());
        for (std::size_t i = 1; i < path.size(); ++i) {
            QTest::mouseMove(view.viewport(), path[i]);
            frames(50);
        }
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, path.back());
        frames(50);
    }
    int sounded(LabSound sound) const { return int(std::count(sounds.begin(), sounds.end(), sound)); }
};

}  // namespace

// The joints mode opens with its model stage and panel at the wide and the small window, no text
// cut or outside; the mode pills reach the muscle and bone tabs, each with its own stage, panel
// and bar under the header where the joints tab has it, and back; the scene pills reach the
// lever and the body map.
TEST(SmScreenTest, OpensTheJointsModeAndThePillsReachEveryTab)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(size.width());
        SmScreen x;
        x.openSlug("bio-yas-bulchin", size);
        ASSERT_TRUE(x.screen);
        for (const char* key : {"sm-stage", "sm-type-ball", "sm-type-suture", "sm-twist", "sm-axes", "sm-action",
                                "sm-view-front", "sm-hint"})
            EXPECT_TRUE(x.shows(key)) << key;
        EXPECT_EQ(x.faults(), "");

        // The header stands where it stood whichever tab is shown.
        const auto headerAt = [&] { return x.find(QStringLiteral("sm-mode-0"))->scenePos(); };
        const QPointF header = headerAt();
        const std::vector<std::tuple<const char*, SmMode, std::vector<const char*>>> tabs{
            {"sm-mode-1", SmMode::muscle,
             {"sm-arm-picture", "sm-arm-angle", "sm-drive-rest", "sm-on-triceps", "sm-state-biceps", "sm-belly-triceps",
              "sm-angle", "sm-pull-note", "sm-tendon-note", "sm-mscene-lever"}},
            {"sm-mode-2", SmMode::bone,
             {"sm-stand-picture", "sm-station-vinegar", "sm-station-label-heated", "sm-soak", "sm-heat",
              "sm-bone-heated", "sm-force", "sm-mineral", "sm-collagen", "sm-new-bone", "sm-stand-label"}}};
        for (const auto& [pill, mode, keys] : tabs) {
            x.tap(QString::fromLatin1(pill));
            EXPECT_EQ(x.c().mode(), mode);
            EXPECT_EQ(headerAt(), header);
            EXPECT_FALSE(x.shows("bio-not-yet"));
            for (const char* key : keys)
                EXPECT_TRUE(x.shows(key)) << key;
            EXPECT_TRUE(x.shows("sm-stage"));
            EXPECT_TRUE(x.shows("sm-action"));
            EXPECT_TRUE(x.shows("sm-hint"));
            EXPECT_EQ(x.faults(), "");
        }
        x.tap(QStringLiteral("sm-mode-1"));
        x.tap(QStringLiteral("sm-mscene-lever"));
        EXPECT_EQ(x.c().muscleScene(), SmMuscleScene::lever);
        for (const char* key : {"sm-lever-picture", "sm-mass-2", "sm-dm-5", "sm-load", "sm-lever-0",
                                "sm-lever-1", "sm-lever-2", "sm-lever-path", "sm-lever-help"})
            EXPECT_TRUE(x.shows(key)) << key;
        EXPECT_EQ(x.faults(), "");
        x.tap(QStringLiteral("sm-mode-0"));
        EXPECT_TRUE(x.shows("sm-stage"));

        x.tap(QStringLiteral("sm-scene-body"));
        EXPECT_EQ(x.c().jointScene(), SmJointScene::body);
        EXPECT_TRUE(x.shows("sm-body"));
        EXPECT_TRUE(x.shows("sm-example"));
        EXPECT_TRUE(x.shows("sm-about"));
        EXPECT_FALSE(x.shows("sm-twist"));
        EXPECT_EQ(x.faults(), "");
    }
}

// A type button sets the model's type and marks itself; the action button puts the joint back.
// Frames alone lay nothing out again, and a bent hinge renews its angle chip in place.
TEST(SmScreenTest, TheTypeButtonsChooseAndTheJointMovesInPlace)
{
    SmScreen x;
    x.openSlug("bio-yas-bulchin");
    x.tap(QStringLiteral("sm-type-ball"));
    EXPECT_EQ(x.c().joint().type(), SmJoint::ball);
    x.tap(QStringLiteral("sm-type-hinge"));
    ASSERT_EQ(x.c().joint().type(), SmJoint::hinge);

    EXPECT_TRUE(x.shows("sm-move-flex-untried"));
    x.frames(500);
    const int builds = x.screen->buildCount();
    x.frames(500);
    EXPECT_EQ(x.screen->buildCount(), builds);

    const QSizeF stage = x.find(QStringLiteral("sm-stage"))->size();
    const SmJointLayout layout = SmJointLayout::of(stage);
    // From straight below the pivot a quarter turn towards the right bends the elbow.
    const QPointF p = layout.center;
    const double r = layout.radius * 0.8;
    x.c().dragStart(p + QPointF(0, r), stage);
    for (int i = 1; i <= 9; ++i) {
        const double a = qDegreesToRadians(10.0 * i);
        x.c().dragUpdate(p + QPointF(r * std::sin(a), r * std::cos(a)), 1, stage);
    }
    x.c().dragEnd();
    x.frames(50);
    EXPECT_GT(std::abs(x.c().joint().hingeAngle()), 30);
    // The table learns the bend once; the bone itself moved in place.
    EXPECT_TRUE(x.shows("sm-move-flex-moves"));
    EXPECT_LE(x.screen->buildCount(), builds + 1);
    EXPECT_EQ(x.textOf(QStringLiteral("sm-hinge-angle")),
              QStringLiteral("Нугалсан %1°").arg(std::lround(x.c().joint().hingeAngle())));

    x.tap(QStringLiteral("sm-action"));
    EXPECT_EQ(x.c().joint().hingeAngle(), 0);
}

// A soak started in the bone tab goes on while the learner is back in the joints tab and rings
// when it ends, 3.5 s later; a wrong dot tapped on the body map stays red 1.2 s of shown time.
TEST(SmScreenTest, TimeGoesOnInEveryTab)
{
    SmScreen x;
    x.openSlug("bio-yas-bulchin");
    x.tap(QStringLiteral("sm-mode-2"));
    x.c().startSoak();
    x.tap(QStringLiteral("sm-mode-0"));
    x.frames(3400);
    EXPECT_TRUE(std::find(x.sounds.begin(), x.sounds.end(), LabSound::ding) == x.sounds.end());
    x.frames(200);
    EXPECT_TRUE(std::find(x.sounds.begin(), x.sounds.end(), LabSound::ding) != x.sounds.end());
    EXPECT_TRUE(x.shows("sm-stage"));
}

// In every shipped language, both joint scenes at the small window keep their texts whole and
// inside the screen, the longest type names and movement names included.
TEST(SmScreenTest, EveryLanguageFitsTheSmallWindow)
{
    for (const char* code : kShippedLanguageCodes) {
        SCOPED_TRACE(code);
        ShippedLanguage language(code);
        SmScreen x;
        x.openSlug("bio-yas-bulchin", QSizeF(854, 480));
        EXPECT_EQ(x.faults(), "");
        x.tap(QStringLiteral("sm-scene-body"));
        EXPECT_EQ(x.faults(), "");
    }
}

// The tasks pill puts the task strip in the hint's place and the pill counts the task; a second
// tap brings the hint back.
TEST(SmScreenTest, TheTasksPillSwapsTheHintForTheStrip)
{
    SmScreen x;
    x.openSlug("bio-yas-bulchin", QSizeF(854, 480));
    x.tap(QStringLiteral("sm-task"));
    EXPECT_TRUE(x.c().tasks().tasksOn());
    EXPECT_TRUE(x.shows("sm-task-open"));
    EXPECT_FALSE(x.shows("sm-hint"));
    EXPECT_TRUE(x.shows("sm-action"));
    EXPECT_EQ(x.faults(), "");
    x.tap(QStringLiteral("sm-task"));
    EXPECT_FALSE(x.c().tasks().tasksOn());
    EXPECT_TRUE(x.shows("sm-hint"));
    EXPECT_FALSE(x.shows("sm-task-open"));
}

// Every catalogue record opens through the dispatcher where its slug says, whole at the small
// window, none of them on a coming-soon stage.
TEST(SmScreenTest, EachRecordOpensWhereItsSlugSays)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedBioSimulators("bio_skeleton_muscle");
    ASSERT_EQ(records.size(), 5u);
    std::set<std::pair<int, int>> starts;
    for (const Simulator& record : records) {
        SCOPED_TRACE(record.slug.toStdString());
        SmScreen x;
        x.openRecord(record, QSizeF(854, 480));
        ASSERT_TRUE(x.screen);
        const SmStart start = smStartForSlug(record.slug);
        EXPECT_EQ(x.c().mode(), start.mode);
        const int scene = start.mode == SmMode::joints ? int(start.jointScene) : int(start.muscleScene);
        starts.insert({int(start.mode), scene});
        if (start.mode == SmMode::joints)
            EXPECT_EQ(x.c().jointScene(), start.jointScene);
        EXPECT_FALSE(x.shows("bio-not-yet"));
        EXPECT_TRUE(x.shows(x.c().mode() == SmMode::joints && x.c().jointScene() == SmJointScene::body ? "sm-body"
                                                                                                      : "sm-stage"));
        EXPECT_EQ(x.cut(), "");
    }
    EXPECT_EQ(starts.size(), 5u);
}

// A hand turning a fresh hinge keeps it for the whole turn: the movement table learns the bend
// when the hand lifts, not by laying the stage out again under the finger (which ended the drag
// after its first degrees).
TEST(SmScreenTest, AHandTurnsTheHingeAllTheWay)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(size.width());
        SmScreen x;
        x.openSlug("bio-yas-bulchin", size);
        x.tap(QStringLiteral("sm-type-hinge"));
        ASSERT_TRUE(x.shows("sm-move-flex-untried"));
        x.handTurn();
        EXPECT_GT(std::abs(x.c().joint().hingeAngle()), 75);
        EXPECT_TRUE(x.shows("sm-move-flex-moves"));
    }
}

// The screen's own clock: a stall of half a second moves the soak on by one frame of 1/60 s, not
// by the half second; the soak then rings once, 3.5 s of frames after it started.
TEST(SmScreenTest, AStallAdvancesOneFrameAndTheSoakRingsOnce)
{
    SmScreen x;
    x.openSlug("bio-yas-bulchin-yas");
    x.frames(100);
    x.c().startSoak();
    x.time->setFrameRate(2);
    x.time.advanceMs(500);
    EXPECT_NEAR(x.c().lab().soakDays(), 2.0 / 60, 1e-9);
    x.time->setFrameRate(60);
    x.tap(QStringLiteral("sm-mode-0"));
    x.frames(3350);
    EXPECT_EQ(x.sounded(LabSound::ding), 0);
    x.frames(200);
    EXPECT_EQ(x.sounded(LabSound::ding), 1);
    x.frames(1000);
    EXPECT_EQ(x.sounded(LabSound::ding), 1);
}

// During the body task a dot of another type turns the picked chip red and stays red 1.2 s of
// shown time, then the chip turns green; a ball dot counts once, however often tapped. Taps
// renew the chip and the count in place; only the task strip's hint, which counts the balls
// found, lays the screen out again.
TEST(SmScreenTest, AWrongDotStaysRedForOnePointTwoSeconds)
{
    SmScreen x;
    x.frameMs = 10;
    x.openSlug("bio-yas-bulchin-bie");
    x.tap(QStringLiteral("sm-task"));
    x.tap(QStringLiteral("sm-task-skip"));
    x.tap(QStringLiteral("sm-task-skip"));
    ASSERT_TRUE(x.c().bodyTask());
    x.tapDot("elbow-r");
    ASSERT_TRUE(x.c().flashDot());
    EXPECT_EQ(x.chipBackground("sm-picked"), std::optional<quint32>(0xFFD94B3D));
    const int builds = x.screen->buildCount();
    x.frames(1100);
    EXPECT_TRUE(x.c().flashDot());
    x.frames(150);
    EXPECT_FALSE(x.c().flashDot());
    EXPECT_EQ(x.chipBackground("sm-picked"), std::optional<quint32>(0xFF1A936F));
    EXPECT_EQ(x.screen->buildCount(), builds);
    EXPECT_EQ(x.c().joint().type(), SmJoint::ball);
    EXPECT_EQ(x.c().ballsFound(), 0);

    x.tapDot("shoulder-r");
    x.tapDot("shoulder-r");
    EXPECT_EQ(x.c().ballsFound(), 1);
    EXPECT_EQ(x.textOf(QStringLiteral("sm-found")), QStringLiteral("Бөмбөлөг-хонхор: 1/4"));
    EXPECT_EQ(x.textOf(QStringLiteral("sm-picked")), QStringLiteral("Мөр — ") + smJointName(SmJoint::ball));
    EXPECT_EQ(x.screen->buildCount(), builds + 1);
}

// A tap on another dot renews the picked chip in place: its new name is fitted to the chip's own
// new width, never first squeezed into the width the last name left (a smaller size tried step by
// step, and a frame painted with it), in the wide and the small window.
TEST(SmScreenTest, APickedNameIsFittedOnlyToItsOwnChip)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(int(size.width()));
        SmScreen x;
        x.frameMs = 10;
        x.openSlug("bio-yas-bulchin-bie", size);
        x.tap(QStringLiteral("sm-task"));
        x.tap(QStringLiteral("sm-task-skip"));
        x.tap(QStringLiteral("sm-task-skip"));
        ASSERT_TRUE(x.c().bodyTask());
        // Short names before long ones and back, so that each new name is wider or narrower.
        for (const char* id : {"elbow-r", "spine", "knee-l", "thumb", "neck", "finger"}) {
            SCOPED_TRACE(id);
            // The window painted whole with nothing kept: every text but the new name is fitted.
            platform::ui::CacheRegistry::clearAll();
            x.view.viewport()->update();
            x.frames(50);
            const int before = platform::ui::fitMeasurementCount();
            x.tapDot(id);
            ASSERT_TRUE(x.c().pickedDot());
            EXPECT_EQ(x.c().pickedDot()->id, std::string_view(id));
            // One trial of the chip's size as it is measured, one as it paints: no search.
            EXPECT_LE(platform::ui::fitMeasurementCount() - before, 3);
            EXPECT_LE(x.levelsFromRepaint(), 2);
        }
    }
}

// The action button flips from flexing to straightening at 72° of the arm and drives the muscle
// its label names.
TEST(SmScreenTest, TheArmsActionFlipsAtSeventyTwoDegrees)
{
    SmScreen x;
    x.openSlug("bio-yas-bulchin-hos");
    for (const auto& [angle, label, drive] : {std::tuple{71.9, "Нугалах", SmDrive::biceps},
                                              std::tuple{72.0, "Тэнийлгэх", SmDrive::triceps}}) {
        SCOPED_TRACE(angle);
        x.c().armMoveTo(angle);
        EXPECT_EQ(x.c().actionLabel(), QString::fromUtf8(label));
        x.c().action();
        EXPECT_EQ(x.c().arm().drive, drive);
        x.c().armDrive(SmDrive::rest);
    }
}

// The panel's controls are 26 px high in a card of 300 px and 30 px in one of 300.5 (a small
// window's height decides the card's), and the panel is built again only when the card crosses
// that line.
TEST(SmScreenTest, TheControlsGrowAboveAThreeHundredPixelCard)
{
    SmScreen x;
    x.openSlug("bio-yas-bulchin", QSizeF(854, 440));
    const auto card = [&] { return x.find(QStringLiteral("sm-controls"))->size().height(); };
    const auto control = [&] { return x.find(QStringLiteral("sm-axes-box"))->size().height(); };
    // Below the small window's height the card takes every pixel the window gives up.
    const double rest = 440 - card();
    for (const auto& [height, expected] : {std::pair{300.0, 26.0}, std::pair{300.5, 30.0}, std::pair{290.0, 26.0}}) {
        SCOPED_TRACE(height);
        x.resize(x.screen, QSizeF(854, height + rest));
        x.frames(50);
        ASSERT_NEAR(card(), height, 0.01);
        EXPECT_EQ(control(), expected);
    }
    // Only crossing the line builds the panel's controls again.
    const QPointer<QGraphicsWidget> box = x.find(QStringLiteral("sm-axes-box"));
    x.resize(x.screen, QSizeF(854, 280 + rest));
    x.frames(50);
    EXPECT_TRUE(box);
    EXPECT_EQ(x.find(QStringLiteral("sm-axes-box")), box.data());
}

// The reading pages: the model's name opens the joint type's page, with what it does and where
// the body has one; the picked dot's chip opens its place and type, and is there only once a dot
// is picked; the hint opens its whole text.
TEST(SmScreenTest, TheModelAndThePickedDotOpenTheirPages)
{
    SmScreen x;
    x.openSlug("bio-yas-bulchin");
    x.tap(QStringLiteral("sm-type-hinge"));
    const SimReadableContent model = x.page("sm-model-open");
    EXPECT_EQ(model.heading, smJointModelLabel(SmJoint::hinge));
    EXPECT_EQ(model.paragraphs, (QStringList{smJointAbout(SmJoint::hinge),
                                            QStringLiteral("Жишээ: ") + smJointExample(SmJoint::hinge) + u'.'}));

    x.tap(QStringLiteral("sm-scene-body"));
    EXPECT_FALSE(x.shows("sm-picked"));
    x.tapDot("thumb");
    ASSERT_TRUE(x.shows("sm-picked"));
    EXPECT_EQ(x.chipBackground("sm-picked"), std::nullopt);
    EXPECT_EQ(x.c().joint().type(), SmJoint::saddle);
    const SimReadableContent dot = x.page("sm-picked-open");
    EXPECT_EQ(dot.heading, QStringLiteral("Эрхий хурууны ёзоор — ") + smJointName(SmJoint::saddle));
    EXPECT_EQ(dot.paragraphs, QStringList{smJointAbout(SmJoint::saddle)});
    // The hint, which a small window may cut to three lines, reads whole on its page.
    EXPECT_EQ(x.page("sm-hint-open").paragraphs, QStringList{x.c().hint()});
}

// Three sizes of the window, both joint scenes, the muscle pair with a refusal showing, the lever
// and the bone bench mid-soak, in every shipped language: no text shrunk past its least size,
// cut short or with a word broken.
TEST(SmScreenTest, NoTextIsCutInAnyLanguage)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(667, 375)}) {
            SCOPED_TRACE(std::string(code) + " at " + std::to_string(int(size.width())));
            SmScreen x;
            x.openSlug("bio-yas-bulchin-bie", size);
            // The joints tab is held to the two window sizes it was laid out for.
            if (size.width() > 700) {
                x.tapDot("wrist");
                EXPECT_EQ(x.cut(), "");
                x.tap(QStringLiteral("sm-scene-model"));
                x.tap(QStringLiteral("sm-type-saddle"));
                EXPECT_EQ(x.cut(), "");
                x.tap(QStringLiteral("sm-task"));
                EXPECT_EQ(x.cut(), "");
                x.tap(QStringLiteral("sm-task"));
            }
            x.tap(QStringLiteral("sm-mode-1"));
            x.tap(QStringLiteral("sm-on-biceps"));
            x.tap(QStringLiteral("sm-drive-biceps"));
            ASSERT_TRUE(x.shows("sm-arm-stop"));
            // At 667×375 (a zoomed window) the segment rows are asked only to stand whole.
            const auto cut = [&] { return size.width() > 700 ? x.cut() : x.cutShort(); };
            EXPECT_EQ(cut(), "") << "pair";
            x.tap(QStringLiteral("sm-mscene-lever"));
            x.tap(QStringLiteral("sm-mass-2"));
            EXPECT_EQ(cut(), "") << "lever";
            x.tap(QStringLiteral("sm-mode-2"));
            x.tap(QStringLiteral("sm-heat"));
            x.tap(QStringLiteral("sm-soak"));
            x.tap(QStringLiteral("sm-bone-vinegar"));
            x.frames(400);
            EXPECT_EQ(cut(), "") << "bone";

        }
    }
}

namespace {

// What the window paints and how often the page's outermost box is asked to lay it out again,
// from now on.
struct PaintWatch : QObject {
    PaintWatch(QWidget* viewport, QObject* page)
        : m_page(page)
    {
        viewport->installEventFilter(this);
        page->installEventFilter(this);
    }
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && target != m_page)
            painted += static_cast<QPaintEvent*>(event)->region();
        if (event->type() == QEvent::LayoutRequest && target == m_page)
            ++pageLayouts;
        return false;
    }
    QRegion painted;
    int pageLayouts = 0;

private:
    QObject* m_page;
};

}  // namespace

// The hinge's corner chip is renewed in place as the bone turns: the angle gaining a digit at
// 100°, the red stop at the limit and the angle again once the stop has gone each place the chip
// again alone, in the stage's lower right corner. The page is not laid out again for any of them,
// a new digit repaints neither the other chips nor the hint, and the window the frames left is the
// window painted anew.
TEST(SmScreenTest, TheCornerChipIsRenewedAloneAsTheHingeTurns)
{
    for (const char* code : {"mn", "de"}) {
        for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
            SCOPED_TRACE(std::string(code) + " " + std::to_string(int(size.width())));
            ShippedLanguage language(code);
            SmScreen x;
            x.openSlug("bio-yas-bulchin", size);
            x.tap(QStringLiteral("sm-type-hinge"));
            x.frames(100);
            QGraphicsWidget* stage = x.find(QStringLiteral("sm-stage"));
            ASSERT_TRUE(stage);
            const SmJointLayout layout = SmJointLayout::of(stage->size());
            const auto at = [&](double degrees) {
                const double a = qDegreesToRadians(degrees);
                const QPointF local = layout.center + 0.8 * layout.radius * QPointF(std::sin(a), std::cos(a));
                return x.view.mapFromScene(stage->mapToScene(local));
            };
            const auto sceneRect = [&](const char* key) {
                const QGraphicsWidget* w = x.find(QString::fromLatin1(key));
                return w ? w->mapRectToScene(w->rect()) : QRectF();
            };
            const auto viewRect = [&](const QRectF& r) { return x.view.mapFromScene(r).boundingRect(); };
            // The chip stands 6 units in from the stage's right and bottom edges.
            const auto inCorner = [&](const char* key) {
                const QGraphicsWidget* chip = x.find(QString::fromLatin1(key));
                if (!chip || !chip->parentWidget())
                    return false;
                const QSizeF area = chip->parentWidget()->size();
                return area == stage->size() && std::abs(area.width() - 6 - chip->geometry().right()) < 0.01
                       && std::abs(area.height() - 6 - chip->geometry().bottom()) < 0.01;
            };
            QTest::mousePress(x.view.viewport(), Qt::LeftButton, {}, at(0));
            for (int d = 3; d <= 99; d += 3) {
                QTest::mouseMove(x.view.viewport(), at(d));
                x.frames(50);
            }
            ASSERT_EQ(std::lround(x.c().joint().hingeAngle()), 99);
            ASSERT_TRUE(inCorner("sm-hinge-angle"));
            const double narrow = sceneRect("sm-hinge-angle").width();
            QRegion still;
            for (const char* key : {"sm-scene-model", "sm-view-side", "sm-model-label", "sm-hint"})
                still += viewRect(sceneRect(key));

            // The page's outermost box: a change below that goes up to it lays the page out again.
            QGraphicsWidget* page = stage;
            while (qobject_cast<platform::ui::LayoutBox*>(page->parentWidget()))
                page = page->parentWidget();
            PaintWatch watch(x.view.viewport(), page);
            QTest::mouseMove(x.view.viewport(), at(102));
            x.frames(50);
            ASSERT_EQ(std::lround(x.c().joint().hingeAngle()), 102);
            EXPECT_EQ(watch.pageLayouts, 0);
            EXPECT_TRUE(inCorner("sm-hinge-angle"));
            EXPECT_GT(sceneRect("sm-hinge-angle").width(), narrow);
            EXPECT_FALSE(watch.painted.intersects(still));
            EXPECT_LE(x.levelsFromRepaint(), 2);

            for (int d = 105; d <= 160; d += 5) {
                QTest::mouseMove(x.view.viewport(), at(d));
                x.frames(50);
            }
            ASSERT_TRUE(x.c().joint().currentStop());
            EXPECT_TRUE(inCorner("sm-stop"));
            EXPECT_LE(x.levelsFromRepaint(), 2);
            x.frames(1500);
            ASSERT_FALSE(x.c().joint().currentStop());
            EXPECT_TRUE(inCorner("sm-hinge-angle"));
            EXPECT_EQ(watch.pageLayouts, 0) << "the stop rose and went";
            EXPECT_LE(x.levelsFromRepaint(), 2);
            QTest::mouseRelease(x.view.viewport(), Qt::LeftButton, {}, at(160));
            x.frames(50);
        }
    }
}

namespace {

// A hand on the arm stage at `radius` px from the elbow, pressed at `from` degrees and moved to
// `to` in steps of 5°, then lifted (0° straight below the elbow, 90° to the front).
// Returns how often the screen was laid out while the finger was down.
int swingArm(SmScreen& x, double from, double to, double radius = 70,
             const std::function<void()>& beforeLift = {})
{
    QGraphicsWidget* stage = x.find(QStringLiteral("sm-stage"));
    if (!stage) {
        ADD_FAILURE() << "no arm stage";
        return -1;
    }
    const int builds = x.screen->buildCount();
    const QPointF elbow = SmArmLayout::stage(stage->size()).elbow();
    std::vector<QPoint> path;
    const int steps = std::max(1, int(std::abs(to - from) / 5));
    for (int i = 0; i <= steps; ++i) {
        const double a = qDegreesToRadians(from + (to - from) * i / steps);
        path.push_back(x.view.mapFromScene(stage->mapToScene(elbow + radius * QPointF(std::sin(a), std::cos(a)))));
    }
    QTest::mousePress(x.view.viewport(), Qt::LeftButton, {}, path.front());
    for (std::size_t i = 1; i < path.size(); ++i) {
        QTest::mouseMove(x.view.viewport(), path[i]);
        x.frames(20);
    }
    const int during = x.screen->buildCount() - builds;
    if (beforeLift)
        beforeLift();
    QTest::mouseRelease(x.view.viewport(), Qt::LeftButton, {}, path.back());
    x.frames(20);
    return during;
}

}  // namespace

// The forearm follows a real drag with the triceps switched off: up to 100° with the biceps,
// then a drag back is refused. The elbow stays, the red pill shows for 1.6 s of shown time and
// the failed push is noted; nothing is laid out again while the finger is down, and the state
// lines and belly bars follow in place.
TEST(SmScreenTest, ADragWithTheTricepsOffBendsButCannotStraighten)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(size.width());
        SmScreen x;
        x.frameMs = 10;
        x.openSlug("bio-yas-bulchin-hos", size);
        x.tap(QStringLiteral("sm-on-triceps"));
        ASSERT_FALSE(x.c().arm().tricepsOn);
        EXPECT_TRUE(x.shows("sm-on-triceps"));
        const QString relaxed = x.textOf(QStringLiteral("sm-state-biceps"));
        EXPECT_EQ(swingArm(x, 0, 100), 0);
        EXPECT_NEAR(x.c().arm().angle, 100, 1.0);
        EXPECT_TRUE(x.shows("sm-angle"));
        EXPECT_EQ(x.textOf(QStringLiteral("sm-angle")),
                  QStringLiteral("Тохой %1°").arg(std::lround(x.c().arm().angle)));

        EXPECT_EQ(swingArm(x, 100, 30), 0);
        EXPECT_NEAR(x.c().arm().angle, 100, 1.0);
        EXPECT_TRUE(x.c().memory().pushedStraight);
        ASSERT_TRUE(x.shows("sm-arm-stop"));
        EXPECT_EQ(x.textOf(QStringLiteral("sm-arm-stop")), QStringLiteral("Тэнийлгэх булчин ажиллахгүй"));
        EXPECT_EQ(x.chipBackground("sm-arm-stop"), std::optional<quint32>(0xFFD94B3D));
        // The refusal shows 1.6 s from the last refused step, then the angle comes back.
        x.frames(1480);
        EXPECT_TRUE(x.shows("sm-arm-stop"));
        x.frames(150);
        EXPECT_FALSE(x.shows("sm-arm-stop"));
        EXPECT_TRUE(x.shows("sm-angle"));
        EXPECT_EQ(x.chipBackground("sm-angle"), std::nullopt);
        // The bars show the bellies' lengths at the bent elbow, renewed in place; the switched-off
        // triceps' state line is grey.
        for (const auto& [key, muscle] : {std::pair{"sm-belly-biceps", SmMuscle::biceps},
                                          std::pair{"sm-belly-triceps", SmMuscle::triceps}}) {
            const auto* bar = x.find<platform::ui::PainterView>(QString::fromLatin1(key));
            ASSERT_TRUE(bar);
            const auto* fill = dynamic_cast<const BioFillBarPainter*>(bar->painter().get());
            ASSERT_TRUE(fill);
            EXPECT_NEAR(fill->fraction(), std::min(1.0, smBellyShare(muscle, x.c().arm().angle)), 1e-9) << key;
        }
        EXPECT_EQ(x.find<FitText>(QStringLiteral("sm-state-triceps"))->style().color, 0xFF8A7F78u);
        EXPECT_EQ(x.textOf(QStringLiteral("sm-state-biceps")), x.c().arm().stateOf(SmMuscle::biceps));
        // The hand has lifted: the biceps rests again.
        EXPECT_EQ(x.c().arm().stateOf(SmMuscle::biceps), relaxed);
    }
}

// A learner bends the forearm by hand, on the stage and on the elbow's slider, and lets go: while
// the hand moves it the biceps reads contracted and is drawn dark red, the triceps relaxed; once
// the hand lifts, with the drive at rest, neither muscle reads contracted any more.
TEST(SmScreenTest, AnArmLetGoRestsWithNeitherMuscleContracted)
{
    const std::string contracted = SmArm{.active = SmMuscle::biceps}.stateOf(SmMuscle::biceps).toStdString();
    const std::string rest = SmArm{}.stateOf(SmMuscle::biceps).toStdString();
    ASSERT_NE(contracted, rest);
    for (const bool onSlider : {false, true}) {
        SCOPED_TRACE(onSlider ? "slider" : "stage");
        SmScreen x;
        x.frameMs = 10;
        x.openSlug("bio-yas-bulchin-hos", {854, 480});
        ASSERT_EQ(x.c().arm().drive, SmDrive::rest);
        const auto states = [&x] {
            return std::pair{x.textOf(QStringLiteral("sm-state-biceps")).toStdString(),
                             x.textOf(QStringLiteral("sm-state-triceps")).toStdString()};
        };
        ASSERT_EQ(states(), std::pair(rest, rest));
        const auto whileHeld = [&] {
            EXPECT_EQ(states().first, contracted);
            EXPECT_EQ(x.find<FitText>(QStringLiteral("sm-state-biceps"))->style().color, 0xFFA52A22u);
        };
        if (onSlider) {
            QGraphicsWidget* slider = x.find(QStringLiteral("sm-arm-angle"));
            ASSERT_TRUE(slider);
            const QRectF r = slider->boundingRect();
            const auto at = [&](double t) {
                return x.view.mapFromScene(slider->mapToScene(QPointF(r.left() + t * r.width(), r.center().y())));
            };
            QTest::mousePress(x.view.viewport(), Qt::LeftButton, {}, at(0.02));
            for (int i = 1; i <= 8; ++i) {
                QTest::mouseMove(x.view.viewport(), at(0.02 + 0.06 * i));
                x.frames(20);
            }
            ASSERT_GT(x.c().arm().angle, 20);
            whileHeld();
            QTest::mouseRelease(x.view.viewport(), Qt::LeftButton, {}, at(0.5));
            x.frames(20);
        } else {
            swingArm(x, 0, 90, 70, whileHeld);
            ASSERT_GT(x.c().arm().angle, 60);
        }
        EXPECT_EQ(x.c().arm().drive, SmDrive::rest);
        EXPECT_EQ(states(), std::pair(rest, rest));
        EXPECT_EQ(x.find<FitText>(QStringLiteral("sm-state-biceps"))->style().color, 0xFF6B4F3Fu);
    }
}

// A tap on the lever lands on the centimetre drawn under it, snapped to 5 cm within 5..30; the
// result lines, the load end label and the slider follow in place.
TEST(SmScreenTest, ATapOnTheLeverMovesTheBookToTheMarkUnderIt)
{
    SmScreen x;
    x.openSlug("bio-yas-bulchin-hoshuurge");
    ASSERT_EQ(x.c().muscleScene(), SmMuscleScene::lever);
    const int builds = x.screen->buildCount();
    for (const auto& [cm, expected] : {std::pair{12.0, 10.0}, std::pair{27.5, 30.0}, std::pair{2.0, 5.0},
                                       std::pair{17.6, 20.0}}) {
        SCOPED_TRACE(cm);
        QGraphicsWidget* stage = x.find(QStringLiteral("sm-stage"));
        ASSERT_TRUE(stage);
        const SmLeverLayout layout = SmLeverLayout::of(QSizeF(stage->size().width(), stage->size().height() - kSmLeverTop));
        const QPointF at(layout.x(cm), stage->size().height() * 0.6);
        QTest::mouseClick(x.view.viewport(), Qt::LeftButton, {}, x.view.mapFromScene(stage->mapToScene(at)));
        x.frames(50);
        EXPECT_EQ(x.c().lever().loadCm, expected);
        const QStringList lines = smLeverLines(x.c().lever());
        EXPECT_EQ(x.textOf(QStringLiteral("sm-lever-1")), lines.value(1));
    }
    EXPECT_EQ(x.screen->buildCount(), builds);
    // The palm line depends only on where the muscle holds.
    EXPECT_EQ(x.textOf(QStringLiteral("sm-lever-path")), QStringLiteral("Булчин 1 см → алга 7,5 см"));
    x.tap(QStringLiteral("sm-dm-5"));
    EXPECT_EQ(x.textOf(QStringLiteral("sm-lever-path")), QStringLiteral("Булчин 1 см → алга 6 см"));
}

// The soak and the heating run to their ends on the screen's clock: each button is disabled while
// it runs, rings once at its end and then carries its tick; the stations and the composition
// rows say what is left, renewed in place while they run.
TEST(SmScreenTest, TheSoakAndTheHeatingRunToTheirEnds)
{
    SmScreen x;
    x.openSlug("bio-yas-bulchin-yas");
    ASSERT_EQ(x.c().mode(), SmMode::bone);
    x.tap(QStringLiteral("sm-bone-vinegar"));
    EXPECT_EQ(x.textOf(QStringLiteral("sm-mineral")), QStringLiteral("⅔"));
    x.tap(QStringLiteral("sm-soak"));
    ASSERT_TRUE(x.c().lab().soaking());
    EXPECT_FALSE(x.find<BioButton>(QStringLiteral("sm-soak"))->isEnabled());
    const int builds = x.screen->buildCount();
    x.frames(2000);
    EXPECT_EQ(x.textOf(QStringLiteral("sm-mineral")), QStringLiteral("<⅔"));
    EXPECT_EQ(x.textOf(QStringLiteral("sm-station-label-vinegar")),
              QStringLiteral("Цуу · %1 хоног").arg(int(x.c().lab().soakDays())));
    EXPECT_EQ(x.screen->buildCount(), builds);
    // A drag on the stand while the bone soaks changes nothing.
    x.drag(QStringLiteral("sm-stand-label"), QStringLiteral("sm-mineral"));
    EXPECT_EQ(x.c().lab().force(), 0);
    x.frames(1600);
    EXPECT_EQ(x.sounded(LabSound::ding), 1);
    EXPECT_TRUE(x.c().lab().soakDone());
    EXPECT_EQ(x.textOf(QStringLiteral("sm-soak")), QStringLiteral("Цуунд 7 хоног ✓"));
    EXPECT_FALSE(x.find<BioButton>(QStringLiteral("sm-soak"))->isEnabled());
    EXPECT_EQ(x.textOf(QStringLiteral("sm-mineral")), QStringLiteral("0"));
    EXPECT_EQ(x.textOf(QStringLiteral("sm-collagen")), QStringLiteral("⅓"));

    x.tap(QStringLiteral("sm-heat"));
    EXPECT_EQ(x.textOf(QStringLiteral("sm-station-label-heated")), QStringLiteral("Зуух · халж байна"));
    x.frames(2700);
    EXPECT_EQ(x.sounded(LabSound::ding), 2);
    EXPECT_EQ(x.textOf(QStringLiteral("sm-station-label-heated")), QStringLiteral("Зуух · халаасан"));
    EXPECT_EQ(x.textOf(QStringLiteral("sm-heat")), QStringLiteral("Зууханд халаах ✓"));
    x.tap(QStringLiteral("sm-station-heated"));
    EXPECT_EQ(x.c().lab().selected(), SmBoneKind::heated);
    EXPECT_EQ(x.textOf(QStringLiteral("sm-collagen")), QStringLiteral("0"));
    EXPECT_EQ(x.textOf(QStringLiteral("sm-mineral")), QStringLiteral("⅔"));
    // A new bone undoes both and keeps the choice.
    x.tap(QStringLiteral("sm-new-bone"));
    EXPECT_EQ(x.textOf(QStringLiteral("sm-heat")), QStringLiteral("Зууханд халаах"));
    EXPECT_TRUE(x.find<BioButton>(QStringLiteral("sm-heat"))->isEnabled());
    EXPECT_EQ(x.c().lab().selected(), SmBoneKind::heated);
}

// Pressing to the break: the heated bone breaks under the automatic press, pops once, and the
// result turns red; a drag down on the stand presses the normal bone, whose result stays plain,
// and letting go eases it to 0; the soaked bone bends and its result is green.
TEST(SmScreenTest, APressBreaksTheHeatedBoneAndADragPressesTheOthers)
{
    SmScreen x;
    x.frameMs = 10;
    x.openSlug("bio-yas-bulchin-yas");
    x.tap(QStringLiteral("sm-heat"));
    x.tap(QStringLiteral("sm-soak"));
    x.frames(3700);
    x.tap(QStringLiteral("sm-bone-heated"));
    x.tap(QStringLiteral("sm-action"));
    const int builds = x.screen->buildCount();
    x.frames(1300);
    EXPECT_TRUE(x.c().lab().bone().broken);
    EXPECT_EQ(x.sounded(LabSound::pop), 1);
    ASSERT_TRUE(x.shows("sm-result"));
    EXPECT_EQ(x.chipBackground("sm-result"), std::optional<quint32>(0xFFD94B3D));
    EXPECT_EQ(x.textOf(QStringLiteral("sm-stand-label")), smBoneName(SmBoneKind::heated, x.c().lab().bone()));
    EXPECT_EQ(x.screen->buildCount(), builds);
    x.frames(1500);
    EXPECT_EQ(x.sounded(LabSound::pop), 1);

    for (const auto& [kind, key, background] :
         {std::tuple{SmBoneKind::normal, "sm-station-normal", std::optional<quint32>()},
          std::tuple{SmBoneKind::vinegar, "sm-station-vinegar", std::optional<quint32>(0xFF1A936F)}}) {
        SCOPED_TRACE(int(kind));
        x.tap(QString::fromLatin1(key));
        ASSERT_EQ(x.c().lab().selected(), kind);
        QGraphicsWidget* stage = x.find(QStringLiteral("sm-stage"));
        ASSERT_TRUE(stage);
        const QSizeF card = stage->size();
        // Down by 0.4 of the drag scale, in the stage's own units.
        const double down = smStandDragScale(card.height()) * 0.4;
        const auto at = [&](double dy) {
            return x.view.mapFromScene(stage->mapToScene(QPointF(card.width() / 2, card.height() * 0.3 + dy)));
        };
        const int stageBuilds = x.screen->buildCount();
        QTest::mousePress(x.view.viewport(), Qt::LeftButton, {}, at(0));
        for (int i = 1; i <= 8; ++i) {
            QTest::mouseMove(x.view.viewport(), at(down * i / 8));
            x.frames(20);
        }
        EXPECT_NEAR(x.c().lab().force(), 0.4, 0.03);
        EXPECT_GT(x.c().lab().bone().bend, 0);
        EXPECT_FALSE(x.c().lab().bone().broken);
        ASSERT_TRUE(x.shows("sm-result"));
        EXPECT_EQ(x.chipBackground("sm-result"), background);
        EXPECT_EQ(x.screen->buildCount(), stageBuilds);
        QTest::mouseRelease(x.view.viewport(), Qt::LeftButton, {}, at(down));
        x.frames(50);
        EXPECT_EQ(x.c().lab().force(), 0);
    }
    EXPECT_EQ(x.sounded(LabSound::pop), 1);
}

// In every language, at the small window and zoomed in twice, the muscle pair lesson shows every
// line of its muscles' states.
TEST(SmScreenTest, ThePairLessonShowsAllItsLinesOnTheSmallWindows)
{
    expectEveryLineShown<SmScreen>({"bio-yas-bulchin-hos"});
}

// Every entry of the lab opens whole in English, Russian and Kyrgyz at the small window and
// zoomed in twice: no text under 9 px, no word broken inside itself, no line a box hides, no
// text under a later part, no scroll area without its sign.
TEST(SmScreenTest, EveryEntryReadsWholeAtTheSweptWindows)
{
    const QStringList faults = entryFaultsOfKind<BioSkeletonMuscleSimulator>("bio_skeleton_muscle");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Every lesson in German and Mongolian at the small window and zoomed in twice: the lever's
// section title over the book's slider keeps 9 px.
TEST(SmScreenTest, TheLessonsReadWholeInGermanAndMongolian)
{
    const QStringList faults = entryFaultsOfKind<BioSkeletonMuscleSimulator>("bio_skeleton_muscle", {"de", "mn"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Every lesson in Spanish, French, Kazakh, Swedish and Uzbek at the small window and zoomed in twice: the hinge joints' examples, the lever's section titles,
// the vinegar station's day count and the bone's mineral button read whole at 9 px.
TEST(SmScreenTest, TheLessonsReadWholeInSpanishFrenchKazakhSwedishUzbek)
{
    const QStringList faults = entryFaultsOfKind<BioSkeletonMuscleSimulator>("bio_skeleton_muscle", {"es", "fr", "kk", "sv", "uz"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
