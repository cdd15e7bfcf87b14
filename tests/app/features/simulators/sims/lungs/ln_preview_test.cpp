#include "app/features/simulators/sims/lungs/view/ln_preview.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/lungs/view/ln_jar_painter.h"
#include "app/features/simulators/sims/lungs/view/ln_spiro_painter.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::lungs {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

TEST(LnPreview, StatesAreWorkedOutOnceAndShowAFilledJarAndAFullTrace)
{
    EXPECT_EQ(&lnPreviewJar(), &lnPreviewJar());
    EXPECT_EQ(&lnPreviewSpiro(), &lnPreviewSpiro());
    EXPECT_EQ(lnPreviewJar().sheet, 1);
    EXPECT_GT(lnPreviewJar().fill(), 0.99);
    EXPECT_NEAR(lnPreviewSpiro().time, 26, 1e-9);
    EXPECT_EQ(lnPreviewSpiro().samples().size(), 434u);
}

TEST(LnPreview, NoHoleNoArrowsNoMarksAndTheWholeTrace)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    RecordingDevice device(QSize(330, 180));
    {
        QPainter p(&device);
        LnPreviewPainter().paint(p, QSizeF(330, 180));
    }
    int arrows = 0, marks = 0, rings = 0;
    const PaintRecord* trace = nullptr;
    for (const PaintRecord& r : device.records()) {
        if (!r.stroked() || r.kind == PaintRecord::Kind::PictureBegin || r.kind == PaintRecord::Kind::PictureEnd)
            continue;
        const QRgb c = r.strokeColor().rgba();
        arrows += c == kLnAirIn && !r.clipped;
        arrows += c == kLnAirOut;
        marks += c == kLnMark;
        rings += c == 0xFFD94B3D;
        if (c == kLnTrace && r.clipped)
            trace = &r;
    }
    EXPECT_EQ(arrows, 0);
    EXPECT_EQ(marks, 0);
    EXPECT_EQ(rings, 0);
    ASSERT_NE(trace, nullptr);
    EXPECT_EQ(trace->path.elementCount(), 434) << "the 26 s window holds the whole trace";
    EXPECT_EQ(device.texts(), (QStringList{"0 л", "1 л", "2 л", "3 л", "4 л"}));
    EXPECT_FALSE(LnPreviewPainter().shouldRepaint(LnPreviewPainter()));
}

}  // namespace
}  // namespace zirvel::lungs
