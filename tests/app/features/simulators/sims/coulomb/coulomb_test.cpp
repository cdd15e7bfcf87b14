// Coulomb's law, the readout, the arrows and the two charges' drag on the ruler.
#include "app/features/simulators/sims/coulomb/model/coulomb.h"
#include "app/features/simulators/sims/coulomb/view/coulomb_screen.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"
#include "../shipped_language.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::coul;

TEST(Coulomb, ForceAndReadout)
{
    const struct {
        double q1, q2, x1, x2, force;
        const char* text;
    } rows[] = {
        {-4, 8, 4, 7, 319.6444, "319,6"},      {-4, 8, 3.5, 7, 234.8408, "234,8"},
        {4, 8, 4, 7, 319.6444, "319,6"},       {1, 1, 0, 10, 0.899, "0,90"},
        {10, -10, 0, 0.8, 14046.875, "14046,9"}, {0, 8, 4, 7, 0, "0,00"},
        {5, 5, 3, 3.00009, 0, "0,00"},  // under 1e-6 m apart
    };
    for (const auto& r : rows) {
        const double f = coulombForce(r.q1, r.q2, r.x1, r.x2);
        EXPECT_NEAR(f, r.force, 1e-4 * std::max(1.0, r.force)) << r.text;
        EXPECT_EQ(coulombForceNumber(f), QString::fromUtf8(r.text));
    }
    // One or two decimals are chosen on the unrounded force.
    EXPECT_EQ(coulombForceNumber(99.996), "100,00");
    EXPECT_EQ(coulombForceNumber(100), "100,0");
}

// Against the exact constant c²·10⁻⁷ worked out here: the lessons' 8.99e9 is kept exactly and
// lies 0.027 % above it; doubling the distance quarters the force.
TEST(Coulomb, AgreesWithTheExactConstantAndTheInverseSquare)
{
    const double c = 299792458.0;
    const double exact = c * c * 1e-7;
    EXPECT_EQ(kCoulombK, 8.99e9);
    const double ratio = coulombForce(3, 7, 1, 4) / (3e-6 * 7e-6 * exact / (0.03 * 0.03));
    EXPECT_GT(ratio, 1);
    EXPECT_LT(ratio, 1.0003);
    EXPECT_NEAR(coulombForce(3, 7, 1, 7) * 4, coulombForce(3, 7, 1, 4), 1e-9);
}

TEST(Coulomb, ArrowsPointApartForLikeChargesOnEitherSide)
{
    const struct {
        double q1, q2, x1, x2;
        int d;
    } rows[] = {
        {-4, 8, 4, 7, 1},   // unlike, 1 on the left: toward 2, to the right
        {4, 8, 4, 7, -1},   // like: away from 2
        {4, 8, 7, 4, 1},    // like, 1 on the right: away, to the right
        {-4, 8, 7, 4, -1},  // unlike, 1 on the right: toward 2, to the left
    };
    for (const auto& r : rows)
        EXPECT_EQ(coulombDirection(r.q1, r.q2, r.x1, r.x2), r.d) << r.q1 << " " << r.x1;
    EXPECT_DOUBLE_EQ(coulombArrowLength(180, 1000), 80);
    EXPECT_LT(coulombArrowLength(1e12, 1000), 160);
    EXPECT_DOUBLE_EQ(radiusOf({1000, 400}, 0), 28);
    EXPECT_DOUBLE_EQ(radiusOf({1000, 400}, -10), 73);
    EXPECT_EQ(coulombChargeColor(0), 0xFF9AA0A6u);
}

TEST(Coulomb, DragTakesTheNearerChargeAndKeepsTheGap)
{
    const QSizeF size(1000, 400);  // 0 cm at 80 px, 1 cm = 84 px
    CoulombState s;
    // Before the scene has a size nothing is held.
    s.startDrag(400, {});
    s.updateDrag(900);
    EXPECT_EQ(s.held(), 0);
    EXPECT_EQ(s.x1(), 4);
    // Exactly halfway (5.5 cm) takes charge 1, and it jumps under the pointer, stopping where the
    // balls touch: −4 µC and 8 µC are 46 px and 64 px, 110 px or 1.31 cm together.
    s.startDrag(cmToPx(size, 5.5), size);
    EXPECT_EQ(s.held(), 1);
    s.updateDrag(cmToPx(size, 9));
    EXPECT_NEAR(coulombContactCm(-4, 8), 110.0 / 84, 1e-12);
    EXPECT_NEAR(s.x1(), 7 - coulombContactCm(-4, 8), 1e-12);
    s.updateDrag(-500);
    EXPECT_EQ(s.x1(), 0);
    s.endDrag();
    // A press far to the right holds charge 2, which cannot pass charge 1 or leave the ruler.
    s.startDrag(2000, size);
    EXPECT_EQ(s.held(), 2);
    s.updateDrag(2000);
    EXPECT_EQ(s.x2(), 10);
    s.updateDrag(0);
    EXPECT_NEAR(s.x2(), coulombContactCm(-4, 8), 1e-12);
    s.setQ1(10.4);
    s.setQ2(-12);
    EXPECT_EQ(s.q1(), 10);
    EXPECT_EQ(s.q2(), -10);
    // The larger balls (146 px together) push charge 2 to 1.74 cm.
    EXPECT_NEAR(s.x2(), 146.0 / 84, 1e-12);
    EXPECT_NEAR(coulombForce(s.q1(), s.q2(), s.x1(), s.x2()), 8.99e9 * 1e-10 / std::pow(1.46 / 84, 2), 1e-6);
    s.reset();
    EXPECT_EQ(s.q1(), -4);
    EXPECT_EQ(s.x2(), 7);
}

