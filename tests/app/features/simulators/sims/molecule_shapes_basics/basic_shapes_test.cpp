#include "app/features/simulators/sims/molecule_shapes/model/vsepr.h"
#include "app/features/simulators/sims/molecule_shapes_basics/model/basic_shapes.h"
#include "platform/time/curves.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::msb;

TEST(BasicShapes, TheSixCountsNameTheirShapeAndTheRestFallBack)
{
    struct Case {
        int bonds, lones;
        const char* name;
        const char* angle;
    };
    const Case cases[] = {
        {2, 0, "Шугаман", "180°"},
        {3, 0, "Гурвалжин хавтгай", "120°"},
        {2, 1, "Хугарсан", "≈118°"},
        {4, 0, "Тетраэдр", "109.5°"},
        {3, 1, "Гурвалжин пирамид", "≈107°"},
        {2, 2, "Хугарсан", "≈104.5°"},
        // outside the table: by the domain count
        {1, 1, "Шугаман", "180°"},
        {1, 2, "Гурвалжин хавтгай", "120°"},
        {0, 4, "Тетраэдр", "109.5°"},
        {5, 0, "—", "—"},
        {0, 0, "—", "—"},
    };
    EXPECT_EQ(msbShapeKeys().size(), 6u);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bonds << "," << c.lones);
        EXPECT_EQ(shapeFor(c.bonds, c.lones),
                  (MsbShape{QString::fromUtf8(c.name), QString::fromUtf8(c.angle)}));
    }
    // Every preset is a count the screen allows, so it never falls back.
    for (const MsbPreset& p : msbPresets()) {
        EXPECT_LE(p.bonds + p.lonePairs, kMsbMaxDomains) << p.label.toStdString();
        const auto keys = msbShapeKeys();
        EXPECT_NE(std::find(keys.begin(), keys.end(),
                            QStringLiteral("%1,%2").arg(p.bonds).arg(p.lonePairs)),
                  keys.end());
    }
}

TEST(BasicShapes, StepperLimitsFollowTheCounts)
{
    struct Case {
        int bonds, lones;
        bool bondMinus, bondPlus, loneMinus, lonePlus;
    };
    const Case cases[] = {
        {4, 0, true, false, false, false},
        {2, 0, false, true, false, true},
        {3, 1, true, false, true, false},
        {2, 2, false, false, true, false},  // only the lone-pair minus
        {2, 1, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bonds << "," << c.lones);
        BasicShapesState s;
        s.applyPreset({QString(), c.bonds, c.lones}, 1);
        ASSERT_EQ(s.bonds(), c.bonds);
        ASSERT_EQ(s.lones(), c.lones);
        EXPECT_EQ(s.canRemoveBond(), c.bondMinus);
        EXPECT_EQ(s.canAddBond(), c.bondPlus);
        EXPECT_EQ(s.canRemoveLone(), c.loneMinus);
        EXPECT_EQ(s.canAddLone(), c.lonePlus);
        // A refused step changes nothing and starts no animation.
        BasicShapesState t = s;
        EXPECT_EQ(t.setBonds(-1, 1), c.bondMinus);
        t = s;
        EXPECT_EQ(t.setBonds(1, 1), c.bondPlus);
        t = s;
        EXPECT_EQ(t.setLones(-1, 1), c.loneMinus);
        t = s;
        EXPECT_EQ(t.setLones(1, 1), c.lonePlus);
    }
}

TEST(BasicShapes, AnimationEasesFromTheShownAnglesTheShorterWay)
{
    BasicShapesState s;
    const auto tetra = ms::domainAngles(4, 0);
    ASSERT_TRUE(s.setBonds(-1, 1));
    const auto planar = ms::domainAngles(3, 0);
    // At 0 the first three of the old angles, at 1 the new targets, eased out between.
    const auto atStart = s.display(0);
    ASSERT_EQ(atStart.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(atStart[i], tetra[i], 1e-9);
        EXPECT_NEAR(ms::shortestTurn(s.display(1)[i], planar[i]), 0, 1e-9);
        const double turn = ms::shortestTurn(tetra[i], planar[i]);
        EXPECT_LE(std::abs(turn), 180);
        EXPECT_NEAR(s.display(0.5)[i], tetra[i] + turn * platform::time::curves::easeOutCubic(0.5),
                    1e-9);
    }

    // Taken over halfway: the new animation starts where the old one is shown, and the added
    // lone pair starts at its place.
    const auto shown = s.display(0.5);
    ASSERT_TRUE(s.setLones(1, 0.5));
    const auto next = s.display(0);
    ASSERT_EQ(next.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(next[i], shown[i], 1e-9);
    EXPECT_NEAR(next[3], ms::domainAngles(3, 1)[3], 1e-9);
    EXPECT_EQ(s.shape().name, QStringLiteral("Гурвалжин пирамид"));  // named at once
}

TEST(BasicShapes, PresetsAndResetOnlyMoveWhatChanges)
{
    BasicShapesState s;
    const MsbPreset& methane = msbPresets().back();
    ASSERT_EQ(methane.label, QStringLiteral("CH₄"));
    EXPECT_FALSE(s.applyPreset(methane, 1));  // the current molecule does nothing

    // Reset always runs the animation, but from (4, 0) nothing moves.
    ASSERT_TRUE(s.reset(1));
    for (double t : {0.0, 0.3, 1.0})
        EXPECT_TRUE(sameAngles(s.display(t), ms::domainAngles(4, 0))) << t;

    ASSERT_TRUE(s.applyPreset(msbPresets()[2], 1));  // H₂O
    EXPECT_EQ(s.bonds(), 2);
    EXPECT_EQ(s.lones(), 2);
    EXPECT_TRUE(sameAngles(s.display(1), ms::domainAngles(2, 2)));
}

TEST(BasicShapes, AnglesWithinAHundredthOfADegreeDrawTheSame)
{
    struct Case {
        std::vector<double> a, b;
        bool same;
    };
    const Case cases[] = {
        {{-225, -135}, {-225.009, -135}, true},
        {{-225, -135}, {-225.02, -135}, false},
        {{-90}, {270.005}, true},  // a whole turn apart
        {{-90}, {-90, 0}, false},
        {{}, {}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sameAngles(c.a, c.b), c.same);
}
