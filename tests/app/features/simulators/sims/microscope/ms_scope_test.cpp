#include "app/features/simulators/sims/microscope/model/ms_scope.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/microscope/model/ms_text.h"

#include <gtest/gtest.h>

namespace zirvel::microscope {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

MsScope at(MsObjective objective, double stageUm, double diaphragm = 0.6)
{
    MsScope s;
    s.objective = objective;
    s.stageUm = stageUm;
    s.diaphragm = diaphragm;
    return s;
}

TEST(MsScope, StartsLostFarBelowFocusAndSharpensThroughTheBands)
{
    const MsScope start;
    EXPECT_DOUBLE_EQ(start.defocusUm(), -7000);
    EXPECT_EQ(start.focus(), MsFocus::lost);
    EXPECT_DOUBLE_EQ(start.defocusFade(), 0.15625);
    EXPECT_EQ(start.light(), MsLight::ok);
    EXPECT_EQ(start.darkness(), 0);
    EXPECT_EQ(start.washout(), 0);

    struct Row {
        MsObjective objective;
        double stage;
        MsFocus focus;
    };
    // The band edges of each objective, just inside and just outside.
    const Row rows[] = {
        {MsObjective::x4, 9000, MsFocus::sharp},     {MsObjective::x4, 9060, MsFocus::sharp},
        {MsObjective::x4, 9061, MsFocus::near},      {MsObjective::x4, 8760, MsFocus::near},
        {MsObjective::x4, 8759, MsFocus::blurred},   {MsObjective::x4, 6600, MsFocus::blurred},
        {MsObjective::x4, 6599, MsFocus::lost},      {MsObjective::x10, 9000, MsFocus::sharp},
        {MsObjective::x10, 9075, MsFocus::near},     {MsObjective::x10, 9616, MsFocus::lost},
        {MsObjective::x40, 8998.75, MsFocus::sharp}, {MsObjective::x40, 9000, MsFocus::near},
        {MsObjective::x40, 9010, MsFocus::near},     {MsObjective::x40, 9011, MsFocus::blurred},
        {MsObjective::x40, 9146, MsFocus::lost},
    };
    for (const Row& r : rows)
        EXPECT_EQ(at(r.objective, r.stage).focus(), r.focus) << int(r.objective) << " at " << r.stage;

    const MsScope sharp = at(MsObjective::x4, 9000);
    EXPECT_EQ(sharp.blurFraction(), 0);
    EXPECT_EQ(sharp.defocusFade(), 1);
    EXPECT_EQ(sharp.gapUm(), 17000);
    EXPECT_DOUBLE_EQ(at(MsObjective::x4, 0).blurFraction(), 0.05);
    EXPECT_EQ(at(MsObjective::x4, 0).defocusFade(), 0);
}

TEST(MsScope, LightClassesDarknessAndWashout)
{
    struct Row {
        MsObjective objective;
        double diaphragm;
        MsLight light;
        double darkness, washout;
    };
    const Row rows[] = {
        {MsObjective::x4, 1, MsLight::bright, 0, 1},
        {MsObjective::x40, 1, MsLight::ok, 0, 0},
        {MsObjective::x40, 0.7, MsLight::dark, (0.33 - 0.294) / 0.33 * 0.88, 0},
        {MsObjective::x4, 0.81, MsLight::bright, 0, (0.81 - 0.62) / 0.38},
        {MsObjective::x4, 0.8, MsLight::ok, 0, (0.8 - 0.62) / 0.38},
        {MsObjective::x4, 0.33, MsLight::ok, 0, 0},
        {MsObjective::x10, 0.05, MsLight::dark, (0.33 - 0.0375) / 0.33 * 0.88, 0},
    };
    for (const Row& r : rows) {
        const MsScope s = at(r.objective, 9000, r.diaphragm);
        EXPECT_EQ(s.light(), r.light) << r.diaphragm;
        EXPECT_NEAR(s.darkness(), r.darkness, 1e-12) << r.diaphragm;
        EXPECT_NEAR(s.washout(), r.washout, 1e-12) << r.diaphragm;
    }
    EXPECT_NEAR(at(MsObjective::x40, 9000, 0.7).darkness(), 0.096, 5e-4);

    MsScope s;
    EXPECT_EQ(s.setDiaphragm(0), 0.05);
    EXPECT_EQ(s.setDiaphragm(2), 1);
    EXPECT_EQ(s.diaphragm, 1);
}

TEST(MsScope, TheTurretRefusesAnObjectiveThatWouldTouchTheSlide)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    MsScope ok = at(MsObjective::x4, 9555);
    EXPECT_TRUE(ok.setObjective(MsObjective::x40));
    EXPECT_EQ(ok.objective, MsObjective::x40);
    EXPECT_EQ(ok.gapUm(), 40);

