#include "app/features/simulators/sims/microscope/view/ms_stage_painter.h"

#include "app/core/l10n/l10n_string.h"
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

}  // namespace
}  // namespace zirvel::microscope
