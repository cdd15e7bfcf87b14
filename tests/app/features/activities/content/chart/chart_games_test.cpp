// The solubility table and the two chart games' state: the curve reading and the exploration.
#include "app/features/activities/content/chart/solubility_table.h"
#include "app/features/activities/content/drag/solvent_solute_board.h"

#include "support/outside_peer.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

using namespace solubility;

enum : int { kKNO3, kNaNO3, kKCl, kNaCl, kKClO3 };

TEST(SolubilityTableTest, ReadsBetweenTheSamplesAndClampsOutside)
{
    struct Row {
        int substance;
        double celsius, grams;
    };
    for (const Row& r : {Row{kKCl, 70, 48}, {kKNO3, 60, 110}, {kNaNO3, 45, 109.75},
                         {kKClO3, 10, 5.35}, {kNaCl, -15, 35.7}, {kNaCl, 140, 39.8},
                         {kKNO3, 0, 13}, {kKNO3, 100, 246}})
        EXPECT_NEAR(substances()[size_t(r.substance)].at(r.celsius), r.grams, 1e-9)
            << r.substance << " at " << r.celsius;
}

// numpy's interp is an independent reading of the same table; outside 0..100 it holds the end
// values as well.
TEST(SolubilityTableTest, AgreesWithNumpyInterpOnAGrid)
{
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QStringLiteral("import numpy")});
    const bool present = probe.waitForFinished(20000) && probe.exitCode() == 0;
    ZIRVEL_REQUIRE_PEER(present, "python3-numpy");

    QString script = QStringLiteral("import numpy as np\nT=[0,20,40,60,80,100]\n");
    script += QStringLiteral("for v in [");
    for (const Substance& s : substances()) {
        script += QLatin1Char('[');
        for (double v : s.values)
            script += QString::number(v, 'g', 17) + QLatin1Char(',');
        script += QStringLiteral("],");
    }
    script += QStringLiteral("]:\n    print(' '.join(repr(float(x)) for x in "
                             "np.interp(np.arange(-10,111,0.5),T,v)))\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList lines =
        QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    for (size_t s = 0; s < substances().size(); ++s) {
        const QStringList values = lines[qsizetype(s)].split(QLatin1Char(' '));
        ASSERT_EQ(values.size(), 242);  // -10 to 110.5
        for (int k = 0; k < values.size(); ++k) {
            const double t = -10 + 0.5 * k;
            EXPECT_NEAR(substances()[s].at(t), values[k].toDouble(), 1e-9) << s << " at " << t;
        }
    }
}

TEST(SolubilityTableTest, AmountsHaveOneDecimalBelowTenGrams)
{
    EXPECT_EQ(amountText(substances()[kKClO3].at(20)), "7.4");
    EXPECT_EQ(amountText(substances()[kKNO3].at(20)), "32");
    EXPECT_EQ(amountText(substances()[kNaNO3].at(45)), "110");
    EXPECT_EQ(amountText(9.96), "10.0");
}

TEST(SolubilityTableTest, TheChartMapsTheAxesAndFlipsTheMarkerLabelAtTheRightEdge)
{
    const ChartFrame f = chartFrame({552, 340});  // plot 500 × 300, room for the axis titles
    EXPECT_DOUBLE_EQ(f.x(50), 294);
    EXPECT_DOUBLE_EQ(f.y(125), 156);
    EXPECT_DOUBLE_EQ(f.y(400), 6);  // clamped to the top
    const QPolygonF points = curve(substances()[kKNO3], f);
    ASSERT_EQ(points.size(), 51);
    EXPECT_DOUBLE_EQ(points.back().y(), f.y(246));
    EXPECT_DOUBLE_EQ(markerLabelLeft(f, 70, 20), f.x(70) + 4);
    EXPECT_DOUBLE_EQ(markerLabelLeft(f, 98, 20), f.x(98) - 24);
}

TEST(CurveReadingTest, QuestionsAnswerFromTheTable)
{
    // Every numeric question's right option is the one nearest the chart's reading.
    for (int p = 0; p < 4; ++p) {
        const CurveProblem& q = curveProblems()[size_t(p)];
        const double reading = substances()[size_t(q.substance)].at(q.temp);
        int nearest = 0;
        for (int o = 0; o < 4; ++o) {
            auto grams = [&](int i) {
                return q.options[size_t(i)].mid(1).section(QLatin1Char(' '), 0, 0).toDouble();
            };
            if (std::abs(grams(o) - reading) < std::abs(grams(nearest) - reading))
                nearest = o;
        }
        EXPECT_EQ(nearest, q.correct) << p;
    }
}

