#include "app/features/simulators/sims/skeleton_muscle/model/sm_body.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_layout.h"

#include "app/core/l10n/l10n_string.h"

#include <QLineF>
#include <gtest/gtest.h>

namespace zirvel::sm {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

class SmBodyTest : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(SmBodyTest, TheJointHintShowsAFreshStopThenTheInstructionAgain)
{
    SmJointModel hinge;
    hinge.attempt(SmMove::flex, 200);
    EXPECT_EQ(smJointHint(hinge, SmView::side), u("Хязгаарт хүрлээ — цааш хөдлөхгүй."));
    hinge.advance(1.4);
    EXPECT_EQ(smJointHint(hinge, SmView::side), u("Ясыг хуруугаар чирж нугалж, тэнийлгэж үз; гулсуураар тэнхлэгээ тойрч эргүүл."));
    EXPECT_EQ(smJointHint(hinge, SmView::front), u("Ясыг хуруугаар чирж хажуу тийш хөдөлгөж үз; гулсуураар тэнхлэгээ тойрч эргүүл."));
    hinge.attempt(SmMove::side, -8);
    EXPECT_EQ(smJointHint(hinge, SmView::front),
              u("Нугасан үе: хажуу тийш хөдлөхгүй. Хаалганы нугас шиг зөвхөн нэг хавтгайд нугарч, тэнийнэ."));
}

TEST_F(SmBodyTest, TheJointHintCapitalisesInEveryLanguage)
{
    // A made-up table: the name for sentences in lower case, the stop text capitalised.
    L10n::current().setTable(QStringLiteral("en"), {{u("нугасан үе"), u("hinge joint")},
                                                    {u("Хажуу тийш хөдлөхгүй"), u("Does not move sideways")},
                                                    {smJointAbout(SmJoint::hinge), u("Like a door hinge.")}});
    SmJointModel hinge;
    hinge.attempt(SmMove::side, 6);
    EXPECT_EQ(smJointHint(hinge, SmView::front), u("Hinge joint: does not move sideways. Like a door hinge."));
    // German nouns keep their capital inside the stop text.
    L10n::current().setTable(QStringLiteral("de"), {{u("нугасан үе"), u("Scharniergelenk")},
                                                    {u("Хажуу тийш хөдлөхгүй"), u("Bewegt sich nicht zur Seite")},
                                                    {u("Хаалганы нугас шиг зөвхөн нэг хавтгайд нугарч, тэнийнэ."), u("Wie ein Türscharnier.")}});
    EXPECT_EQ(smJointHint(hinge, SmView::front), u("Scharniergelenk: Bewegt sich nicht zur Seite. Wie ein Türscharnier."));
}

TEST_F(SmBodyTest, TheBodyMapHoldsSeventeenDotsWithTheHandOnesApart)
{
    ASSERT_EQ(smBodyDots().size(), 17u);
    int onHand = 0;
    for (const SmBodyDot& d : smBodyDots()) {
        EXPECT_TRUE(d.pos.x() >= 0 && d.pos.x() <= 1 && d.pos.y() >= 0 && d.pos.y() <= 1) << d.id;
        onHand += d.onHand ? 1 : 0;
        EXPECT_EQ(&smBodyDot(QLatin1String(d.id)), &d);
    }
    EXPECT_EQ(onHand, 4);
    const auto ids = [](SmJoint type) {
        QStringList out;
        for (const SmBodyDot* d : smDotsOf(type))
            out << QLatin1String(d->id);
        return out;
    };
    EXPECT_EQ(ids(SmJoint::ball), (QStringList{u("shoulder-r"), u("shoulder-l"), u("hip-r"), u("hip-l")}));
    EXPECT_EQ(ids(SmJoint::hinge), (QStringList{u("elbow-r"), u("elbow-l"), u("knee-r"), u("knee-l"), u("finger")}));
    EXPECT_EQ(ids(SmJoint::suture), QStringList{u("skull")});
    EXPECT_EQ(ids(SmJoint::saddle), QStringList{u("thumb")});
    EXPECT_EQ(smBodyHint(&smBodyDot(u("knee-l"))),
              u("Өвдөг: нугасан үе. Хаалганы нугас шиг зөвхөн нэг хавтгайд нугарч, тэнийнэ."));
}

TEST_F(SmBodyTest, TheBodyLayoutCentresThePairAndPlacesEachDotInItsBox)
{
    const SmBodyLayout l = SmBodyLayout::of(QSizeF(1000, 400));
    EXPECT_DOUBLE_EQ(l.body.height(), 342);
    EXPECT_DOUBLE_EQ(l.body.width(), 171);
    EXPECT_NEAR(l.hand.height(), 0.86 * 342, 1e-9);
    EXPECT_NEAR(l.body.left(), 1000 - l.hand.right(), 1e-9) << "equal margins";
    EXPECT_NEAR(l.hand.center().y(), l.body.center().y(), 1e-9);
    const SmBodyDot& wrist = smBodyDot(u("wrist"));
    const SmBodyDot& neck = smBodyDot(u("neck"));
    EXPECT_NEAR(l.dot(wrist).x(), l.hand.left() + 0.3972 * l.hand.width(), 1e-9);
    EXPECT_NEAR(l.dot(neck).y(), 30 + 0.1492 * 342, 1e-9);
    // A stage too narrow for the inset gives it no size, never a negative one.
    const SmBodyLayout narrow = SmBodyLayout::of(QSizeF(150, 400));
    EXPECT_EQ(narrow.hand.height(), 0);
}

TEST_F(SmBodyTest, ATapPicksTheNearestDotStrictlyWithin22Pixels)
{
    const SmBodyLayout l = SmBodyLayout::of(QSizeF(800, 500));
    const QPointF knee = l.dot(smBodyDot(u("knee-r")));
    EXPECT_EQ(l.hit(knee + QPointF(0, 21.9)), &smBodyDot(u("knee-r")));
    EXPECT_EQ(l.hit(knee + QPointF(0, 22)), nullptr);
    // Midway between the two hips the earlier in the table wins the tie.
    SmBodyLayout close = l;
    // Squeeze the body box so the hips lie 30 px apart.
    close.body.setWidth(30 / (0.61 - 0.39));
    const QPointF ca = close.dot(smBodyDot(u("hip-r")));
    const QPointF cb = close.dot(smBodyDot(u("hip-l")));
    EXPECT_EQ(close.hit((ca + cb) / 2), &smBodyDot(u("hip-r")));
    EXPECT_EQ(close.hit((ca + cb) / 2 + QPointF(1, 0)), &smBodyDot(u("hip-l")));
}

TEST_F(SmBodyTest, TheJointLayoutAndTheRotaryDragFollowTheFinger)
{
    const SmJointLayout l = SmJointLayout::of(QSizeF(600, 400));
    EXPECT_EQ(l.center, QPointF(300, 188));
    EXPECT_DOUBLE_EQ(l.radius, 144);
    EXPECT_DOUBLE_EQ(smFingerAngle(QPointF(300, 250), l.center), 0);
    EXPECT_DOUBLE_EQ(smFingerAngle(QPointF(350, 188), l.center), 90);
    EXPECT_DOUBLE_EQ(smFingerAngle(QPointF(250, 188), l.center), -90);

    // A ball joint turned from the right over the top to the left: +90 → +170 → −170 → −150
    // adds up to 120°, never a jump of 360.
    SmJointModel ball;
    ball.setType(SmJoint::ball);
    SmJointDrag drag;
    const auto at = [&](double degrees) {
        const double r = degrees * M_PI / 180;
        return l.center + 100 * QPointF(std::sin(r), std::cos(r));
    };
    drag.start(at(90), l, ball, SmView::side);
    for (double a : {130.0, 170.0, -170.0, -150.0})
        drag.update(at(a), 0, l, ball, SmView::side);
    EXPECT_NEAR(drag.dragAngle(), 120, 1e-9);
    EXPECT_NEAR(ball.angle(SmMove::flex), 120, 1e-9);

    // A start on the pivot turns nothing until the finger is away and one more update came.
    SmJointModel hinge;
    drag.start(l.center + QPointF(3, 3), l, hinge, SmView::side);
    EXPECT_FALSE(drag.update(l.center + QPointF(5, 5), 0, l, hinge, SmView::side));
    EXPECT_FALSE(drag.update(at(20), 0, l, hinge, SmView::side));
    EXPECT_TRUE(drag.update(at(50), 0, l, hinge, SmView::side));
    EXPECT_NEAR(hinge.hingeAngle(), 30, 1e-9);

    // Pushed 30° past the end and back 10: the bone stays at its limit.
    drag.update(at(175), 0, l, hinge, SmView::side);  // asks 155
    drag.update(at(-175), 0, l, hinge, SmView::side); // asks 165
    drag.update(at(175), 0, l, hinge, SmView::side);  // back to 155
    EXPECT_EQ(hinge.hingeAngle(), 145);
    EXPECT_TRUE(hinge.currentStop().has_value());

    // The gliding joint slides with the horizontal movement only, even from the pivot.
    SmJointModel glide;
    glide.setType(SmJoint::gliding);
    drag.start(l.center, l, glide, SmView::front);
    drag.update(l.center, 0.14 * l.radius / 2, l, glide, SmView::front);
    EXPECT_NEAR(glide.angle(SmMove::side), 4, 1e-9);
}

}  // namespace
}  // namespace zirvel::sm
