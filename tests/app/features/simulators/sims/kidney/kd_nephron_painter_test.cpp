#include "app/features/simulators/sims/kidney/view/kd_nephron_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/kidney/view/kd_glyphs.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/recording_device.h"
#include "support/ui/image_difference.h"

#include <gtest/gtest.h>

namespace zirvel::kidney {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

std::vector<PaintRecord> paintStage(QSizeF size, const std::vector<KdParticle>* particles,
                                    std::optional<KdParticle> followed = std::nullopt,
                                    std::optional<KdPart> selected = std::nullopt)
{
    RecordingDevice device(QSize(int(std::max(1.0, size.width())), int(std::max(1.0, size.height()))));
    {
        QPainter p(&device);
        KdNephronPainter(particles, std::move(followed), selected).paint(p, size);
    }
    return device.records();
}

// Where the nephron picture starts and ends, and where the glow was drawn.
struct Layers {
    int nephronBegin = -1, nephronEnd = -1;
    std::vector<int> glow;
    std::vector<int> dashedInk;
};

Layers layersOf(const std::vector<PaintRecord>& records)
{
    Layers l;
    for (int i = 0; i < int(records.size()); ++i) {
        const PaintRecord& r = records[std::size_t(i)];
        if (r.kind == PaintRecord::Kind::PictureBegin && r.text.startsWith(QLatin1String("kd-nephron|")))
            l.nephronBegin = i;
        if (r.kind == PaintRecord::Kind::PictureEnd && l.nephronBegin >= 0 && l.nephronEnd < 0)
            l.nephronEnd = i;
        if (r.kind != PaintRecord::Kind::Path)
            continue;
        if (r.stroked() && r.strokeColor().rgb() == qRgb(0xF0, 0x66, 0x2B) && std::abs(r.strokeColor().alphaF() - 0.45) < 0.01)
            l.glow.push_back(i);
        if (r.stroked() && std::abs(r.pen.widthF() - 1.6) < 1e-6 && r.strokeColor().rgb() == qRgb(0x2A, 0x1F, 0x1D) &&
            std::abs(r.strokeColor().alphaF() - 0.75) < 0.01)
            l.dashedInk.push_back(i);
    }
    return l;
}

KdParticle followedOn(KdSeg site)
{
    platform::app::ScriptedRandom r({0.5});
    return KdParticle(std::make_shared<const KdRoute>(kdBuildRoute(KdKind::water, KdFate::reabsorbed, site, r)));
}

TEST(KdNephronPainter, ACanvasWithoutRoomDrawsNothing)
{
    const std::vector<KdParticle> none;
    for (QSizeF size : {QSizeF(12, 12), QSizeF(300, 12), QSizeF(0, 200), QSizeF(200, -1)})
        EXPECT_TRUE(paintStage(size, &none, followedOn(KdSeg::pct), KdPart::pct).empty())
            << size.width() << "x" << size.height();
    EXPECT_FALSE(paintStage({13, 13}, &none).empty());
}

TEST(KdNephronPainter, TheGlomerulusGlowsOverTheNephronEveryOtherPartUnderIt)
{
    const std::vector<KdParticle> none;
    for (KdPart part : {KdPart::glomerulus, KdPart::bowman, KdPart::pct, KdPart::capillaries, KdPart::collecting}) {
        const Layers l = layersOf(paintStage({400, 300}, &none, std::nullopt, part));
        ASSERT_GE(l.nephronBegin, 0);
        ASSERT_FALSE(l.glow.empty()) << int(part);
        for (int g : l.glow) {
            if (part == KdPart::glomerulus)
                EXPECT_GT(g, l.nephronEnd);
            else
                EXPECT_LT(g, l.nephronBegin) << int(part);
        }
    }
    // The capillaries glow along two polylines, the capsule as one ring.
    EXPECT_EQ(layersOf(paintStage({400, 300}, &none, std::nullopt, KdPart::capillaries)).glow.size(), 2u);
    EXPECT_EQ(layersOf(paintStage({400, 300}, &none, std::nullopt, KdPart::bowman)).glow.size(), 1u);
    EXPECT_TRUE(layersOf(paintStage({400, 300}, &none)).glow.empty());
}

TEST(KdNephronPainter, TheWayAheadIsDashedUntilTheParticleIsDone)
{
    const std::vector<KdParticle> none;
    KdParticle moving = followedOn(KdSeg::loopDesc);
    moving.advance(1.0);
    EXPECT_EQ(layersOf(paintStage({400, 300}, &none, moving)).dashedInk.size(), 1u);
    KdParticle done = moving;
    done.advance(100);
    const std::vector<PaintRecord> records = paintStage({400, 300}, &none, done);
    EXPECT_TRUE(layersOf(records).dashedInk.empty());
    // The rings are still drawn: the last record is the white ring around the particle's end.
    const PaintRecord& last = records.back();
    EXPECT_EQ(last.strokeColor().rgb(), qRgb(255, 255, 255));
    const KdFit fit = KdFit::of({400, 300});
    EXPECT_NEAR(last.deviceBounds().center().x(), fit.to({0.0, 0.8}).x(), 1e-6);

    ASSERT_EQ(kdRouteAhead(done).size(), 1u);
    const KdParticle fresh = followedOn(KdSeg::pct);
    const KdPoly ahead = kdRouteAhead(fresh);
    std::size_t points = 1;
    for (std::size_t l = 0; l < fresh.route().legs.size(); ++l)
        points += fresh.route().legs[l].points.size() - 1;
    EXPECT_EQ(ahead.size(), points);
}

TEST(KdNephronPainter, EveryParticleOfTheStreamIsDrawnAtItsPlace)
{
    KdStream stream(4);
    stream.warmUp(16);
    const std::vector<PaintRecord> records = paintStage({640, 480}, &stream.particles());
    const KdFit fit = KdFit::of({640, 480});
    // Each glyph, in list order, fills in the kind's colour within its radius of the particle's
    // place (a protein's beads sit off its centre).
    std::size_t matched = 0;
    std::size_t from = 0;
    for (const KdParticle& p : stream.particles()) {
        const QPointF at = fit.to(p.pos());
        const double radius = kdParticleSize(p.route().kind) * fit.scale;
        for (std::size_t i = from; i < records.size(); ++i) {
            const PaintRecord& r = records[i];
            if (r.filled() && (r.fillColor().rgb() & 0xFFFFFF) == (kdKindColor(p.route().kind).rgb() & 0xFFFFFF) &&
                QLineF(r.deviceBounds().center(), at).length() < radius) {
                ++matched;
                from = i + 1;
                break;
            }
        }
    }
    EXPECT_EQ(matched, stream.particles().size());
}

}  // namespace
}  // namespace zirvel::kidney

