#include "app/features/simulators/sims/ionic_bond/model/ion_pairs.h"

#include <QLineF>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace zirvel::ib;

namespace {

const IonPair& pairOf(const QString& formula)
{
    const IonPair* pair = ionPairOf(formula);
    EXPECT_TRUE(pair) << formula.toStdString();
    return pair ? *pair : ionPairs().front();
}

void expectNear(QPointF a, QPointF b, double tolerance = 1e-9)
{
    EXPECT_NEAR(a.x(), b.x(), tolerance);
    EXPECT_NEAR(a.y(), b.y(), tolerance);
}

constexpr QSizeF kSize(600, 400);

}  // namespace

TEST(IonPairs, TheTableStartsAtSodiumChlorideAndEveryNonMetalEndsWithAnOctet)
{
    ASSERT_EQ(ionPairs().size(), 20u);
    EXPECT_EQ(ionPairs().front().formula, QStringLiteral("NaCl"));
    for (const IonPair& p : ionPairs()) {
        SCOPED_TRACE(p.formula.toStdString());
        EXPECT_FALSE(p.metalCount > 1 && p.nonMetalCount > 1);
        EXPECT_EQ(p.anionCharge() * p.nonMetalCount, p.metalCount * p.lost);
        EXPECT_EQ(p.nonMetalOuter + p.anionCharge(), 8);
        const auto plan = p.plan();
        EXPECT_EQ(int(plan.size()), p.metalCount * p.lost);
        std::vector<int> received(size_t(p.nonMetalCount), 0);
        for (const IonTransfer& t : plan) {
            ++received[size_t(t.nonMetalIndex)];
            EXPECT_GE(t.slot, p.nonMetalOuter);
            EXPECT_LE(t.slot, 7);
        }
        for (int r : received)
            EXPECT_EQ(r, p.anionCharge());
    }
}

TEST(IonPairs, AFormulaFindsItsPairAndAnUnknownOneNone)
{
    ASSERT_TRUE(ionPairOf(QStringLiteral("AlF₃")));
    EXPECT_EQ(ionPairOf(QStringLiteral("AlF₃"))->name, QStringLiteral("Хөнгөн цагааны фторид"));
    EXPECT_EQ(ionPairOf(QStringLiteral("AlF3")), nullptr);
}

