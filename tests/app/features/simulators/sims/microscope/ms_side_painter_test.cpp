#include "app/features/simulators/sims/microscope/view/ms_side_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>

namespace zirvel::microscope {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

int dashes(const RecordingDevice& dev, QRgb colour)
{
    int n = 0;
    for (const PaintRecord& r : dev.records())
        n += r.kind == PaintRecord::Kind::Line && r.strokeColor().rgba() == colour;
    return n;
}

TEST(MsSidePainter, TheGapIsDrawnBelowTheLensAndLabelled)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    const QSizeF size(160, 240);
    // The cover slip's top lies exactly the gap below the front lens.
    const MsSideLayout far = msSideLayout(size, MsObjective::x4, 17000);
    EXPECT_NEAR(far.stageY - 9 * far.stageScale - far.lensY, far.gapPx, 1e-9);
    EXPECT_GT(msSideLayout(size, MsObjective::x40, 600).lensY, msSideLayout(size, MsObjective::x4, 600).lensY);

    RecordingDevice farDev(QSize(160, 240));
    QPainter p(&farDev);
    msPaintSide(p, size, {MsObjective::x4, 17000, false, 0.6, MsSlide::onion, MsStain::none, 10});
    p.end();
    EXPECT_GT(dashes(farDev, 0xFFE05A24), 3);
    EXPECT_TRUE(farDev.texts().contains(QString::fromUtf8("17 мм")));

    // Pressed into the slide: no gap drawn beyond 1.5 px, no dashes, the label in red at 0.
    RecordingDevice touching(QSize(160, 240));
    QPainter q(&touching);
    msPaintSide(q, size, {MsObjective::x40, -20, true, 0.3, MsSlide::leaf, MsStain::iodine, 12});
    q.end();
    EXPECT_DOUBLE_EQ(msSideLayout(size, MsObjective::x40, -20).gapPx, 1.5);
    EXPECT_EQ(dashes(touching, 0xFFD94B3D), 0);
    EXPECT_TRUE(touching.texts().contains(QString::fromUtf8("0,00 мм")));
}

}  // namespace
}  // namespace zirvel::microscope