// However the charges are set and dragged, the balls as drawn never overlap: the centres stay at
// least the sum of the radii apart, and each force arrow then starts outside the other ball.
TEST(Coulomb, TheBallsNeverOverlap)
{
    const QSizeF size(1000, 400);
    const auto apart = [&](const CoulombState& s) {
        const double centres = cmToPx(size, s.x2()) - cmToPx(size, s.x1());
        return centres - (radiusOf(size, s.q1()) + radiusOf(size, s.q2()));
    };
    struct Case {
        double q1, q2;
        double dragTo;  // charge 2 dragged onto this place, cm
    };
    for (const Case c : {Case{-4, 8, 0}, Case{-4, 8, 4.8}, Case{10, -10, 0}, Case{1, 1, 4}, Case{0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.q1 << " " << c.q2 << " to " << c.dragTo);
        CoulombState s;
        s.setQ1(c.q1);
        s.setQ2(c.q2);
        s.startDrag(cmToPx(size, s.x2()), size);
        ASSERT_EQ(s.held(), 2);
        s.updateDrag(cmToPx(size, c.dragTo));
        EXPECT_GE(apart(s), -1e-9);
        EXPECT_NEAR(apart(s), 0, 1e-9) << "dragged into the other it stops touching it";
        s.endDrag();
        // Growing a charge at contact pushes the other along, at the ruler's end too.
        s.setQ1(10);
        s.setQ2(-10);
        EXPECT_GE(apart(s), -1e-9);
        EXPECT_GE(s.x1(), 0);
        EXPECT_LE(s.x2(), 10);
    }
    // At the right end charge 1 is pushed left instead.
    CoulombState end;
    end.setQ1(1);
    end.setQ2(1);
    end.startDrag(cmToPx(size, end.x2()), size);
    end.updateDrag(cmToPx(size, 10));
    end.endDrag();
    end.startDrag(cmToPx(size, end.x1()), size);
    end.updateDrag(cmToPx(size, 10));
    end.endDrag();
    end.setQ2(10);
    EXPECT_EQ(end.x2(), 10);
    EXPECT_NEAR(end.x1(), 10 - coulombContactCm(1, 10), 1e-12);
}

// Pulling arrows stay in the gap between the balls, head to head, however near the balls are; a
// pushing pair points away on the outer sides.
TEST(CoulombPainterTest, ArrowsNeverRunThroughTheOtherBall)
{
    test_support::TestEnv env;
    const QSizeF size(1000, 400);
    for (const double q2 : {8.0, -8.0})
        for (const double apart : {0.0, 0.3, 1.0, 3.0}) {
            SCOPED_TRACE(testing::Message() << q2 << " " << apart);
            const double x2 = 4 + coulombContactCm(-4, q2) + apart;
            platform::ui::RecordingDevice device(size.toSize());
            QPainter p(&device);
            CoulombPainter(-4, q2, 4, x2).paint(p, size);
            p.end();
            const double right1 = cmToPx(size, 4) + radiusOf(size, -4);
            const double left2 = cmToPx(size, x2) - radiusOf(size, q2);
            for (const auto* head : device.ofKind(platform::ui::PaintRecord::Kind::Polygon))
                for (const QPointF& v : head->points) {
                    const double x = head->transform.map(v).x();
                    if (q2 > 0)
                        EXPECT_TRUE(x >= right1 - 1e-6 && x <= left2 + 1e-6) << x;
                    else
                        EXPECT_TRUE(x <= cmToPx(size, 4) - radiusOf(size, -4) || x >= cmToPx(size, x2) + radiusOf(size, q2)) << x;
                }
        }
}

// The ruler's last number carries its unit and stays on the ruler in every language, the widest
// included.
TEST(CoulombPainterTest, TheUnitLabelStaysOnTheRuler)
{
    test_support::TestEnv env;
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : {QSizeF(600, 300), QSizeF(900, 420), QSizeF(1200, 560)}) {
            SCOPED_TRACE(testing::Message() << code << " " << size.width());
            platform::ui::RecordingDevice device(size.toSize());
            QPainter p(&device);
            CoulombPainter(-4, 8, 4, 7).paint(p, size);
            p.end();
            const platform::ui::PaintRecord* unit = nullptr;
            for (const auto* t : device.ofKind(platform::ui::PaintRecord::Kind::Text))
                if (t->text.startsWith(QStringLiteral("10")))
                    unit = t;
            ASSERT_NE(unit, nullptr);
            EXPECT_LE(unit->position.x() + unit->textWidth, rulerRight(size) + 6 - 2);
            EXPECT_GT(unit->position.x() + unit->textWidth, rulerRight(size)) << "at the ruler's end";
        }
    }
}

