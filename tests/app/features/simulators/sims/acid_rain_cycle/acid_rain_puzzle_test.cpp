#include "app/features/simulators/sims/acid_rain_cycle/model/acid_rain_puzzle.h"

#include <gtest/gtest.h>

using namespace zirvel::eco;

namespace {

const EcoItem& source(const char* id) { return acidSourceById(QString::fromLatin1(id))->item; }

}  // namespace

TEST(AcidRainPuzzle, PhSlidesBetweenTheScalePoints)
{
    struct Case {
        double t, ph;
    };
    const Case cases[] = {
        {0, 3.5}, {0.25, 4.0}, {0.5, 4.6}, {0.75, 5.1}, {1, 5.6},
        {0.625, 4.85}, {0.125, 3.75},  // half way between points
        {1.4, 5.6}, {-0.3, 3.5},       // clamped outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(acidPhAt(c.t), c.ph, 1e-12);
    }
    // The meter at rest after 0 … 4 cleaned sources.
    const double level[] = {1, 1.6 / 2.1, 1.0 / 2.1, 0.5 / 2.1, 0};
    for (int n = 0; n <= 4; ++n)
        EXPECT_NEAR(acidMeterLevel(acidPhAt(n / 4.0)), level[n], 1e-12) << n;
    EXPECT_NEAR(acidMeterLevel(4.6), 0.476, 0.001);
    EXPECT_EQ(acidMeterLevel(6.0), 0);
    EXPECT_EQ(acidMeterLevel(3.0), 1);
}

TEST(AcidRainPuzzle, StripStagesAndPainterCounts)
{
    const int stage[] = {0, 0, 1, 1, 2};
    for (int n = 0; n <= 4; ++n)
        EXPECT_EQ(acidStripStage(n), stage[n]) << n;
    struct Case {
        double t;
        int puffs, drops;
    };
    const Case cases[] = {{0, 8, 22}, {0.5, 6, 14}, {1, 3, 6}, {-1, 8, 22}, {2, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(acidPuffCount(c.t), c.puffs);
        EXPECT_EQ(acidDropCount(c.t), c.drops);
    }
}

TEST(AcidRainPuzzle, EachSourceFitsOneSlotAndCleansOnce)
{
    AcidRainPuzzle puzzle;
    ASSERT_EQ(puzzle.trayItems().size(), 4u);
    EXPECT_EQ(puzzle.trayStatus().source, QStringLiteral("Эх үүсвэрийг өөрийн шийдэл рүү чир"));
    const char* pairs[][2] = {{"factory", "scrubber"}, {"coal", "lowsulfur"},
                              {"car", "catalyst"}, {"diesel", "wind"}};
    for (const auto& [src, slot] : pairs)
        for (const AcidSolution& s : acidSolutions())
            EXPECT_EQ(puzzle.accepts(s.item.id, source(src)), s.item.id == QLatin1String(slot))
                << src << " on " << qPrintable(s.item.id);

    // A wrong hover sets the notice; the same again changes nothing; another replaces it.
    EXPECT_FALSE(puzzle.willAccept(QStringLiteral("wind"), source("factory")));
    EXPECT_EQ(puzzle.notice(),
              (EcoNote{QStringLiteral("{0} энд тохирохгүй"), {QStringLiteral("Үйлдвэр")}}));
    EXPECT_TRUE(puzzle.trayStatusIsWarning());
    EXPECT_FALSE(puzzle.reject(source("factory")));
    EXPECT_TRUE(puzzle.reject(source("car")));
    EXPECT_EQ(puzzle.trayStatus().args, QStringList{QStringLiteral("Хуучин машин")});

    // A right drop clears the notice and records the fix.
    ASSERT_TRUE(puzzle.place(QStringLiteral("scrubber"), source("factory")));
    EXPECT_FALSE(puzzle.notice().has_value());
    ASSERT_TRUE(puzzle.lastFix().has_value());
    EXPECT_EQ(puzzle.lastFix()->name, QStringLiteral("Шүүлтгүй үйлдвэр"));
    EXPECT_EQ(puzzle.lastFix()->solution, QStringLiteral("Хүхэр баригч скруббер"));
    EXPECT_EQ(puzzle.lastFix()->why, acidSources()[0].why);
    EXPECT_EQ(puzzle.step(), 1);
    EXPECT_DOUBLE_EQ(puzzle.clean(), 0.25);
    ASSERT_NE(puzzle.placedOn(QStringLiteral("scrubber")), nullptr);

    // Ignored: the cleaned source again, and anything on the filled slot (which also refuses
    // with a notice).
    EXPECT_FALSE(puzzle.place(QStringLiteral("scrubber"), source("factory")));
    EXPECT_FALSE(puzzle.willAccept(QStringLiteral("scrubber"), source("coal")));
    EXPECT_EQ(puzzle.step(), 1);

    // The cleaned chip stays in the tray until its shrink ends.
    EXPECT_EQ(puzzle.trayItems().size(), 4u);
    EXPECT_FALSE(puzzle.dropFromTray(QStringLiteral("coal")));  // not cleaned
    EXPECT_TRUE(puzzle.dropFromTray(QStringLiteral("factory")));
    EXPECT_FALSE(puzzle.dropFromTray(QStringLiteral("factory")));
    EXPECT_EQ(puzzle.trayItems().size(), 3u);
}

TEST(AcidRainPuzzle, TheLastFixEmptiesTheTrayAndTurnsTheFormulas)
{
    AcidRainPuzzle puzzle;
    EXPECT_EQ(acidFormulas(puzzle.done()).equations.size(), 2);
    for (const AcidSource& s : acidSources())
        ASSERT_TRUE(puzzle.place(*s.item.target, s.item));
    EXPECT_TRUE(puzzle.done());
    EXPECT_EQ(puzzle.step(), 4);
    EXPECT_EQ(acidStage(puzzle.step()).badge, QStringLiteral("Цэвэр бороо"));
    EXPECT_EQ(acidStage(puzzle.step()).plant, QStringLiteral("pic:flower-blossom"));
    // Every chip still shrinking: the prompt stays until the list is empty.
    EXPECT_EQ(puzzle.trayStatus().source, QStringLiteral("Эх үүсвэрийг өөрийн шийдэл рүү чир"));
    for (const AcidSource& s : acidSources())
        ASSERT_TRUE(puzzle.dropFromTray(s.item.id));
    EXPECT_EQ(puzzle.trayStatus().source, QStringLiteral("Бүх эх үүсвэр шийдэгдлээ"));
    EXPECT_EQ(acidFormulas(true).equations, QStringList{QStringLiteral("CO₂ + H₂O → H₂CO₃")});
    EXPECT_EQ(acidStage(1).plant, QStringLiteral("pic:wilted-flower"));
    EXPECT_EQ(acidStage(2).plant, QStringLiteral("pic:soil-sprout"));
}
