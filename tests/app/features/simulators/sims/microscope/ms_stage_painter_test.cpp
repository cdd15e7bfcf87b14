#include "app/features/simulators/sims/microscope/view/ms_stage_painter.h"

#include "../sim_screen_host.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>

namespace zirvel::microscope {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

TEST(MsStagePainter, TheSlideFollowsTheOffsetAndTheLampTheLight)
{
    EXPECT_EQ(msStageSlideAt({200, 150}, {6000, -4000}), QPointF(100 + 40, 75 - 30));
    EXPECT_EQ(msStageSlideAt({200, 150}, {0, 0}), QPointF(100, 75));
    EXPECT_EQ(msLampColour(0), 0xFF3A3F45u);
    EXPECT_EQ(msLampColour(1), 0xFFFFE9A6u);
    EXPECT_EQ(msLampColour(-2), 0xFF3A3F45u);
    EXPECT_EQ(msLampColour(7), 0xFFFFE9A6u);
    EXPECT_EQ(msSampleTint(MsSlide::cheek, MsStain::none), 0xFFF4D9D2u);
    EXPECT_EQ(msSampleTint(MsSlide::letter, MsStain::methylene), 0xFF9DBBEAu);
}

TEST(MsStagePainter, AllSlidesButThePaperOneHaveAWaterDrop)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    for (MsSlide slide : {MsSlide::onion, MsSlide::pond, MsSlide::letter}) {
        RecordingDevice dev(QSize(220, 150));
        QPainter p(&dev);
        msPaintStage(p, {220, 150}, slide, MsStain::none, {1200, 0}, 0.5);
        p.end();
        int drops = 0;
        for (const PaintRecord& r : dev.records())
            drops += r.filled() && (r.fillColor().rgb() & 0xFFFFFF) == 0xBFE3F5;
        EXPECT_EQ(drops > 0, slide != MsSlide::letter) << int(slide);
        EXPECT_EQ(dev.texts().contains(QString::fromUtf8("р")), slide == MsSlide::letter);
    }
    // A tiny view still draws, at the smallest scale.
    RecordingDevice dev(QSize(10, 10));
    QPainter p(&dev);
    msPaintStage(p, {10, 10}, MsSlide::leaf, MsStain::iodine, {}, 1);
    p.end();
    EXPECT_FALSE(dev.records().empty());
}

struct StageCase {
    MsSlide slide;
    MsStain stain;
    QPointF offset;
    double light;
};

class StagePainter final : public platform::ui::Painter {
public:
    explicit StagePainter(StageCase c)
        : m_c(c)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        msPaintStage(p, size, m_c.slide, m_c.stain, m_c.offset, m_c.light);
    }
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    StageCase m_c;
};

// The plate, slide and clips kept as images look like the stage drawn in full, for each slide, in
// dim and full light, with the slide pushed off whole pixels and the view itself placed off whole
// pixels; every case is painted after the others were kept at its size, so an image kept for
// another slide or light would show. Pushing the slide and turning the light then make no new
// image: the slide's image moves, the plate's aperture is blended anew. The slide's glass, drop
// and cover are see-through layers joined in one image before they meet the plate, so their
// rounding may add a level against the picture drawn in full.
TEST(MsStagePainter, TheKeptPartsLookLikeTheStageDrawnInFull)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    platform::ui::CacheRegistry::clearAll();
    const StageCase cases[] = {{MsSlide::onion, MsStain::iodine, {0, 0}, 0.7},
                               {MsSlide::leaf, MsStain::none, {1234.5, -876.3}, 1},
                               {MsSlide::letter, MsStain::none, {-3001.7, 455.2}, 0.2},
                               {MsSlide::pond, MsStain::methylene, {222.2, 3333.3}, 0}};
    for (QSizeF size : {QSizeF(283, 170), QSizeF(140, 96)}) {
        for (const StageCase& c : cases) {
            SCOPED_TRACE(testing::Message() << int(c.slide) << " at " << size.width());
            for (const StageCase& other : cases)
                paintedWithKeeping(StagePainter(other), size, {0.4, 0.7}, msKeepStageParts, true);
            EXPECT_LE(keptPartsDifference(StagePainter(c), size, {0.4, 0.7}, msKeepStageParts, 2),
                      3);
        }
    }
    StageCase push = cases[1];
    paintedWithKeeping(StagePainter(push), {283, 170}, {}, msKeepStageParts, true);
    const int renders = bio::bkPictureImageRenders();
    for (double x : {1300.25, 1402.6, 1500.9}) {
        push.offset.rx() = x;
        push.light = x / 2000;
        paintedWithKeeping(StagePainter(push), {283, 170}, {}, msKeepStageParts, true);
    }
    EXPECT_EQ(bio::bkPictureImageRenders(), renders);
}

}  // namespace
}  // namespace zirvel::microscope
