#include "app/features/simulators/sims/exercise/model/ex_stage_values.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel::exercise {
namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class ExStageValuesTest : public ::testing::Test {
protected:
    ExStageValuesTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

// The tiles read what a learner can check: the resting heart pumps about 5 L a minute for both
// people, and 15 breaths of half a litre move 7.5 L of air.
TEST_F(ExStageValuesTest, TheTilesOfAPersonAtRest)
{
    struct Case {
        ExPerson person;
        const char* values[6];
    } const cases[] = {
        {ExPerson::untrained, {"70", "15", "бага", "үгүй", "4,9\u00A0л/мин", "7,5\u00A0л/мин"}},
        {ExPerson::trained, {"50", "15", "бага", "үгүй", "5,0\u00A0л/мин", "7,5\u00A0л/мин"}},
    };
    const char* keys[] = {"ex-hr", "ex-br", "ex-lactic", "ex-sweat", "ex-co", "ex-air"};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.person));
        const std::array<ExTile, 6> tiles = exTiles(ExRun(ExActivity::jog, 180, c.person));
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(tiles[i].value, s(c.values[i])) << keys[i];
            EXPECT_STREQ(tiles[i].key, keys[i]);
        }
    }
    // A point in English.
    L10n::current().setTable(QStringLiteral("en"), {{s("{0}\u00A0л/мин"), s("{0}\u00A0L/min")}});
    EXPECT_EQ(exTiles(ExRun(ExActivity::jog, 180, ExPerson::untrained))[4].value, s("4.9\u00A0L/min"));
}

// A sprint's tiles follow the run: the heart and breathing climb, lactic acid builds and the
// blood pumped rises above the resting 5 L.
TEST_F(ExStageValuesTest, TheTilesFollowASprint)
{
    ExRun run(ExActivity::sprint, 30, ExPerson::untrained);
    run.start();
    while (run.phase == ExPhase::exercise)
        run.step();
    const std::array<ExTile, 6> tiles = exTiles(run);
    EXPECT_GT(tiles[0].value.toInt(), 120) << tiles[0].value.toStdString();
    EXPECT_GT(tiles[1].value.toInt(), 20) << tiles[1].value.toStdString();
    EXPECT_NE(tiles[2].value, s("бага")) << tiles[2].value.toStdString();
    EXPECT_GT(QString(tiles[4].value).replace(',', '.').section(QChar(0xA0), 0, 0).toDouble(), 8) << tiles[4].value.toStdString();
}

TEST_F(ExStageValuesTest, AnEquationIsLitOnlyWhileTheCellsLastGlucoseShows)
{
    ExCell cell;
    EXPECT_EQ(exLitEquation(cell), std::nullopt);
    for (const auto& [o2, fate] : {std::pair{1.0, ExFate::aerobic}, std::pair{0.0, ExFate::anaerobic}}) {
        SCOPED_TRACE(o2);
        cell.reset();
        cell.o2 = o2;
        cell.setWorking(true);
        while (cell.events.empty())
            cell.advance(1.0 / 60);
        EXPECT_EQ(exLitEquation(cell), fate);
        cell.setWorking(false);
        for (int i = 0; i < 60 * 3; ++i)
            cell.advance(1.0 / 60);
        EXPECT_EQ(exLitEquation(cell), std::nullopt) << "events last 2.2 s";
    }
}

TEST_F(ExStageValuesTest, ATableRowShowsTheRestAndTheCountedMinutesAndMarksTheNext)
{
    ExPulseLab lab(ExPerson::trained);
    ExTableRow row = exTableRow(lab, true);
    EXPECT_EQ(row.rest, QString());
    EXPECT_EQ(row.next, -1) << "nothing to count after a run not yet run";
    lab.autoCount();
    row = exTableRow(lab, true);
    EXPECT_EQ(row.rest, s("52"));
    lab.doRun();
    ASSERT_TRUE(lab.ran);
    EXPECT_EQ(exTableRow(lab, true).next, 0);
    EXPECT_EQ(exTableRow(lab, false).next, -1) << "only the lab on show";
    lab.autoCount();
    lab.autoCount();
    row = exTableRow(lab, true);
    EXPECT_EQ(row.minutes[0], s("156"));
    EXPECT_EQ(row.minutes[1], s("108"));
    EXPECT_EQ(row.minutes[2], QString());
    EXPECT_EQ(row.next, 2);
    while (lab.minute <= 8)
        lab.autoCount();
    row = exTableRow(lab, true);
    EXPECT_EQ(row.minutes[8], s("52"));
    EXPECT_EQ(row.next, -1) << "the table is full";
}

}  // namespace
}  // namespace zirvel::exercise
