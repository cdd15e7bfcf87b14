#include "../lab_kit_fixture.h"

#include "app/features/labs/bio_roots/view/bio_roots_lab_screen.h"
#include "support/ui/image_difference.h"

using namespace zirvel;
using namespace zirvel::labs::bio_roots;
using platform::media::Haptic;

namespace {

class BioRootsScreenTest : public lab_kit_test::LabScreenTest<BioRootsLabScreen> {
protected:
    BioRootsScreenTest()
        : LabScreenTest("/labs/bio-roots", makeBioRootsLabScreen)
    {
    }
    BioRootsLabScreen* roots() const { return page(); }
    const BioRootsLab& lab() const { return roots()->lab(); }

    // Waits, a frame at a time and for at most `maxMs` of the clock, until `done` holds.
    bool waitFor(const std::function<bool()>& done, qint64 maxMs = 12000)
    {
        for (qint64 t = 0; t < maxMs && !done(); t += 10)
            settle(10);
        return done();
    }
    void toTurn()
    {
        tap("bio-roots-seed");
        tap("bio-roots-clock");
        ASSERT_TRUE(waitFor([this] { return !roots()->clockRunning(); }));
        tap("bio-roots-next");
        ASSERT_EQ(roots()->step(), BioRootsStep::turn);
    }
    // One jar turn to the right, waited out until the turn step's goal is reached.
    void turnAndSettle()
    {
        tap("bio-roots-right");
        ASSERT_TRUE(waitFor([this] { return roots()->bent(); }));
    }
    void toResult()
    {
        toTurn();
        turnAndSettle();
        tap("bio-roots-next");
        turnAndSettle();
        tap("bio-roots-next");
        ASSERT_EQ(roots()->step(), BioRootsStep::result);
    }
    QString warn() const { return text("bio-roots-warn"); }
    QString status() const { return text("bio-roots-status"); }
};

}  // namespace

// Next in the planting step names what is missing, in order, each with a heavy haptic; the seed
// and the clock have their own feedback, and the root's pop comes once, at day 2.
TEST_F(BioRootsScreenTest, PlantingStepWarnsInOrderAndTheRootComesOutOnce)
{
    openLab();
    ASSERT_TRUE(roots());
    EXPECT_FALSE(shown("bio-roots-status"));
    tap("bio-roots-next");
    EXPECT_EQ(warn(), QString::fromUtf8("Эхлээд үрээ тавь!"));
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::HeavyImpact});
    clearLogs();
    tap("bio-roots-seed");
    EXPECT_EQ(labSounds(), QStringList{"pop"});
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::LightImpact});
    EXPECT_FALSE(roots()->clockRunning()) << "planting alone does not start the clock";
    tap("bio-roots-next");
    EXPECT_EQ(warn(), QString::fromUtf8("Эхлээд цагаа урагшлуул!"));
    clearLogs();
    tap("bio-roots-clock", 0);
    EXPECT_EQ(labSounds(), QStringList{"drip"});
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::MediumImpact});
    tap("bio-roots-next");
    EXPECT_EQ(warn(), QString::fromUtf8("Үндэс гартал хүлээгээрэй!"));
    ASSERT_TRUE(waitFor([this] { return warn().isEmpty(); }));
    EXPECT_EQ(status(), QString::fromUtf8("Үр ус шингээж хавдаж байна"));
    EXPECT_EQ(text("bio-roots-clock"), QString::fromUtf8("ХҮЛЭЭЖ БАЙНА"));
    clearLogs();
    ASSERT_TRUE(waitFor([this] { return lab().rootOut(); }));
    settle(100);
    EXPECT_EQ(status(), QString::fromUtf8("Үндэс гарлаа!"));
    EXPECT_EQ(labSounds(), QStringList{"pop"});
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::HeavyImpact});
    ASSERT_TRUE(waitFor([this] { return !roots()->clockRunning(); }));
    EXPECT_EQ(labSounds(), QStringList{"pop"}) << "the root comes out once";
    EXPECT_EQ(text("bio-roots-clock"), QString::fromUtf8("ҮНДЭС ГАРЛАА"));
    EXPECT_EQ(text("bio-roots-days"), QString::fromUtf8("3 хоног"));
    clearLogs();
    tap("bio-roots-clock");
    EXPECT_TRUE(labSounds().isEmpty());
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::LightImpact});
    tap("bio-roots-next");
    EXPECT_EQ(roots()->step(), BioRootsStep::turn);
    EXPECT_FALSE(shown("bio-roots-warn"));
}