namespace zirvel::kidney {
namespace {

// The stream's particles are blitted from one kept image per kind on a screen: once the first
// frame has made them, frames of a moving stream draw no glyph again, and a kept glyph stands
// within half a pixel of its place, looking as the glyph drawn there in full.
TEST(KdNephronPainter, AMovingStreamBlitsItsKeptGlyphs)
{
    platform::ui::CacheRegistry::clearAll();
    KdStream stream(7);
    stream.warmUp();
    QImage screen(700, 520, QImage::Format_ARGB32_Premultiplied);
    const auto frame = [&] {
        const int before = bio::bkPictureImageRenders();
        screen.fill(Qt::white);
        QPainter p(&screen);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(13.37, 7.5);
        KdNephronPainter(&stream.particles(), std::nullopt, std::nullopt).paint(p, QSizeF(660, 500));
        return bio::bkPictureImageRenders() - before;
    };
    EXPECT_GT(frame(), 0);
    for (int i = 0; i < 20; ++i) {
        stream.advance(1.0 / 60);
        EXPECT_EQ(frame(), 0) << "frame " << i;
    }

    for (KdKind kind : kKdKinds) {
        SCOPED_TRACE(kdKindKey(kind));
        QImage kept(40, 40, QImage::Format_ARGB32_Premultiplied);
        QImage drawn(40, 40, QImage::Format_ARGB32_Premultiplied);
        kept.fill(Qt::white);
        drawn.fill(Qt::white);
        {
            QPainter p(&kept);
            p.setRenderHint(QPainter::Antialiasing);
            kdPaintParticleKept(p, kind, {20.3, 19.6}, 6);
        }
        {
            QPainter p(&drawn);
            p.setRenderHint(QPainter::Antialiasing);
            kdPaintParticle(p, kind, {20, 20}, 6);
        }
        EXPECT_LE(test_support::largestDifference(kept, drawn), 3);
    }
}

}  // namespace
}  // namespace zirvel::kidney
