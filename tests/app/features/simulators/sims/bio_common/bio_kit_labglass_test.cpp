// The glassware where callers rely on more than the tables: the tile's well grid that drops are
// placed on, the jar's wall and clip, and the cup's clip above its rim.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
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

TEST(BioKitLabGlass, TileDrawsTwentyWellsOnTheGridDropsArePlacedOn)
{
    const auto records = recorded([](QPainter& p) { paintBgSpot(p, BioKitLook()); });
    std::vector<QPointF> wells;
    for (const PaintRecord& r : records) {
        if (r.filled() && r.fillColor().rgba() == 0xFFE6EAEE)
            wells.push_back(r.transform.map(r.path.boundingRect().center()));
    }
    ASSERT_EQ(wells.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const QPointF centre(28 * (i % 4) - 42, 28 * (i / 4) - 56);
        EXPECT_EQ(bgSpotWellCentre(i), centre);
        EXPECT_NEAR(wells[i].x(), centre.x(), 1e-9);
        EXPECT_NEAR(wells[i].y(), centre.y(), 1e-9);
    }
    // A drop in a well leaves the well's rim showing around it.
    const auto well = recorded([](QPainter& p) { paintBgSpotWell(p, BioKitLook()); });
    const auto drop = recorded([](QPainter& p) { paintBgSpotDrop(p, BioKitLook(), 0xFF7FB3D5); });
    const QRectF wellBox = well.front().path.boundingRect();
    const QRectF dropBox = drop.front().path.boundingRect();
    EXPECT_DOUBLE_EQ(wellBox.width(), 21);
    EXPECT_DOUBLE_EQ(dropBox.width(), 17.2);
    EXPECT_EQ(wellBox.center(), dropBox.center());
    // Drawn after the face, the wells lie over it and under the edge outlines.
    EXPECT_EQ(records.back().strokeColor().rgb(), QColor::fromRgba(kBkInk).rgb());
}

TEST(BioKitLabGlass, ClipsLieInsideTheWallsAndReachAboveTheRims)
{
    struct Row {
        const char* name;
        const QPainterPath& (*clip)();
        double top;
        double halfWidth;  // at the widest
    };
    for (const Row& row : {Row{"jar", bgJarClip, -166, 54.5}, Row{"cup", bgCupClip, -158, 61.4},
                           Row{"vacuum flask", bgThClip, -197, 39}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(&row.clip(), &row.clip());
        const QRectF box = row.clip().boundingRect();
        EXPECT_DOUBLE_EQ(box.top(), row.top);
        EXPECT_DOUBLE_EQ(box.right(), row.halfWidth);
        EXPECT_DOUBLE_EQ(box.left(), -row.halfWidth);
    }
    // The jar's glass is 3.5 thick: its outer body is ±58.
    const auto back = recorded([](QPainter& p) { paintBgJarBack(p, BioKitLook()); });
    EXPECT_DOUBLE_EQ(back.at(1).path.boundingRect().right(), 58);
}

TEST(BioKitLabGlass, BenchGlassClipsReachAboveTheirMouths)
{
    struct Row {
        const char* name;
        const QPainterPath& (*clip)();
        QRectF box;
    };
    for (const Row& row :
         {Row{"drinking glass", bgTumClip, QRectF(QPointF(-33.5, -126), QPointF(33.5, -12))},
          Row{"chamber", bgDcClip, QRectF(QPointF(-117, -126), QPointF(117, -3))},
          Row{"Petri dish", bgPtClip, QRectF(QPointF(-70, -70), QPointF(70, 70))},
          Row{"tank", bgTanknClip, QRectF(QPointF(-19, -118), QPointF(19, -3))},
          Row{"reservoir", bgResClip, QRectF(QPointF(-13, -112), QPointF(13, 2))}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(&row.clip(), &row.clip());
        EXPECT_EQ(row.clip().boundingRect(), row.box);
    }
    // A liquid filled to the brim of the glass shows 6 above its rim (y −120), never below its
    // inner bottom.
    EXPECT_TRUE(bgTumClip().contains(QPointF(0, -125)));
    EXPECT_FALSE(bgTumClip().contains(QPointF(0, -11)));
    // What grows on the agar stays inside the dish's wall (71.5 … 73).
    EXPECT_FALSE(bgPtClip().contains(QPointF(70.5, 0)));
}

TEST(BioKitLabGlass, TapsShareHubAndPinAndMoveOnlyTheHandle)
{
    const auto shut = recorded([](QPainter& p) { paintBgTapShut(p, BioKitLook()); });
    const auto open = recorded([](QPainter& p) { paintBgTapOpen(p, BioKitLook()); });
    ASSERT_EQ(shut.size(), open.size());
    const std::size_t n = shut.size();
    for (std::size_t i : {std::size_t(0), std::size_t(1), n - 2, n - 1}) {
        EXPECT_EQ(shut[i].path, open[i].path);
        EXPECT_EQ(shut[i].pen, open[i].pen);
        EXPECT_EQ(shut[i].brush, open[i].brush);
    }
    // The handle points left when shut and up when open.
    EXPECT_LT(shut[2].path.boundingRect().left(), -20);
    EXPECT_LT(open[2].path.boundingRect().top(), -20);
    EXPECT_GE(open[2].path.boundingRect().left(), -5);
}

TEST(BioKitLabGlass, LawnSpecksAndRingShareTheirColour)
{
    const auto records = recorded([](QPainter& p) { paintBgPtLawn(p, BioKitLook()); });
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[2].fillColor().rgba(), 0x809C8A3Eu);
    EXPECT_EQ(records[3].strokeColor().rgba(), 0x809C8A3Eu);
    int specks = 0;
    const QPainterPath& path = records[2].path;
    for (int i = 0; i < path.elementCount(); ++i)
        specks += path.elementAt(i).isMoveTo();
    EXPECT_EQ(specks, 28);
    EXPECT_LE(path.boundingRect().right(), 67.5);
}

}  // namespace
