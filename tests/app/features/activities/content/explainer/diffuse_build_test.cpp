#include "app/features/activities/content/explainer/diffuse_build.h"

#include "build_stage.h"

namespace zirvel::explainer {
namespace {

using testing::BuildStage;
using testing::centreOf;
using testing::discsOf;
using testing::starsIn;

constexpr quint32 kPurple = 0xB84DD6;

struct Cloud {
    QPointF mean;
    double rms = 0;
    int particles = 0;
};

Cloud cloudOf(const platform::ui::RecordingDevice& shot)
{
    Cloud c;
    const auto discs = discsOf(shot, kPurple);
    c.particles = int(discs.size());
    for (const auto* d : discs)
        c.mean += centreOf(d) / double(discs.size());
    for (const auto* d : discs) {
        const QPointF v = centreOf(d) - c.mean;
        c.rms += (v.x() * v.x() + v.y() * v.y()) / double(discs.size());
    }
    c.rms = std::sqrt(c.rms);
    return c;
}

TEST(DiffuseBuild, TheClumpSpreadsStepByStepUntilItFillsTheBox)
{
    struct Row {
        double spread;
        int stars;
    };
    const Row rows[] = {{0, 0}, {0, 0}, {0.5, 0}, {1, 0}, {1, 7}};
    BuildStage stage("diffuse_build");
    ASSERT_NE(stage.frame(), nullptr);
    const QRectF box = diffuseBox(stage.box());
    std::vector<Cloud> clouds;
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        stage.settleOn(k);
        ASSERT_EQ(stage.frame()->step(), k);
        EXPECT_NEAR(diffuseSpread(k, stage.frame()->entrance().value()), rows[k].spread, 1e-9);
        const auto shot = stage.record();
        clouds.push_back(cloudOf(*shot));
        EXPECT_EQ(clouds.back().particles, kDiffuseParticles);
        EXPECT_EQ(starsIn(*shot), rows[k].stars);
    }
    // A clump at the lower left first, then centred on the box.
    for (int k : {0, 1}) {
        EXPECT_LT(clouds[size_t(k)].mean.x(), box.left() + 0.3 * box.width());
        EXPECT_GT(clouds[size_t(k)].mean.y(), box.bottom() - 0.3 * box.height());
    }
    EXPECT_NEAR(clouds[3].mean.x(), box.center().x(), 0.2 * box.width());
    EXPECT_NEAR(clouds[3].mean.y(), box.center().y(), 0.2 * box.height());
    EXPECT_GT(clouds[2].rms, clouds[1].rms);
    EXPECT_GE(clouds[3].rms, 3 * clouds[1].rms);
}

TEST(DiffuseBuild, NoParticleLeavesTheBox)
{
    const QSizeF size(519, 568);
    const QRectF box = diffuseBox(size);
    const double rho = 0.03 * box.width() + 0.02 * box.height();
    for (double spread : {0.0, 0.5, 1.0})
        for (int f = 0; f < 40; ++f)
            for (int i = 0; i < kDiffuseParticles; ++i) {
                const QPointF p = diffuseParticle(size, i, spread, f / 40.0);
                ASSERT_GE(p.x(), box.left() + rho - 1e-9);
                ASSERT_LE(p.x(), box.right() - rho + 1e-9);
                ASSERT_GE(p.y(), box.top() + rho - 1e-9);
                ASSERT_LE(p.y(), box.bottom() - rho + 1e-9);
            }
}

TEST(DiffuseBuild, GoingBackReplaysTheFirstHalfFromTheCorner)
{
    BuildStage stage("diffuse_build");
    stage.settleOn(3);
    stage.frame()->flow().previous();
    stage.advanceTo(5200 * 3 + 2600 + 20);
    ASSERT_EQ(stage.frame()->step(), 2);
    EXPECT_LT(diffuseSpread(2, stage.frame()->entrance().value()), 0.05);
    const QRectF box = diffuseBox(stage.box());
    EXPECT_LT(cloudOf(*stage.record()).mean.x(), box.left() + 0.3 * box.width());
}

}  // namespace
}  // namespace zirvel::explainer
