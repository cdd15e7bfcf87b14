#include "app/features/simulators/sims/diffusion_lab/view/dl_stage_painter.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

using namespace zirvel;
using namespace zirvel::dl;

namespace {

const QSizeF kStage(600, 400);

struct Quiet {
    explicit Quiet(bool rate) : run(rate, [](LabSound) {}) {}
    DlRun run;
};

QImage render(const platform::ui::Painter& painter, QSizeF size = kStage)
{
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    painter.paint(p, size);
    return image;
}

QColor at(const QImage& image, QPointF point)
{
    return image.pixelColor(point.toPoint());  // not premultiplied
}

}  // namespace

TEST(DlStage, MarksFollowTheMediumTheTemperatureAndTheMode)
{
    struct Case {
        const char* name;
        bool rate;
        DlMedium medium;
        bool hot;
        const char* sub;
        bool ice, frost, litmus, gauge;
        bool glows;
    } cases[] = {
        {"hot water", false, DlMedium::water, true, "ink", false, false, false, false, true},
        {"cold water", false, DlMedium::water, false, "ink", true, false, false, false, false},
        {"cold air", false, DlMedium::air, false, "perfume", false, true, false, false, false},
        {"ammonia, basic", false, DlMedium::air, true, "nh3", false, false, true, false, true},
        {"water, rate 20 °C", true, DlMedium::water, true, "ink", false, false, false, false, false},
        {"air, rate 20 °C", true, DlMedium::air, true, "br2", false, false, false, true, false},
    };
    for (const Case& c : cases) {
        Quiet q(c.rate);
        q.run.pickMedium(c.medium);
        q.run.pickSubstance(QString::fromLatin1(c.sub));
        q.run.setHot(c.hot);
        const DlStageMarks m = dlStageMarks(q.run, kStage);
        EXPECT_EQ(m.ice, c.ice) << c.name;
        EXPECT_EQ(m.frost, c.frost) << c.name;
        EXPECT_EQ(m.litmus, c.litmus) << c.name;
        EXPECT_EQ(m.gauge, c.gauge) << c.name;
        EXPECT_EQ(m.heat > 0, c.glows) << c.name;
        EXPECT_TRUE(m.thermometer) << c.name;
    }
    Quiet hot(false);
    EXPECT_NEAR(dlStageMarks(hot.run, kStage).heat, 0.714, 1e-3) << "80 °C: almost fully orange";
    EXPECT_FALSE(dlStageMarks(hot.run, {30, 200}).thermometer) << "no room beside the vessel";
    Quiet crystal(false);
    crystal.run.pickSubstance(QStringLiteral("kmno4"));
    EXPECT_DOUBLE_EQ(dlStageMarks(crystal.run, kStage).crystal, 8.5) << "a whole crystal";
}

TEST(DlStage, TheHotPlateGlowsAndTheColdShowsAsIce)
{
    Quiet hot(false);  // basic mode: 80 °C water
    const DlGeom g = dlStageGeom(kStage, DlMedium::water, 1);
    // Just beside the plate, above the bench: only the glow reaches there.
    const QPointF beside(g.vessel.left() + 3, g.vessel.bottom() + 8);
    const QColor glow = at(render(*dlStageBack(hot.run)), beside);
    EXPECT_GT(glow.alpha(), 10);
    EXPECT_GT(glow.red(), glow.blue() + 100) << "orange";

    Quiet rate(true);  // 20 °C
    EXPECT_EQ(at(render(*dlStageBack(rate.run)), beside).alpha(), 0) << "no glow at 20 °C";

    Quiet cold(false);
    cold.run.setHot(false);  // 5 °C water
    const QPointF cube(g.inner.left() + 0.82 * g.inner.width(), g.inner.top() + 4);
    const QImage coldImage = render(DlStagePainter(cold.run));
    const QImage mildImage = render(DlStagePainter(rate.run));
    EXPECT_GT(at(coldImage, cube).alpha(), 200) << "an ice cube floats there";
    EXPECT_EQ(at(mildImage, cube).alpha(), 0) << "no ice at 20 °C";
}

TEST(DlStage, TheStillBackIsDrawnAgainOnlyWhenItsSettingsChange)
{
    Quiet q(true);
    const auto before = dlStageBack(q.run);
    q.run.start();
    for (int i = 0; i < 60; ++i)
        q.run.frame(1.0 / 60);
    ASSERT_EQ(q.run.phase(), DlPhase::running);
    EXPECT_FALSE(dlStageBack(q.run)->shouldRepaint(*before)) << "a running frame keeps the back";
    q.run.setTemp(60);
    EXPECT_TRUE(dlStageBack(q.run)->shouldRepaint(*before)) << "the plate glows now";
    const auto warm = dlStageBack(q.run);
    q.run.setVolume(2);
    EXPECT_TRUE(dlStageBack(q.run)->shouldRepaint(*warm)) << "a wider vessel";
}

TEST(DlStage, EverySourceDrawsThroughItsWholeRun)
{
    // Each substance idle, half way through its start, running and done draws inside the stage
    // and changes the picture as it starts.
    for (const DlSubstance& s : dlSubstances()) {
        Quiet q(true);
        q.run.pickMedium(s.medium);
        q.run.pickSubstance(QString::fromLatin1(s.id));
        const QImage idle = render(DlStagePainter(q.run));
        q.run.start();
        q.run.frame(DlRun::kPrepSeconds / 2);
        ASSERT_EQ(q.run.phase(), DlPhase::prep) << s.id;
        const QImage prep = render(DlStagePainter(q.run));
        EXPECT_NE(idle, prep) << s.id << ": the start animation moves";
        for (int i = 0; i < 6000 && q.run.phase() != DlPhase::done; ++i)
            q.run.frame(1.0 / 60);
        EXPECT_EQ(q.run.phase(), DlPhase::done) << s.id;
        const QImage done = render(DlStagePainter(q.run));
        EXPECT_NE(done, prep) << s.id;
    }
}
