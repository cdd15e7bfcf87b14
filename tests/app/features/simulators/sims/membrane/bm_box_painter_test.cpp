#include "app/features/simulators/sims/membrane/model/bm_diffusion.h"
#include "app/features/simulators/sims/membrane/model/bm_geometry.h"
#include "app/features/simulators/sims/membrane/view/bm_box_painter.h"
#include "platform/ui/paint/recording_device.h"

#include <cmath>
#include <gtest/gtest.h>

#include <QPainter>
#include <memory>

namespace zirvel::membrane {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

std::unique_ptr<RecordingDevice> draw(const platform::ui::Painter& painter, QSizeF size)
{
    auto device = std::make_unique<RecordingDevice>(size.toSize() + QSize(2, 2));
    QPainter p(device.get());
    painter.paint(p, size);
    p.end();
    return device;
}

// The names of the kept pictures replayed, in order.
QStringList picturesOf(const RecordingDevice& d)
{
    QStringList out;
    for (const PaintRecord* r : d.ofKind(PaintRecord::Kind::PictureBegin))
        out << r->text;
    return out;
}

// Records drawn outside any kept picture.
std::vector<const PaintRecord*> liveRecords(const RecordingDevice& d)
{
    std::vector<const PaintRecord*> out;
    int depth = 0;
    for (const PaintRecord& r : d.records()) {
        if (r.kind == PaintRecord::Kind::PictureBegin)
            ++depth;
        else if (r.kind == PaintRecord::Kind::PictureEnd)
            --depth;
        else if (depth == 0)
            out.push_back(&r);
    }
    return out;
}

// Records drawn inside the particles' kept pictures, in order.
std::vector<const PaintRecord*> particleRecords(const RecordingDevice& d)
{
    std::vector<const PaintRecord*> out;
    bool inside = false;
    for (const PaintRecord& r : d.records()) {
        if (r.kind == PaintRecord::Kind::PictureBegin)
            inside = r.text.startsWith(QStringLiteral("bm-particle/"));
        else if (r.kind == PaintRecord::Kind::PictureEnd)
            inside = false;
        else if (inside)
            out.push_back(&r);
    }
    return out;
}

std::shared_ptr<BmDiffusion> runningBox(BmKinds kinds, int pores)
{
    auto d = std::make_shared<BmDiffusion>(11);
    d->kinds = kinds;
    d->left = 12;
    d->right = 4;
    d->pores = pores;
    d->reset();
    d->step(0.5);
    return d;
}

TEST(BmBoxPainter, TooSmallACanvasDrawsNothing)
{
    const auto d = runningBox(BmKinds::both, 5);
    for (const QSizeF size : {QSizeF(12, 400), QSizeF(400, 6 / 0.873), QSizeF(0, 0)}) {
        SCOPED_TRACE(size.width());
        EXPECT_TRUE(draw(BmBoxPainter(d), size)->records().empty());
    }
    EXPECT_FALSE(draw(BmBoxPainter(d), QSizeF(13, 400))->records().empty());
}

// The still parts come from two kept pictures around the particles: the under layer per size, the
// over layer per size and pore count; only the particles are drawn live.
TEST(BmBoxPainter, StillLayersAreKeptPerSizeAndPoreCount)
{
    const QSizeF size(420, 300);
    const auto d = runningBox(BmKinds::both, 5);
    const auto first = draw(BmBoxPainter(d), size);
    // The particles lie between the two layers, each the kept picture of its kind at the
    // chamber's scale (body, outline, shine); nothing is drawn outside a kept picture.
    const double scale = BmBoxGeom::of(size).scale;
    QStringList expected{bmChamberUnderKey(size)};
    for (const BmParticle& particle : d->particles)
        expected << bmParticleKey(particle.large, scale);
    expected << bmChamberOverKey(size, 5);
    EXPECT_EQ(picturesOf(*first), expected);
    EXPECT_TRUE(liveRecords(*first).empty());
    EXPECT_EQ(particleRecords(*first).size(), 3 * d->particles.size());
    EXPECT_NE(bmParticleKey(true, scale), bmParticleKey(false, scale));
    EXPECT_NE(bmParticleKey(false, scale), bmParticleKey(false, scale * 1.1));

    d->pores = 1;
    expected.back() = bmChamberOverKey(size, 1);
    EXPECT_EQ(picturesOf(*draw(BmBoxPainter(d), size)), expected);
    const QSizeF bigger(500, 300);
    EXPECT_NE(bmChamberUnderKey(bigger), bmChamberUnderKey(size));
    EXPECT_NE(bmChamberOverKey(bigger, 1), bmChamberOverKey(size, 1));
    EXPECT_NE(bmChamberOverKey(size, 5), bmChamberOverKey(size, 1));
}

// Each particle is a disc of its kind's colour at its model position (on the nearest whole
// device pixel), at least 3 (small) or 6 (large) pixels in radius however small the chamber,
// with a shine up and to the left.
TEST(BmBoxPainter, ParticlesShowTheirKindPositionAndLeastSize)
{
    const auto d = runningBox(BmKinds::both, 5);
    for (const QSizeF size : {QSizeF(640, 420), QSizeF(120, 90)}) {
        SCOPED_TRACE(size.width());
        const BmBoxGeom g = BmBoxGeom::of(size);
        const auto device = draw(BmBoxPainter(d), size);
        const auto live = particleRecords(*device);
        ASSERT_EQ(live.size(), 3 * d->particles.size());
        for (std::size_t i = 0; i < d->particles.size(); ++i) {
            const BmParticle& particle = d->particles[i];
            const PaintRecord& body = *live[3 * i];
            const PaintRecord& shine = *live[3 * i + 2];
            EXPECT_EQ(body.fillColor().rgba(), particle.large ? kBmLargeParticle : kBmSmallParticle);
            EXPECT_TRUE(live[3 * i + 1]->stroked());
            const QRectF b = body.deviceBounds();
            const QPointF at = g.origin + bmChamberPoint(particle.x, particle.y) * g.scale;
            EXPECT_NEAR(b.center().x(), at.x(), 0.5 + 1e-6);
            EXPECT_NEAR(b.center().y(), at.y(), 0.5 + 1e-6);
            EXPECT_NEAR(b.center().x(), std::round(b.center().x()), 1e-6);
            EXPECT_NEAR(b.center().y(), std::round(b.center().y()), 1e-6);
            EXPECT_GE(b.width() / 2, (particle.large ? 6 : 3) - 1e-9);
            EXPECT_LT(shine.deviceBounds().center().x(), b.center().x());
            EXPECT_LT(shine.deviceBounds().center().y(), b.center().y());
            EXPECT_TRUE(body.clipped);
        }
    }
}

TEST(BmChartPainter, AxesOnlyWithoutSamples)
{
    auto d = std::make_shared<BmDiffusion>(3);
    d->samples.clear();
    const auto device = draw(BmChartPainter(d), QSizeF(300, 160));
    ASSERT_EQ(device->records().size(), 1u);
    EXPECT_EQ(device->records().front().path.boundingRect(), QRectF(QPointF(4, 2), QPointF(300, 156)));
}

// With every small particle on the left the blue line starts at the top and the orange one at the
// bottom; the time axis spans 20 s until the run is longer, then ends at the last sample.
TEST(BmChartPainter, LinesSpanTheRunAndStartAtTheExtremes)
{
    const QSizeF size(300, 160);
    auto d = std::make_shared<BmDiffusion>(5);
    d->left = 30;
    d->right = 0;
    d->reset();
    const struct {
        double seconds;
        double lastX;
    } cases[] = {{10, 4 + 0.5 * 294}, {30, 4 + 294}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        while (d->time < c.seconds - 1e-9)
            d->step(1.0 / 60);
        const auto device = draw(BmChartPainter(d), size);
        std::vector<const PaintRecord*> lines;
        for (const PaintRecord* r : device->ofKind(PaintRecord::Kind::Path))
            if (r->pen.widthF() == 2.5)
                lines.push_back(r);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]->strokeColor().rgba(), kBmLeftLine);
        EXPECT_EQ(lines[1]->strokeColor().rgba(), kBmRightLine);
        const QPainterPath& blue = lines[0]->path;
        const QPainterPath& orange = lines[1]->path;
        EXPECT_NEAR(blue.elementAt(0).y, 4, 1e-9);
        EXPECT_NEAR(orange.elementAt(0).y, 160 - 4, 1e-9);
        // Samples come every quarter second, so the last lies at most that far before the run's end.
        EXPECT_NEAR(blue.elementAt(blue.elementCount() - 1).x, c.lastX, 0.25 / 20 * 294 + 1e-9);
        EXPECT_LE(blue.elementAt(blue.elementCount() - 1).x, 4 + 294 + 1e-9);
    }
}

}  // namespace
}  // namespace zirvel::membrane