TEST(CurveReadingTest, RoundsAdvanceAndTheExamCountsRecordedAnswers)
{
    CurveReading reading;
    EXPECT_FALSE(reading.selected());
    reading.pick(3);
    EXPECT_FALSE(reading.selectedRight());
    reading.pick(1);
    EXPECT_TRUE(reading.selectedRight());
    reading.recordExamAnswer();
    reading.advance();
    EXPECT_EQ(reading.problem(), 1);
    EXPECT_FALSE(reading.selected());
    reading.pick(0);  // wrong
    reading.recordExamAnswer();
    for (int i = 0; i < 10; ++i)
        reading.advance();
    EXPECT_TRUE(reading.isLast());
    EXPECT_EQ(reading.examCorrect(), 1);
}

TEST(ExplorationTest, TwoSubstancesAndThreeTemperaturesExplore)
{
    Exploration e;
    EXPECT_EQ(e.examScore(), 2);
    EXPECT_FALSE(e.explored());
    e.setTemperature(25);  // one drag from 20 to 30 reports 25 and 30
    e.setTemperature(30);
    EXPECT_EQ(e.temperaturesTried(), (std::set<int>{20, 25, 30}));
    EXPECT_FALSE(e.explored());
    e.pickSubstance(0);  // the current one again adds nothing
    EXPECT_EQ(e.substancesTried().size(), 1u);
    e.pickSubstance(3);
    EXPECT_TRUE(e.explored());
    e.pickSubstance(4);
    e.setTemperature(81);
    e.setTemperature(20);
    EXPECT_EQ(e.temperaturesTried().size(), 4u);
    EXPECT_EQ(e.examScore(), 5);
}

TEST(SolventSoluteBoardTest, TheTrayListsTheSoluteFirstOnEvenRounds)
{
    SolventSoluteBoard board;
    auto tray = [&board] {
        QStringList texts;
        for (int chip : board.trayChips())
            texts << board.chipText(chip);
        return texts;
    };
    EXPECT_EQ(tray(), (QStringList{"Хоолны давс", "Ус"}));
    board.nextRound();
    EXPECT_EQ(tray(), (QStringList{"Цай (ус)", "Элсэн чихэр"}));
}

TEST(SolventSoluteBoardTest, AFullZoneRefusesTheOtherChip)
{
    SolventSoluteBoard board;
    EXPECT_TRUE(board.drop(1, 0));   // solute in the solvent zone
    EXPECT_FALSE(board.drop(0, 0));  // refused
    EXPECT_TRUE(board.accepts(0, 1));
    EXPECT_TRUE(board.drop(0, 1));
    EXPECT_FALSE(board.solved());  // swapped
    EXPECT_FALSE(board.drop(1, 1));  // the other zone is full too
    EXPECT_TRUE(board.returnToTray(1));
    EXPECT_FALSE(board.returnToTray(1));
    EXPECT_TRUE(board.drop(0, 0));  // moves out of zone 1
    EXPECT_EQ(board.chipInZone(1), std::nullopt);
    EXPECT_TRUE(board.drop(1, 1));
    EXPECT_TRUE(board.solved());
}

TEST(SolventSoluteBoardTest, TapsSelectAndPlace)
{
    SolventSoluteBoard board;
    EXPECT_FALSE(board.tapZone(0));  // nothing selected
    board.tapTrayChip(0);
    board.tapTrayChip(0);
    EXPECT_FALSE(board.selected());
    board.tapTrayChip(1);
    EXPECT_TRUE(board.tapZone(1));
    EXPECT_FALSE(board.selected());
    board.tapTrayChip(0);
    EXPECT_FALSE(board.tapZone(1));  // full
    EXPECT_TRUE(board.tapZone(0));
    EXPECT_TRUE(board.solved());
}

TEST(SolventSoluteBoardTest, TheExamCountsOnlyRoundsWithAChipPlaced)
{
    SolventSoluteBoard board;
    board.recordExamRound();  // nothing placed: not recorded
    board.drop(0, 0);
    board.drop(1, 1);
    board.recordExamRound();
    board.nextRound();
    board.drop(1, 1);
    board.recordExamRound();  // one chip: recorded as not solved
    EXPECT_EQ(board.examSolved(), 1);
    for (int i = 0; i < 10; ++i)
        board.nextRound();
    EXPECT_TRUE(board.isLast());
    EXPECT_EQ(board.placedCount(), 0);
}

}  // namespace
}  // namespace zirvel