// On the app's own frame pulses at 30, 60 and 144 Hz the planting step's clock stops at day 3.5
// exactly, with the root 24 and the shoot 11.7 long.
TEST_F(BioRootsScreenTest, PlantingClockEndsAtDayThreeAndAHalfAtEveryFrameRate)
{
    for (int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        time->setFrameRate(hz);
        openLab();
        tap("bio-roots-seed");
        tap("bio-roots-clock");
        ASSERT_TRUE(waitFor([this] { return !roots()->clockRunning(); }));
        EXPECT_DOUBLE_EQ(lab().state.days, 3.5);
        EXPECT_NEAR(lab().state.root.length, 24, 1e-9);
        EXPECT_NEAR(lab().state.shoot.length, 11.7, 1e-9);
    }
}

// The clock's first frame after a start only notes the time; between the page's rebuilds only
// the stage, the dial and the day count move.
TEST_F(BioRootsScreenTest, TheFirstFrameAfterAStartGrowsNothingAndFramesDoNotRebuild)
{
    openLab();
    tap("bio-roots-seed");
    tap("bio-roots-clock", 0);
    ASSERT_TRUE(roots()->clockRunning());
    const double before = lab().state.days;
    EXPECT_EQ(before, 0);
    time.advanceMs(17);  // the first pulse
    QCoreApplication::processEvents();
    EXPECT_EQ(lab().state.days, 0);
    time.advanceMs(17);
    QCoreApplication::processEvents();
    EXPECT_GT(lab().state.days, 0);
    EXPECT_LE(lab().state.days, 0.05);

    ASSERT_TRUE(waitFor([this] { return lab().state.days > 2.1; }));
    const int rebuilds = roots()->rebuilds();
    const auto painter = roots()->stagePainter();
    ASSERT_TRUE(waitFor([this] { return lab().state.days >= 3; }));
    EXPECT_EQ(roots()->rebuilds(), rebuilds);
    EXPECT_NE(roots()->stagePainter(), painter);
    EXPECT_EQ(text("bio-roots-days"), QString::fromUtf8("3 хоног"));
}

// A jar turn starts the clock; the goal comes, with its bubble, once root and shoot point back
// down and up (about 1.66 days) and the clock has stopped.
TEST_F(BioRootsScreenTest, TurningTheJarBendsTheRootBackAndReachesTheGoal)
{
    openLab();
    toTurn();
    EXPECT_FALSE(roots()->clockRunning());
    EXPECT_FALSE(shown("bio-roots-status"));
    clearLogs();
    tap("bio-roots-next");
    EXPECT_EQ(warn(), QString::fromUtf8("Эхлээд савыг эргүүл!"));
    clearLogs();
    tap("bio-roots-right", 600);
    EXPECT_DOUBLE_EQ(roots()->jarDeg(), 90);
    EXPECT_EQ(lab().gravityDeg, 0);
    EXPECT_EQ(labSounds(), QStringList{"whoosh"});
    ASSERT_GE(haptics().size(), 2u);
    EXPECT_EQ(haptics().front(), Haptic::LightImpact);
    EXPECT_EQ(haptics().back(), Haptic::MediumImpact) << "a counted turn";
    EXPECT_TRUE(roots()->clockRunning());
    EXPECT_FALSE(shown("bio-roots-status")) << "the warning stands in its place";
    ASSERT_TRUE(waitFor([this] { return warn().isEmpty(); }));
    EXPECT_EQ(status(), QString::fromUtf8("Үндэс махийж байна"));
    tap("bio-roots-next");
    EXPECT_EQ(warn(), QString::fromUtf8("Үндэс махийтал хүлээгээрэй!"));
    clearLogs();
    ASSERT_TRUE(waitFor([this] { return roots()->bent(); }));
    EXPECT_NEAR(lab().state.days - 3.5, 1.66, 0.1);
    EXPECT_LE(lab().rootErrorDeg(), 8);
    EXPECT_LE(lab().shootErrorDeg(), 8);
    settle(20);  // the clock stops itself on its next frame
    EXPECT_FALSE(roots()->clockRunning());
    EXPECT_EQ(labSounds(), QStringList{"bubble"});
    ASSERT_TRUE(waitFor([this] { return warn().isEmpty(); }));
    EXPECT_EQ(status(), QString::fromUtf8("Үндэс доош махийлаа!"));
    // The turn step keeps its buttons; a further turn runs the clock again.
    EXPECT_TRUE(shown("bio-roots-left"));
    tap("bio-roots-left");
    EXPECT_TRUE(roots()->clockRunning());
}

