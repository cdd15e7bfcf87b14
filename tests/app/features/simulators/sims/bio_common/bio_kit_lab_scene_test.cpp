// The lab-scene figures and the sheep where callers rely on more than their tables: the fit points
// of the vessels, the clamp on the stand's rod, the ink-coloured drop, and the sheep's colours
// and facing.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel::bio;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

template <typename Draw> std::vector<PaintRecord> recorded(Draw draw)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        draw(p);
    }
    return device.records();
}

TEST(BioKitLabScene, VesselClipsReachAboveTheRimAndStayInsideTheGlass)
{
    struct Row {
        const char* name;
        const QPainterPath& (*clip)();
        double top;         // the clip's top
        double rim;         // the rim of the glass
        double halfInside;  // the inside's half width at mid height
    };
    for (const Row& row :
         {Row{"tube", ttClip, -134, -128, 12}, Row{"flask", flClip, -156, -150, 13},
          Row{"trough", trClip, -78, -70, 108.3}}) {
        SCOPED_TRACE(row.name);
        const QPainterPath& clip = row.clip();
        EXPECT_EQ(&clip, &row.clip());
        const QRectF box = clip.boundingRect();
        EXPECT_DOUBLE_EQ(box.top(), row.top);
        EXPECT_LE(row.rim - box.top(), 8);
        EXPECT_GE(row.rim - box.top(), 6);
        const double midY = row.rim + 10;
        EXPECT_TRUE(clip.contains(QPointF(row.halfInside - 0.5, midY)));
        EXPECT_FALSE(clip.contains(QPointF(row.halfInside + 0.5, midY)));
    }
    // The tube's inside runs ±12 down to its round end, whose outside is at the foot.
    EXPECT_DOUBLE_EQ(ttClip().boundingRect().bottom(), -3);
}

TEST(BioKitLabScene, ClampBossSitsOnTheStandsRod)
{
    const auto stand = recorded([](QPainter& p) { paintStStand(p, BioKitLook()); });
    const auto clamp = recorded([](QPainter& p) { paintStClamp(p, BioKitLook()); });
    // The rod is the stand's steel fill, the boss the clamp's dark one.
    const QRectF rod = stand.at(1).path.boundingRect();
    QRectF boss;
    for (const PaintRecord& r : clamp) {
        if (r.filled() && r.fillColor().rgba() == 0xFF59626A)
            boss = r.path.boundingRect();
    }
    EXPECT_DOUBLE_EQ(rod.center().x(), -52);
    EXPECT_DOUBLE_EQ(boss.center().x(), -52);
    EXPECT_GT(boss.width(), rod.width());
}

TEST(BioKitLabScene, DropTakesTheTintButKeepsItsRim)
{
    const auto records =
        recorded([](QPainter& p) { paintNkDrop(p, BioKitLook().tinted(0xFF7FB3D5)); });
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].fillColor().rgba(), 0xFF7FB3D5);
    EXPECT_EQ(records[1].strokeColor().rgba(), 0x802A1F1D);
}

TEST(BioKitLabScene, ThermometerOutlinesGrowWithTheInkScaleAndItsGlintsDoNot)
{
    const auto records =
        recorded([](QPainter& p) { paintNkThermo(p, BioKitLook().withInkScale(2)); });
    std::vector<double> widths;
    for (const PaintRecord& r : records) {
        if (r.stroked())
            widths.push_back(r.pen.widthF());
    }
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_FLOAT_EQ(float(widths[0]), 4);
    EXPECT_FLOAT_EQ(float(widths[1]), 2.4f);
    EXPECT_FLOAT_EQ(float(widths[2]), 4);
}

TEST(BioKitLabScene, DarkSheepKeepsItsHeadColourAndMirroredFacesRight)
{
    const QRgb dark = 0xFF3A302B;
    const auto records =
        recorded([&](QPainter& p) { paintBaSheep(p, BioKitLook(), {.coat = dark}); });
    int coat = 0, head = 0;
    for (const PaintRecord& r : records) {
        coat += r.filled() && r.fillColor().rgba() == dark;
        head += r.filled() && r.fillColor().rgba() == 0xFF5A4237;
    }
    EXPECT_EQ(coat, 4 + 1);  // far and near legs, tail, fleece; the hooves share the dark colour
    EXPECT_EQ(head, 2);

    const auto mirrored = recorded([](QPainter& p) {
        bioKitPlace(p, BioKitLook(), QPointF(500, 500), paintBaSheep, 1, true);
    });
    for (const PaintRecord& r : mirrored) {
        if (r.filled() && r.fillColor().rgba() == 0xFF5A4237) {
            EXPECT_GT(r.deviceBounds().center().x(), 500 + 30);
        }
    }
}

}  // namespace
