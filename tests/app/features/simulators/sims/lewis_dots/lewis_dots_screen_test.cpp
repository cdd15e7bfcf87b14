#include "app/features/simulators/sims/lewis_dots/model/lewis_elements.h"
#include "app/features/simulators/sims/lewis_dots/view/lewis_dots_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"

#include "platform/ui/text/paragraph.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

struct LewisHost : SimScreenOf<LewisDotsSimulator> {
    // The first draw repeats hydrogen (index 0), so the test draws again: sulfur (15).
    platform::app::ScriptedRandom random{{0.0, 0.5, 0.3}};
    void open(QSizeF size = {1280, 720})
    {
        SimScreenOf::open(size, [this] {
            return new LewisDotsSimulator(simTestRecord(QStringLiteral("sim-lewis-dots"),
                                                        QStringLiteral("lewis_dots"),
                                                        QStringLiteral("#F0662B")),
                                          random);
        });
    }
    // A press on the self-test stage at `offset` from its centre.
    void touchStage(QPointF offset)
    {
        QCoreApplication::processEvents();
        auto* area = find(QStringLiteral("lewis-game-stage"));
        ASSERT_TRUE(area);
        const QPoint at = view.mapFromScene(area->mapToScene(area->rect().center() + offset));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    void tapSides(std::initializer_list<QPointF> offsets)
    {
        for (QPointF o : offsets)
            touchStage(o);
    }
};

const QPointF kRight(60, 0), kLeft(-60, 0), kTop(0, -60), kBottom(0, 60);

// A touch picks the side it is nearest in direction; the centre and the diagonals go sideways.
TEST(LewisDotsScreen, ATouchPicksItsSide)
{
    const struct {
        QPointF delta;
        int side;
    } cases[] = {{{0, 0}, 0},   {{5, 5}, 0},   {{5, -5}, 0}, {{-5, 5}, 1}, {{-5, -5}, 1},
                 {{-0.1, 0}, 1}, {{1, 2}, 3},  {{-1, -2}, 2}, {{0, 0.1}, 3}, {{0, -0.1}, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(lewisSideAt(c.delta), c.side) << c.delta.x() << ", " << c.delta.y();
}

// Each dot takes 220 ms to pop in: hydrogen's one, neon's eight.
TEST(LewisDotsScreen, StudyDotsPopInOneAfterAnother)
{
    LewisHost host;
    host.open();
    EXPECT_EQ(host.screen->dotsDuration(), std::chrono::milliseconds(220));
    host.run(200);
    EXPECT_GT(host.screen->dotsProgress(), 0.7);
    EXPECT_LT(host.screen->dotsProgress(), 1.0);
    host.run(60);
    EXPECT_DOUBLE_EQ(host.screen->dotsProgress(), 1.0);

    host.tap(QStringLiteral("lewis-el-Ne"));
    EXPECT_EQ(host.screen->dotsDuration(), std::chrono::milliseconds(1760));
    EXPECT_LT(host.screen->dotsProgress(), 0.05);
    host.run(880);
    EXPECT_NEAR(host.screen->dotsProgress(), 0.5, 0.03);
    EXPECT_EQ(host.textOf(QStringLiteral("lewis-valence")), QStringLiteral("валентын электрон: 8"));
}

// The info card's rule: the main-group rule (helium too), the transition rule, and the
// one-outer-electron warning for chromium and copper only.
TEST(LewisDotsScreen, TheInfoCardNamesTheRuleAndTheExceptions)
{
    struct Case {
        const char* cell;
        bool transition;
        bool exception;
    };
    const Case cases[] = {{"He", false, false}, {"Cl", false, false}, {"Sc", true, false},
                          {"Cr", true, true},   {"Cu", true, true},   {"Zn", true, false}};
    LewisHost host;
    host.open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        host.tap(QStringLiteral("lewis-el-") + QLatin1String(c.cell));
        const QString rule = host.textOf(QStringLiteral("lewis-rule"));
        EXPECT_EQ(rule.startsWith(QStringLiteral("Шилжилтийн металл")), c.transition) << rule.toStdString();
        EXPECT_EQ(host.shown(QStringLiteral("lewis-exception")), c.exception);
    }
    host.tap(QStringLiteral("lewis-mode-groups"));
    host.tap(QStringLiteral("lewis-el-O"));
    EXPECT_EQ(host.screen->mode(), LewisMode::explore) << "a cell always leads to the study";
    EXPECT_EQ(host.textOf(QStringLiteral("lewis-name")), QStringLiteral("Хүчилтөрөгч"));
}

// Touches pick a side by where they land, a third tap on a side empties it, a wrong check stays
// red until 1.3 s pass or the next tap, and a right one scores at once and locks for 1 s.
TEST(LewisDotsScreen, TheSelfTestCountsSidesChecksAndLocks)
{
    LewisHost host;
    host.open();
    host.tap(QStringLiteral("lewis-mode-game"));
    const LewisTest& test = host.screen->test();
    ASSERT_EQ(test.target(), 15) << "the first target is never hydrogen";
    EXPECT_EQ(host.textOf(QStringLiteral("lewis-target")), QStringLiteral("Хүхэр"));

    host.tapSides({kRight, kLeft, kTop, kBottom, QPointF(50, -30), QPointF(-50, 40)});
    EXPECT_EQ(test.sides(), (std::array<int, 4>{2, 2, 1, 1}));
    host.tapSides({kRight});
    EXPECT_EQ(test.sides()[0], 0) << "the third tap empties the side";

    // Four singles are wrong for six electrons.
    host.tapSides({kRight, kLeft, kLeft});
    ASSERT_EQ(test.sides(), (std::array<int, 4>{1, 1, 1, 1}));
    host.tap(QStringLiteral("lewis-check"));
    EXPECT_EQ(test.verdict(), LewisVerdict::wrong);
    EXPECT_TRUE(host.shown(QStringLiteral("lewis-verdict")));
    host.run(1200);
    EXPECT_EQ(test.verdict(), LewisVerdict::wrong);
    host.run(120);
    EXPECT_EQ(test.verdict(), LewisVerdict::none);
    EXPECT_FALSE(host.shown(QStringLiteral("lewis-verdict")));
    EXPECT_EQ(test.sides(), (std::array<int, 4>{1, 1, 1, 1})) << "the dots stay for correction";

    host.tap(QStringLiteral("lewis-check"));
    ASSERT_EQ(test.verdict(), LewisVerdict::wrong);
    host.tapSides({kRight});
    EXPECT_EQ(test.verdict(), LewisVerdict::none) << "the next tap clears the red verdict";
    host.tapSides({kLeft});
    EXPECT_EQ(test.sides(), (std::array<int, 4>{2, 2, 1, 1}));

    host.tap(QStringLiteral("lewis-check"));
    EXPECT_EQ(test.verdict(), LewisVerdict::correct);
    EXPECT_EQ(test.score(), 1);
    EXPECT_EQ(host.textOf(QStringLiteral("lewis-score")), QStringLiteral("Оноо: 1"));
    host.tapSides({kTop});
    host.tap(QStringLiteral("lewis-check"));
    host.tap(QStringLiteral("lewis-skip"));
    EXPECT_EQ(test.sides(), (std::array<int, 4>{2, 2, 1, 1})) << "locked";
    EXPECT_EQ(test.score(), 1);
    EXPECT_EQ(test.target(), 15);
    host.run(1030);
    EXPECT_EQ(test.verdict(), LewisVerdict::none);
    EXPECT_FALSE(test.locked());
    EXPECT_EQ(test.sides(), (std::array<int, 4>{}));
    EXPECT_EQ(test.target(), 9) << "a new target after a second";

    // Modes leave the score; the self-test comes back with a new target and empty sides.
    host.tapSides({kTop});
    host.tap(QStringLiteral("lewis-mode-explore"));
    host.tap(QStringLiteral("lewis-mode-game"));
    EXPECT_EQ(test.score(), 1);
    EXPECT_EQ(test.sides(), (std::array<int, 4>{}));
    EXPECT_NE(test.target(), 9);
    host.tap(QStringLiteral("sim-reset"));
    EXPECT_EQ(test.score(), 0);
    EXPECT_EQ(host.screen->mode(), LewisMode::explore);
    EXPECT_EQ(host.screen->selected(), 0);
}

// A screen closed while its verdict timers are pending leaves nothing to fire.
TEST(LewisDotsScreen, NothingFiresAfterClose)
{
    for (const bool right : {true, false}) {
        LewisHost host;
        host.open();
        host.tap(QStringLiteral("lewis-mode-game"));
        if (right)
            host.tapSides({kRight, kRight, kLeft, kLeft, kTop, kBottom});
        host.tap(QStringLiteral("lewis-check"));
        ASSERT_EQ(host.screen->test().verdict(), right ? LewisVerdict::correct : LewisVerdict::wrong);
        delete host.screen;
        host.screen = nullptr;
        host.run(2000);
    }
}

// In the smallest window the three columns, the chips and the bar are inside it.
TEST(LewisDotsScreen, EveryModeFitsTheSmallestWindow)
{
    LewisHost host;
    host.open({854, 480});
    const QRectF window(0, 0, 854, 480);
    for (const char* mode : {"lewis-mode-explore", "lewis-mode-game", "lewis-mode-groups"}) {
        host.tap(QString::fromLatin1(mode));
        QCoreApplication::processEvents();
        for (const char* key : {"lewis-mode-explore", "lewis-mode-groups", "lewis-el-H",
                                "lewis-el-Zn", "lewis-name", "lewis-study", "lewis-game-stage",
                                "lewis-check", "lewis-skip", "lewis-pattern-8", "lewis-target"}) {
            const QGraphicsWidget* w = host.find(QString::fromLatin1(key));
            if (!w)
                continue;
            EXPECT_TRUE(window.contains(w->mapRectToScene(w->rect()))) << mode << " " << key;
        }
    }
}

// A group pattern's caption is never cut short: the whole sentence where two lines hold it,
// else the group alone, which a cut sentence would have lost.
TEST(LewisDotsScreen, PatternCaptionsReadWholeOrNameTheGroup)
{
    const char* groups[] = {"IA", "IIA", "IIIA", "IVA", "VA", "VIA", "VIIA", "VIIIA"};
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        LewisHost host;
        host.open(size);
        host.tap(QStringLiteral("lewis-mode-groups"));
        host.run(100);
        for (int count = 1; count <= 8; ++count) {
            auto* caption = dynamic_cast<platform::ui::Paragraph*>(
                host.find(QStringLiteral("lewis-pattern-%1").arg(count)));
            ASSERT_TRUE(caption) << count;
            EXPECT_FALSE(caption->paragraphExceeded()) << size.width() << " " << count;
            const QString text = caption->paragraphText();
            EXPECT_TRUE(text == QString::fromLatin1(groups[count - 1])
                        || text.contains(QString::fromLatin1(groups[count - 1]) + QLatin1Char(' ')))
                << size.width() << " " << text.toStdString();
        }
    }
}

}  // namespace
}  // namespace zirvel