// While the root bends a frame repaints only the plant's place on the stage (and the clock
// chip): the window then shows what a repaint of all of it shows, in the light and the dark.
TEST_F(BioRootsScreenTest, FramesThatRepaintOnlyThePlantLeaveTheWindowAsAWholeRepaint)
{
    openLab();
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        if (dark) {
            ASSERT_TRUE(waitFor([this] { return roots()->bent(); }));
            tap("bio-roots-next");
            turnAndSettle();
            tap("bio-roots-next");
            tap("bio-roots-try");
            ASSERT_TRUE(lab().dark);
        }
        toTurn();
        tap("bio-roots-right", 600);
        ASSERT_TRUE(roots()->clockRunning());
        const double from = lab().state.days;
        ASSERT_TRUE(waitFor([&] { return lab().state.days > from + 0.5; }));
        const QImage frames = windowPixels();
        ASSERT_FALSE(frames.isNull());
        const auto d = test_support::imageDifference(frames, repaintedWindowPixels(), 1);
        EXPECT_LE(d.worst, 1);
        EXPECT_EQ(d.over, 0);
    }
}

// Two quick presses the same way turn the jar by 180°.
TEST_F(BioRootsScreenTest, TwoQuickPressesTurnTheJarHalfRound)
{
    openLab();
    toTurn();
    tap("bio-roots-right", 100);
    tap("bio-roots-right", 700);
    EXPECT_DOUBLE_EQ(roots()->jarDeg(), 180);
    EXPECT_EQ(lab().gravityDeg, -90);
}

// Once the second turn has settled the turn buttons give way to the explanation; back goes to
// the end of each earlier step as the learner left it.
TEST_F(BioRootsScreenTest, BackReturnsToTheEndOfEachEarlierStep)
{
    openLab();
    toTurn();
    turnAndSettle();
    const double turnEndDays = lab().state.days;
    tap("bio-roots-next");
    ASSERT_EQ(roots()->step(), BioRootsStep::again);
    EXPECT_TRUE(shown("bio-roots-left"));
    EXPECT_TRUE(shown("bio-roots-clock-chip"));
    turnAndSettle();
    EXPECT_FALSE(shown("bio-roots-left"));
    EXPECT_FALSE(shown("bio-roots-clock-chip"));
    EXPECT_TRUE(shown("bio-roots-why"));
    EXPECT_EQ(status(), QString::fromUtf8("Үндэс дахин доош махийлаа!"));
    EXPECT_DOUBLE_EQ(roots()->jarDeg(), 180);

    tap("bio-roots-back");
    EXPECT_EQ(roots()->step(), BioRootsStep::turn);
    EXPECT_TRUE(roots()->bent());
    EXPECT_DOUBLE_EQ(roots()->jarDeg(), 90);
    EXPECT_EQ(lab().state.days, turnEndDays);
    EXPECT_EQ(lab().state.rounds, 0);
    EXPECT_FALSE(roots()->clockRunning());
    tap("bio-roots-next");  // allowed at once
    EXPECT_EQ(roots()->step(), BioRootsStep::again);

    EXPECT_TRUE(back());  // the system back runs the step's back
    EXPECT_EQ(roots()->step(), BioRootsStep::turn);
    EXPECT_TRUE(back());
    EXPECT_EQ(roots()->step(), BioRootsStep::plant);
    EXPECT_EQ(lab().state.days, 3.5);
    EXPECT_EQ(roots()->jarDeg(), 0);
    EXPECT_EQ(lab().gravityDeg, 90);
    EXPECT_FALSE(roots()->clockRunning());
    tap("bio-roots-next");
    EXPECT_EQ(roots()->step(), BioRootsStep::turn);
    tap("bio-roots-back");
    tap("bio-roots-back");
    EXPECT_EQ(path(), QStringLiteral("/"));
}