    MsScope refused = at(MsObjective::x4, 9556);
    refused.warning = MsWarning::none;
    EXPECT_FALSE(refused.setObjective(MsObjective::x40));
    EXPECT_EQ(refused.objective, MsObjective::x4);
    EXPECT_EQ(refused.warning, MsWarning::turretBlocked);
    EXPECT_EQ(refused.blockedObjective, MsObjective::x40);
    EXPECT_EQ(msWarningText(refused.warning, refused.blockedObjective),
              u("×40 объектив бэлдмэлд хүрнэ — эхлээд ширээг доошлуул"));

    // Swinging in a lower objective is always possible and clears the warning.
    EXPECT_TRUE(refused.setObjective(MsObjective::x10));
    EXPECT_EQ(refused.warning, MsWarning::none);
    // The same objective again changes nothing, not even the warning.
    refused.warning = MsWarning::crash;
    EXPECT_TRUE(refused.setObjective(MsObjective::x10));
    EXPECT_EQ(refused.warning, MsWarning::crash);
}

TEST(MsScope, StageMovesStopBeforeTheSlideAndWarnAboutTheCoarseKnobAtHighPower)
{
    MsScope s = at(MsObjective::x40, 9550);
    s.moveStage(false, 30);
    EXPECT_EQ(s.stageUm, 9555);
    EXPECT_EQ(s.warning, MsWarning::crash);
    s.moveStage(false, 30);
    EXPECT_EQ(s.stageUm, 9555);
    EXPECT_EQ(s.warning, MsWarning::crash);
    // A coarse push into the limit is a crash, not the coarse warning.
    s.moveStage(true, 150);
    EXPECT_EQ(s.warning, MsWarning::crash);
    s.moveStage(false, 0);
    EXPECT_EQ(s.warning, MsWarning::crash);
    // Lowering clears the crash, but with the coarse knob at ×40 it warns and still moves.
    s.moveStage(true, -150);
    EXPECT_EQ(s.stageUm, 9405);
    EXPECT_EQ(s.warning, MsWarning::coarseAtHigh);
    s.moveStage(true, 30);
    EXPECT_EQ(s.stageUm, 9435);
    EXPECT_EQ(s.warning, MsWarning::coarseAtHigh);
    s.moveStage(false, -2);
    EXPECT_EQ(s.warning, MsWarning::none);

    // Lower objectives never reach the limit within the stage's travel.
    MsScope low = at(MsObjective::x10, 11900);
    low.moveStage(true, 500);
    EXPECT_EQ(low.stageUm, 12000);
    EXPECT_EQ(low.warning, MsWarning::none);
    low.moveStage(true, -20000);
    EXPECT_EQ(low.stageUm, 0);
}

TEST(MsScope, SlideMovesAreClampedButTheLastRequestIsKept)
{
    MsScope s;
    s.moveSlide({8000, 0});
    EXPECT_EQ(s.slideOffset, QPointF(6000, 0));
    EXPECT_EQ(s.lastMove, QPointF(8000, 0));
    s.moveSlide({0, -9000});
    EXPECT_EQ(s.slideOffset, QPointF(6000, -4000));
    s.moveSlide({0, 0});
    EXPECT_EQ(s.lastMove, QPointF(0, -9000));
    EXPECT_EQ(s.viewCenter(), QPointF(-6000, 4000));
}

TEST(MsView, FillsTheCircleWithTheFieldAndInvertsTheImage)
{
    MsScope s;
    const MsView view({300, 300}, s);
    EXPECT_EQ(view.radius, 144);
    EXPECT_DOUBLE_EQ(view.scale, 0.064);
    EXPECT_EQ(MsView(QSizeF(30, 200), s).radius, 10);

    s.objective = MsObjective::x40;
    s.slideOffset = {100, 0};
    const MsView moved({400, 300}, s);
    // The slide pushed right: the image moves left.
    EXPECT_LT(moved.toScreen({0, 0}).x(), 200);
    EXPECT_DOUBLE_EQ(moved.toScreen({0, 0}).x(), 200 - 100 * moved.scale);
    for (QPointF p : {QPointF(0, 0), QPointF(-37.5, 120.25), QPointF(5000, -4000)}) {
        const QPointF back = moved.toSample(moved.toScreen(p));
        EXPECT_NEAR(back.x(), p.x(), 1e-9);
        EXPECT_NEAR(back.y(), p.y(), 1e-9);
    }
}

TEST(MsScope, SlugChoosesTheFirstSlide)
{
    EXPECT_EQ(msSlideForSlug(QStringLiteral("bio-tsuurm-us")), MsSlide::pond);
    EXPECT_EQ(msSlideForSlug(QStringLiteral("navch-tsuurm")), MsSlide::pond);
    EXPECT_EQ(msSlideForSlug(QStringLiteral("navchny-hals")), MsSlide::leaf);
    EXPECT_EQ(msSlideForSlug(QStringLiteral("mikroskop")), MsSlide::onion);
    EXPECT_EQ(msSlideForSlug({}), MsSlide::onion);
}

}  // namespace
}  // namespace zirvel::microscope
