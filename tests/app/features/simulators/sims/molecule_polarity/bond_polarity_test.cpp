#include "app/features/simulators/sims/molecule_polarity/model/bond_polarity.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cmath>

using namespace zirvel::mp;

namespace {

double length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

MpTurn tickFor(double hz, double seconds, MpTurn turn)
{
    const int ticks = int(std::lround(hz * seconds));
    for (int i = 0; i <= ticks; ++i)
        turn.tick(platform::time::Micros(std::llround(i * 1e6 / hz)));
    return turn;
}

}  // namespace

TEST(BondPolarity, PolarityRunsFromCovalentToIonic)
{
    struct Case {
        double a, b, p;
        bool polar;
    };
    const Case cases[] = {
        {3, 3, 0, false},       {2, 4, 1, true},          {4, 2, 1, true},
        {2.1, 3.0, 0.45, true}, {3, 3.002, 0.001, false}, {3, 3.0021, 0.00105, true},
        {0, 5, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        EXPECT_NEAR(polarityNorm(c.a, c.b), c.p, 1e-9);
        EXPECT_EQ(mpGeometry(QSizeF(800, 500), c.a, c.b, 0).polar, c.polar);
    }
}

TEST(BondPolarity, PotentialColoursMixFromCreamAndClampBeyondOne)
{
    struct Case {
        double q;
        quint32 colour;
    };
    const Case cases[] = {
        {0, 0xFFF6F3EC},
        {1, 0xFF2E5BE0},
        {-1, 0xFFE23B2E},
        {3, 0xFF2E5BE0},
        {-7, 0xFFE23B2E},
        // halfway: each channel halfway between cream and blue or red
        {0.5, 0xFF92A7E6},
        {-0.5, 0xFFEC978D},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QColor::fromRgba(potentialColor(c.q)).name(QColor::HexArgb),
                  QColor::fromRgba(c.colour).name(QColor::HexArgb))
            << c.q;
}

TEST(BondPolarity, TheArrowPointsToTheMoreElectronegativeAtomAndGrowsWithPolarity)
{
    const QSizeF canvas(1000, 600);
    const double b = 0.11 * 1000;
    struct Case {
        double enA, enB, angle;
        double arrowLength;
        bool towardsB;
    };
    const Case cases[] = {
        {2, 3, 0, 0.5 * b + 1.2 * b * 0.5, true},
        {3.5, 2, 0, 0.5 * b + 1.2 * b * 0.75, false},
        {2, 4, 1.1, 1.7 * b, true},
        {3, 3.01, -2.0, 0.5 * b + 1.2 * b * 0.005, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enA << " " << c.enB << " " << c.angle);
        const MpGeometry g = mpGeometry(canvas, c.enA, c.enB, c.angle);
        EXPECT_NEAR(length(g.arrowEnd - g.arrowStart), c.arrowLength, 1e-9);
        const QPointF ab = (g.b - g.a) / length(g.b - g.a);
        const double along = QPointF::dotProduct(g.arrowEnd - g.arrowStart, ab);
        EXPECT_EQ(along > 0, c.towardsB);
        // The negative charge sits on the atom the arrow points at.
        EXPECT_EQ(g.qB < 0, c.towardsB);
        EXPECT_NEAR(g.qA, -g.qB, 1e-12);
        // Beside the bond, not on it; labels just outside each atom on the axis.
        const QPointF mid = (g.a + g.b) / 2;
        EXPECT_NEAR(length(g.arrowStart - mid), 1.35 * g.radius, 1e-9);
        EXPECT_NEAR(length(g.labelA - g.a), g.radius + 14, 1e-9);
        EXPECT_NEAR(length(g.labelB - g.centre), b + g.radius + 14, 1e-9);
    }
    // Equal values: both charges count as positive (cream halos), nothing polar to draw.
    const MpGeometry equal = mpGeometry(canvas, 3, 3, 0);
    EXPECT_FALSE(equal.polar);
    EXPECT_EQ(potentialColor(equal.qA), potentialColor(0));
    EXPECT_EQ(potentialColor(equal.qB), potentialColor(0));
}

TEST(BondPolarity, LabelsStayOnTheCanvasAndCentreWhereItIsTooSmall)
{
    struct Case {
        QSizeF canvas;
        QPointF at;
        QPointF centre;
    };
    const QSizeF label(30, 24);
    const Case cases[] = {
        {{400, 300}, {200, 150}, {200, 150}},  // inside: unchanged
        {{400, 300}, {-40, 150}, {15, 150}},   // pushed in from the left
        {{400, 300}, {395, 299}, {385, 288}},  // from the right and bottom
        {{20, 300}, {-40, 10}, {10, 12}},      // narrower than the label: centred across
        {{20, 20}, {50, 50}, {10, 10}},        // smaller both ways
        {{30, 24}, {0, 0}, {15, 12}},          // exactly the label's size
    };
    for (const Case& c : cases)
        EXPECT_EQ(labelCentre(c.canvas, c.at, label), c.centre)
            << c.canvas.width() << "x" << c.canvas.height();
}

TEST(BondPolarity, TheFieldTurnsTheNegativeEndToThePositivePlate)
{
    MpTurn turn;
    turn.setFieldOn(true);
    EXPECT_DOUBLE_EQ(turn.fieldTarget(), M_PI);
    int steps = 0;
    while (turn.step())
        ASSERT_LT(++steps, 1000);
    EXPECT_LT(std::abs(std::remainder(turn.angle() - M_PI, 2 * M_PI)), 0.002);
    const double settled = turn.angle();
    EXPECT_FALSE(turn.step());
    EXPECT_EQ(turn.angle(), settled);

    // A above B turns it back to 0.
    turn.setEnA(3.8);
    while (turn.step())
        ASSERT_LT(++steps, 2000);
    EXPECT_LT(std::abs(std::remainder(turn.angle(), 2 * M_PI)), 0.002);

    // A non-polar molecule does not turn; drags are ignored while the field is on.
    turn.setEnB(3.8);
    turn.setEnA(3.8);
    const double before = turn.angle();
    EXPECT_FALSE(turn.step());
    EXPECT_FALSE(turn.rotateTo(QPointF(0, 0), QSizeF(400, 300)));
    EXPECT_EQ(turn.angle(), before);
}

TEST(BondPolarity, DragsPointAtomBAtTheFinger)
{
    MpTurn turn;
    EXPECT_FALSE(turn.rotateTo(QPointF(10, 10), QSizeF()));  // no stage size yet
    struct Case {
        QPointF at;
        double angle;
    };
    const QSizeF stage(400, 300);  // centre (200, 126)
    const Case cases[] = {
        {{300, 126}, 0}, {{200, 226}, M_PI / 2}, {{100, 126}, M_PI}, {{200, 26}, -M_PI / 2}};
    for (const Case& c : cases) {
        EXPECT_TRUE(turn.rotateTo(c.at, stage));
        EXPECT_NEAR(turn.angle(), c.angle, 1e-12);
    }
    // Switched off, the molecule keeps its angle until dragged; reset puts it back at once.
    turn.setFieldOn(true);
    turn.setFieldOn(false);
    EXPECT_NEAR(turn.angle(), -M_PI / 2, 1e-12);
    turn.setFieldOn(true);
    turn.reset();
    EXPECT_EQ(turn.angle(), 0);
    EXPECT_FALSE(turn.fieldOn());
    EXPECT_EQ(turn.enA(), 2.0);
    EXPECT_EQ(turn.enB(), 3.0);
}

TEST(BondPolarity, TheTurnDoesNotDependOnTheFrameRate)
{
    MpTurn start;
    start.setFieldOn(true);
    const double base = tickFor(60, 0.5, start).angle();
    EXPECT_GT(base, 1.0);
    EXPECT_LT(base, M_PI);
    for (double hz : {30.0, 144.0})
        EXPECT_NEAR(tickFor(hz, 0.5, start).angle(), base, 1e-12) << hz;
    // A stall advances at most two steps.
    MpTurn stalled = start;
    stalled.tick(0);
    stalled.tick(900000);
    EXPECT_NEAR(stalled.angle(), M_PI * (1 - 0.9 * 0.9), 1e-12);
}