TEST(IonPairs, EachKindOfPairPlansItsTransfersInOrder)
{
    const struct {
        const char* formula;
        std::vector<IonTransfer> plan;
    } rows[] = {
        {"NaCl", {{0, 0, 0, 7}}},
        {"MgO", {{0, 0, 0, 6}, {0, 0, 1, 7}}},
        {"Na₂O", {{0, 0, 0, 6}, {1, 0, 0, 7}}},
        {"MgCl₂", {{0, 0, 0, 7}, {0, 1, 1, 7}}},
        {"AlF₃", {{0, 0, 0, 7}, {0, 1, 1, 7}, {0, 2, 2, 7}}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(pairOf(QString::fromUtf8(row.formula)).plan(), row.plan) << row.formula;
}

TEST(IonPairs, ChargeTextsUseOneSignAloneAndSuperscriptsAboveOne)
{
    const struct {
        int n;
        bool positive;
        const char* text;
    } rows[] = {{1, true, "⁺"}, {1, false, "⁻"}, {2, true, "²⁺"}, {2, false, "²⁻"}, {3, true, "³⁺"}};
    for (const auto& row : rows)
        EXPECT_EQ(ionChargeText(row.n, row.positive), QString::fromUtf8(row.text)) << row.text;
}

TEST(IonGeometry, SlotsRunClockwiseFromTheTopAndArcsBendToTheirSide)
{
    const QPointF c(100, 100);
    expectNear(ionSlotPoint(c, 10, 0), {100, 90});
    expectNear(ionSlotPoint(c, 10, 2), {110, 100});
    expectNear(ionSlotPoint(c, 10, 6), {90, 100});
    expectNear(ionSlotPoint(c, 10, 7), {100 - 10 / std::sqrt(2.0), 100 - 10 / std::sqrt(2.0)});

    const QPointF from(0, 0), to(100, 0);
    expectNear(ionArcPoint(from, to, -1, 0), from);
    expectNear(ionArcPoint(from, to, -1, 1), to);
    // Half way the arc stands half of its control point's quarter-length lift off the line.
    expectNear(ionArcPoint(from, to, -1, 0.5), {50, -12.5});
    expectNear(ionArcPoint(from, to, 1, 0.5), {50, 12.5});
    expectNear(ionArcPoint(from, from, 1, 0.5), from);
}

TEST(IonFrames, AtomsAreChargedOnlyOnceEveryFlightOfTheirsHasLanded)
{
    const struct {
        const char* formula;
        double v;
        std::vector<bool> metals;
        std::vector<bool> nonMetals;
    } rows[] = {
        {"NaCl", 0, {false}, {false}},
        {"NaCl", 0.7499, {false}, {false}},
        {"NaCl", 0.75, {true}, {true}},
        // MgO: flight 0 lands at p 0.82, flight 1 at p 1 (v 0.75).
        {"MgO", 0.82 * 0.75, {false}, {false}},
        {"MgO", 0.7499, {false}, {false}},
        {"MgO", 0.75, {true}, {true}},
        // MgCl₂: the first chlorine is an ion while the second electron still flies.
        {"MgCl₂", 0.85 * 0.75, {false}, {true, false}},
        {"MgCl₂", 0.75, {true}, {true, true}},
        {"AlF₃", 0.7, {false}, {true, true, false}},
        {"Na₂O", 0.7, {true, false}, {false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.formula) + " at " + std::to_string(row.v));
        const IonFrame f = ionFrame(pairOf(QString::fromUtf8(row.formula)), kSize, row.v);
        EXPECT_EQ(f.metalCharged, row.metals);
        EXPECT_EQ(f.nonMetalCharged, row.nonMetals);
    }
}

TEST(IonFrames, FlightsStaggerByEighteenHundredthsAndLastTheRest)
{
    const IonFrame mgo = ionFrame(pairOf(QStringLiteral("MgO")), kSize, 0.5 * 0.75);
    ASSERT_EQ(mgo.flights.size(), 2u);
    EXPECT_NEAR(mgo.flights[0].progress, 0.5 / 0.82, 1e-12);
    EXPECT_NEAR(mgo.flights[1].progress, (0.5 - 0.18) / 0.82, 1e-12);
    const IonFrame alf = ionFrame(pairOf(QStringLiteral("AlF₃")), kSize, 0.5 * 0.75);
    EXPECT_NEAR(alf.flights[2].progress, (0.5 - 0.36) / 0.64, 1e-12);
    EXPECT_EQ(alf.flights[0].bend, -1);
    EXPECT_EQ(alf.flights[1].bend, 1);
}

TEST(IonFrames, SizesAndPlacesFollowTheCrowdedColumn)
{
    const double s = 400;
    const IonFrame nacl = ionFrame(pairOf(QStringLiteral("NaCl")), kSize, 0);
    EXPECT_DOUBLE_EQ(nacl.atomRadius, 0.2 * s);
    EXPECT_DOUBLE_EQ(nacl.electronRadius, 0.03 * s);
    EXPECT_DOUBLE_EQ(nacl.shellRadius, 0.23 * s + 4);
    expectNear(nacl.metals[0], {0.28 * 600, 200});
    expectNear(nacl.nonMetals[0], {0.72 * 600, 200});

    const IonFrame alf = ionFrame(pairOf(QStringLiteral("AlF₃")), kSize, 0);
    EXPECT_DOUBLE_EQ(alf.atomRadius, 0.115 * s);
    EXPECT_DOUBLE_EQ(alf.electronRadius, 0.024 * s);
    ASSERT_EQ(alf.nonMetals.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        expectNear(alf.nonMetals[size_t(i)], {0.74 * 600, (0.18 + 0.32 * i) * 400});
        const double a = (-60 + 60 * i) * std::numbers::pi / 180;
        expectNear(alf.flights[size_t(i)].from,
                   alf.metals[0] + alf.shellRadius * QPointF(std::cos(a), std::sin(a)));
    }

    const IonFrame na2o = ionFrame(pairOf(QStringLiteral("Na₂O")), kSize, 0);
    EXPECT_DOUBLE_EQ(na2o.atomRadius, 0.15 * s);
    for (int i = 0; i < 2; ++i) {
        expectNear(na2o.metals[size_t(i)], {0.26 * 600, (i == 0 ? 0.28 : 0.72) * 400});
        expectNear(na2o.flights[size_t(i)].from, na2o.metals[size_t(i)] + QPointF(na2o.shellRadius, 0));
        expectNear(na2o.flights[size_t(i)].to,
                   ionSlotPoint(na2o.nonMetals[0], na2o.shellRadius, 6 + i));
    }
}

TEST(IonFrames, ElectronsStartOnTheMetalAndEndInTheirSlotsAsTheIonsDrawTogether)
{
    for (const IonPair& pair : ionPairs()) {
        SCOPED_TRACE(pair.formula.toStdString());
        const IonFrame start = ionFrame(pair, kSize, 0);
        const IonFrame end = ionFrame(pair, kSize, 1);
        EXPECT_EQ(start.pullPhase, 0);
        EXPECT_NEAR(end.pullPhase, 1, 1e-12);
        for (size_t k = 0; k < start.flights.size(); ++k) {
            expectNear(start.flights[k].at, start.flights[k].from);
            expectNear(end.flights[k].at, end.flights[k].to);
        }
        for (size_t i = 0; i < start.metals.size(); ++i)
            EXPECT_NEAR(end.metals[i].x() - start.metals[i].x(), 0.06 * 600, 1e-9);
        for (size_t i = 0; i < start.nonMetals.size(); ++i)
            EXPECT_NEAR(end.nonMetals[i].x() - start.nonMetals[i].x(), -0.06 * 600, 1e-9);
    }
}

// A metal and a non-metal on one height face each other across the stage: the metal's outer
// electron must not sit on the non-metal's left one before the flight, nor the ion on the landed
// electrons after the pull. On a stage about as tall as it is wide both were drawn as one.
TEST(IonFrames, AtomsFacingEachOtherKeepTheirElectronsApartAtAnyStageShape)
{
    const QSizeF sizes[] = {{600, 400}, {610, 630}, {400, 700}, {420, 300}, {900, 900}};
    for (const QSizeF size : sizes) {
        for (const IonPair& pair : ionPairs()) {
            if (pair.metalCount % 2 == 0 || pair.nonMetalCount % 2 == 0)
                continue;  // no two atoms on one height
            SCOPED_TRACE(pair.formula.toStdString() + " at " + std::to_string(int(size.width())) + "×" +
                         std::to_string(int(size.height())));
            const int middle = pair.nonMetalCount / 2;
            const IonFrame start = ionFrame(pair, size, 0);
            const IonFrame end = ionFrame(pair, size, 1);
            const double r = start.electronRadius;
            const QPointF left = ionSlotPoint(start.nonMetals[size_t(middle)], start.shellRadius, 6);
            for (const IonFlight& f : start.flights)
                EXPECT_GE(QLineF(f.from, left).length(), 3 * r) << "an outer electron touches the non-metal's";
            const QPointF landed = ionSlotPoint(end.nonMetals[size_t(middle)], end.shellRadius, 6);
            EXPECT_GE(QLineF(end.metals[0], landed).length(), end.atomRadius + end.electronRadius)
                << "the ion covers an electron of its partner";
            EXPECT_LE(start.atomRadius, 0.2 * std::min(size.width(), size.height()) + 1e-9);
        }
    }
}