TEST_F(BioRootsScreenTest, ResultCountsTheStarsAndRestartsInEitherMode)
{
    openLab();
    toResult();
    EXPECT_TRUE(labSounds().contains(QStringLiteral("ding")));
    EXPECT_TRUE(shown("bio-roots-star-0-true"));
    EXPECT_TRUE(shown("bio-roots-star-1-true"));
    EXPECT_TRUE(shown("bio-roots-star-2-true"));
    EXPECT_EQ(text("bio-roots-stars-title"), QString::fromUtf8("3 од авлаа!"));
    EXPECT_TRUE(shown("bio-roots-path"));
    EXPECT_TRUE(shown("bio-roots-home"));
    EXPECT_EQ(text("bio-roots-try"), QString::fromUtf8("Харанхуйд туршаад үз"));

    tap("bio-roots-try");
    EXPECT_EQ(roots()->step(), BioRootsStep::plant);
    EXPECT_TRUE(lab().dark);
    EXPECT_FALSE(lab().state.planted);
    EXPECT_EQ(roots()->jarDeg(), 0);
    toResult();
    EXPECT_EQ(text("bio-roots-try"), QString::fromUtf8("Гэрэлд туршаад үз"));
    tap("bio-roots-restart");
    EXPECT_TRUE(lab().dark) << "do it again keeps the dark box";
    EXPECT_EQ(roots()->step(), BioRootsStep::plant);
    EXPECT_EQ(lab().state.rounds, 0);
}

TEST_F(BioRootsScreenTest, ResultBackAndOtherLabsLeaveThePage)
{
    openLab();
    toResult();
    EXPECT_FALSE(shown("lab-step-0"));
    EXPECT_TRUE(back());
    EXPECT_EQ(path(), QStringLiteral("/"));

    openLab();
    toResult();
    tap("bio-roots-other-labs");
    EXPECT_EQ(path(), QStringLiteral("/labs"));
}

// A second warning within its time replaces the first and is hidden 2200 ms after itself.
TEST_F(BioRootsScreenTest, ASecondWarningRestartsTheWarningTime)
{
    openLab();
    tap("bio-roots-next", 0);
    settle(1500);
    tap("bio-roots-seed", 0);
    tap("bio-roots-next", 0);
    EXPECT_EQ(warn(), QString::fromUtf8("Эхлээд цагаа урагшлуул!"));
    settle(1500);
    EXPECT_EQ(warn(), QString::fromUtf8("Эхлээд цагаа урагшлуул!")) << "past the first warning's end";
    settle(800);
    EXPECT_FALSE(shown("bio-roots-warn"));
}

// The tilt input turns gravity in the turn steps only, within ±80°; this build stops the
// detector, which then holds no handler.
TEST_F(BioRootsScreenTest, ADeviceAngleTurnsGravityOnlyInTheTurnSteps)
{
    openLab();
    ASSERT_TRUE(roots()->steer());
    EXPECT_FALSE(roots()->steer()->running());
    EXPECT_FALSE(roots()->steer()->hasHandler());
    roots()->onPhoneAngle(30);
    EXPECT_EQ(roots()->tiltDeg(), 0);
    EXPECT_EQ(lab().gravityDeg, 90);
    toTurn();
    const struct Row {
        double angle, tilt;
    } rows[] = {{30, 30}, {120, 80}, {-95, -80}};
    for (const Row& row : rows) {
        roots()->onPhoneAngle(row.angle);
        EXPECT_EQ(roots()->tiltDeg(), row.tilt);
        EXPECT_EQ(lab().gravityDeg, 90 - row.tilt);
    }
    EXPECT_TRUE(roots()->clockRunning());
    // Leaving the step takes the tilt back.
    tap("bio-roots-back");
    EXPECT_EQ(roots()->tiltDeg(), 0);
    EXPECT_EQ(lab().gravityDeg, 90);
}
