#include "app/features/simulators/sims/molecules_light/view/ml_stage_painter.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ml;
namespace ui = platform::ui;
using Kind = ui::PaintRecord::Kind;

namespace {

const QSizeF kSize(800, 500);

std::vector<ui::PaintRecord> record(const MlPainter& p, QSizeF size = kSize)
{
    ui::RecordingDevice device(size.toSize());
    QPainter painter(&device);
    p.paint(painter, size);
    painter.end();
    return device.records();
}

// Discs of this radius drawn in a plain fill of this colour.
std::vector<QPointF> discs(const std::vector<ui::PaintRecord>& records, double radius,
                           const QColor& colour)
{
    std::vector<QPointF> out;
    for (const auto& r : records) {
        if (r.kind == Kind::Ellipse && std::abs(r.rect.width() / 2 - radius) < 1e-6
            && r.gradientStops().isEmpty() && r.fillColor() == colour)
            out.push_back(r.rect.center());
    }
    return out;
}

// Glow discs (a gradient fill) of this radius.
int glows(const std::vector<ui::PaintRecord>& records, double radius)
{
    int n = 0;
    for (const auto& r : records)
        n += r.kind == Kind::Ellipse && std::abs(r.rect.width() / 2 - radius) < 1e-6
             && !r.gradientStops().isEmpty();
    return n;
}

}  // namespace

TEST(MlPainter, PhotonsRideTheBeamAndTheLampShowsTheBand)
{
    const QColor uv = QColor::fromRgba(bandColor(Band::Ultraviolet));
    const auto records = record(MlPainter(uv, {0, 0.5, 1.05}, {}, false));
    const auto cores = discs(records, 5.5, uv);
    ASSERT_EQ(cores.size(), 3u);
    const double xs[] = {0.17 * 800, (0.17 + 0.44) * 800, (0.17 + 0.88 * 1.05) * 800};
    // A photon lands on the nearest eighth of a pixel, where its kept image is blitted.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(cores[i].x(), xs[i], 1.0 / 16);
        EXPECT_NEAR(cores[i].y(), 0.46 * 500, 1.0 / 16);
    }
    EXPECT_EQ(glows(records, 12), 3);
    // The lens: 0.525 molecule scales left of the lamp, in the band colour.
    const double s = 0.11 * 500;
    const auto lens = discs(records, 0.42 * s, uv);
    ASSERT_EQ(lens.size(), 1u);
    EXPECT_NEAR(lens[0].x(), 0.17 * 800 - 0.525 * s, 1e-9);
    // Everything but the stage's outline stays inside the rounded stage.
    for (std::size_t i = 1; i + 1 < records.size(); ++i)
        EXPECT_TRUE(records[i].clipped) << records[i].describe().toStdString();
    EXPECT_FALSE(records.back().clipped);
}

TEST(MlPainter, AGlowSitsBehindAWholeMoleculeOnly)
{
    MoleculesLightRun run;
    run.setMolecule(6);  // NO₂
    run.setBand(Band::Visible);
    while (!run.glows())
        run.step(platform::time::kFrameSeconds);
    const double s = 0.11 * 500;
    EXPECT_EQ(glows(record(MlPainter::of(run)), 1.5 * s), 1);

    run.setBand(Band::Ultraviolet);
    while (!run.broken())
        run.step(platform::time::kFrameSeconds);
    const MlPainter broken(QColor::fromRgba(bandColor(Band::Visible)), {}, run.groups(), true);
    EXPECT_EQ(glows(record(broken), 1.5 * s), 0);
    EXPECT_EQ(run.groups().size(), 2u);
}

TEST(MlPainter, TheGroupsSitWhereTheirOffsetsPutThem)
{
    EXPECT_EQ(MlPainter::groupCentre(kSize, QPointF(0, 0)), QPointF(0.56 * 800, 230));
    EXPECT_EQ(MlPainter::groupCentre(kSize, QPointF(-1.3, 0.35)),
              QPointF((0.56 - 0.14 * 1.3) * 800, 230 + 0.35 * 55));
    // The preview paints without a run.
    EXPECT_FALSE(
        record(*std::static_pointer_cast<const MlPainter>(moleculesLightPreviewPainter())).empty());
}