TEST(CoulombPainterTest, NoChargeMeansNoArrowsAndAGreyBallWithoutSign)
{
    test_support::TestEnv env;
    const auto draw = [](double q1) {
        platform::ui::RecordingDevice device(QSize(600, 300));
        QPainter p(&device);
        CoulombPainter(q1, 8, 4, 7).paint(p, QSizeF(600, 300));
        p.end();
        return device.ofKind(platform::ui::PaintRecord::Kind::Polygon).size();
    };
    EXPECT_EQ(draw(-4), 2u);  // two arrow heads
    EXPECT_EQ(draw(0), 0u);
    platform::ui::RecordingDevice device(QSize(600, 300));
    QPainter p(&device);
    CoulombPainter(0, 8, 4, 7).paint(p, QSizeF(600, 300));
    p.end();
    QStringList texts;
    for (const auto* r : device.ofKind(platform::ui::PaintRecord::Kind::Text))
        texts << r->text;
    EXPECT_TRUE(texts.contains(QStringLiteral("Хүч: 0,00 Н")));
    // White sign bars: charge 2's plus only.
    int whiteLines = 0;
    for (const auto* r : device.ofKind(platform::ui::PaintRecord::Kind::Line))
        whiteLines += r->pen.color() == QColor(Qt::white);
    EXPECT_EQ(whiteLines, 2);
}

// What the screen writes against Coulomb's law with CODATA 2018's k = 8.987 551 8 × 10⁹ N·m²/C²
// (NIST): the readout, as the painter writes it, within its last digit and the lessons' rounding of
// k (8.99 × 10⁹, 0.027 % above), and the ruler it is measured on is marked in centimetres.
TEST(CoulombOutside, ShownForceMatchesTheCodataConstant)
{
    test_support::TestEnv env;
    constexpr double kCodata = 8.9875517862e9;
    EXPECT_NEAR(kCoulombK, kCodata, 0.05 * kCodata);
    const struct {
        double q1, q2, x1, x2;  // µC and cm
    } rows[] = {{-4, 8, 4, 7}, {1, 1, 0, 10}, {10, 10, 0, 1}, {-3, 2, 2.5, 8}, {5, -5, 1, 1.8}};
    for (const auto& r : rows) {
        const double metres = (r.x2 - r.x1) / 100;
        const double expected = kCodata * std::abs(r.q1 * r.q2) * 1e-12 / (metres * metres);
        platform::ui::RecordingDevice device(QSize(600, 300));
        QPainter p(&device);
        CoulombPainter(r.q1, r.q2, r.x1, r.x2).paint(p, QSizeF(600, 300));
        p.end();
        QString shown;
        QStringList texts;
        for (const auto* t : device.ofKind(platform::ui::PaintRecord::Kind::Text)) {
            texts << t->text;
            if (t->text.startsWith(QStringLiteral("Хүч: ")))
                shown = t->text;
        }
        ASSERT_TRUE(shown.endsWith(QStringLiteral(" Н"))) << shown.toStdString();
        const double value = shown.mid(5).chopped(2).replace(u',', u'.').toDouble();  // decimal comma
        const double step = expected >= 100 ? 0.1 : 0.01;
        EXPECT_NEAR(value, expected, step / 2 + 3e-4 * expected) << shown.toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("10 см"))) << "the ruler's unit";
    }
}

namespace {

class CoulombScreen : public test_support::ui::PointerSceneTest {
protected:
    test_support::TestEnv env;
};

}  // namespace

TEST_F(CoulombScreen, DraggingAChargeMovesItAlongTheRuler)
{
    auto* screen = new CoulombSimulator(Simulator{});
    scene.addItem(screen);
    screen->resize(400, 300);
    QCoreApplication::processEvents();
    QGraphicsItem* stage = platform::ui::findByKey(screen, "coul-scene");
    ASSERT_TRUE(stage);
    const QSizeF size = stage->boundingRect().size();
    const auto scenePoint = [&](double cm) {
        return stage->mapToScene(QPointF(cmToPx(size, cm), 10));
    };
    // High above the ruler, nearer charge 2: it follows the pointer.
    press(scenePoint(6.9));
    moveTo(scenePoint(6.9), scenePoint(9));
    release(scenePoint(9));
    EXPECT_EQ(screen->state().held(), 0);
    EXPECT_NEAR(screen->state().x2(), 9, 0.05);
    EXPECT_EQ(screen->state().x1(), 4);
    // A pan the system cancels lets go of the charge too, so the next press picks again.
    press(scenePoint(4));
    moveTo(scenePoint(4), scenePoint(2));
    EXPECT_EQ(screen->state().held(), 1);
    auto* area = dynamic_cast<platform::ui::GestureArea*>(platform::ui::findByKey(screen, "coul-stage"));
    ASSERT_TRUE(area);
    area->cancel();
    EXPECT_EQ(screen->state().held(), 0);
    EXPECT_NEAR(screen->state().x1(), 2, 0.05);
    screen->reset();
    EXPECT_EQ(screen->state().x2(), 7);
}
