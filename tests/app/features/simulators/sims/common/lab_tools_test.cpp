#include "app/features/simulators/sims/common/model/lab_tools.h"
#include "app/features/simulators/sims/common/view/lab_tools.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<PaintRecord> recordOf(const std::function<void(QPainter*)>& paint)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        paint(&p);
    }
    return device.records();
}

bool sameColor(const QColor& a, quint32 argb)
{
    return a.rgba() == argb;
}

const PaintRecord* filledWith(const std::vector<PaintRecord>& records, quint32 argb)
{
    for (const PaintRecord& r : records)
        if (r.filled() && r.brush.style() == Qt::SolidPattern && sameColor(r.brush.color(), argb))
            return &r;
    return nullptr;
}

std::vector<QLineF> linesIn(const std::vector<PaintRecord>& records, quint32 argb)
{
    std::vector<QLineF> out;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Kind::Line && sameColor(r.pen.color(), argb))
            out.push_back(r.transform.map(r.line));
    return out;
}

void expectPoint(QPointF got, QPointF want, const char* what)
{
    EXPECT_NEAR(got.x(), want.x(), 1e-6) << what;
    EXPECT_NEAR(got.y(), want.y(), 1e-6) << what;
}

}  // namespace

TEST(LabTools, LampOutlineWidthFollowsItsSizeWithinBounds)
{
    struct Row {
        double size, screenWidth;
    };
    const QPainterPath& outline = labToolPaths().lampOutline;
    for (const Row& row : {Row{88, 2.6}, Row{44, 1.43}, Row{176, 4.16}, Row{880, 4.16}}) {
        const auto records =
            recordOf([&](QPainter* p) { paintLabSpiritLamp(p, QPointF(100, 200), row.size); });
        const PaintRecord* found = nullptr;
        for (const PaintRecord& r : records)
            if (r.kind == PaintRecord::Kind::Path && r.path == outline && r.stroked())
                found = &r;
        ASSERT_NE(found, nullptr) << row.size;
        EXPECT_NEAR(found->pen.widthF() * found->transform.m11(), row.screenWidth, 0.006)
            << row.size;
    }
    expectPoint(labSpiritLampWick(QPointF(100, 200), 88), QPointF(100, 134), "wick");
}

TEST(LabTools, ClampBossSitsOnTheRodAtItsReach)
{
    const auto records =
        recordOf([](QPainter* p) { paintLabClamp(p, kLabLook, QPointF(200, 100), 31.2); });
    const PaintRecord* boss = filledWith(records, 0xFF59626A);
    ASSERT_NE(boss, nullptr);
    EXPECT_NEAR(boss->transform.m11(), 0.6, 1e-12);
    expectPoint(boss->deviceBounds().center(), QPointF(200 - 31.2, 100), "boss centre");
}

TEST(LabTools, StandTakesItsMeasuresFromItsWidth)
{
    const auto records =
        recordOf([](QPainter* p) { paintLabStand(p, kLabLook, QPointF(220, 158), 96, 66); });
    // The rod is the stretched steel gradient; the plate the flat dark fill.
    const PaintRecord* rod = nullptr;
    for (const PaintRecord& r : records)
        if (r.filled() && r.brush.style() == Qt::LinearGradientPattern)
            rod = &r;
    ASSERT_NE(rod, nullptr);
    const QRectF rb = rod->deviceBounds();
    expectPoint(rb.topLeft(), QPointF(187, 92), "rod top left");
    expectPoint(rb.bottomRight(), QPointF(190.6, 153.2), "rod bottom right");
    const PaintRecord* plate = filledWith(records, 0xFF59626A);
    ASSERT_NE(plate, nullptr);
    expectPoint(plate->deviceBounds().topLeft(), QPointF(172, 152), "plate top left");
    expectPoint(plate->deviceBounds().bottomRight(), QPointF(268, 158), "plate bottom right");
    QColor hi = Qt::white;
    hi.setAlphaF(0.28);
    const auto highlights = linesIn(records, hi.rgba());
    ASSERT_EQ(highlights.size(), 1u);
    expectPoint(highlights[0].p1(), QPointF(175.6, 153.8), "highlight start");
    expectPoint(highlights[0].p2(), QPointF(264.4, 153.8), "highlight end");
}

TEST(LabTools, TripodRingAndRackLayers)
{
    const auto tripod =
        recordOf([](QPainter* p) { paintLabTripod(p, kLabLook, QPointF(150, 182), 135, 42); });
    const PaintRecord* ring = filledWith(tripod, 0xFFC9CED3);
    ASSERT_NE(ring, nullptr);
    const QRectF b = ring->bounds();
    expectPoint(b.center(), QPointF(150, 140.875), "ring centre");
    EXPECT_NEAR(b.width(), 108, 1e-9);
    EXPECT_NEAR(b.height(), 5.25, 1e-9);

    const QRectF rack(QPointF(10, 111.8), QPointF(290, 162.5));
    const auto back = recordOf([&](QPainter* p) { paintLabRack(p, kLabLook, rack, false); });
    const auto front = recordOf([&](QPainter* p) { paintLabRack(p, kLabLook, rack, true); });
    const double sx = rack.width() / 152;
    std::vector<QRectF> posts;
    for (const PaintRecord& r : back)
        if (r.filled() && r.brush.style() == Qt::LinearGradientPattern
            && r.deviceBounds().height() > 20)
            posts.push_back(r.deviceBounds());
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_NEAR(posts[0].width(), 8 * sx, 1e-9);
    EXPECT_NEAR(posts[0].right(), rack.center().x() - 62 * sx, 1e-9);
    EXPECT_NEAR(posts[1].left(), rack.center().x() + 62 * sx, 1e-9);
    // The front layer alone: the top board (fill and outline) and its highlight.
    ASSERT_EQ(front.size(), 3u);
    EXPECT_EQ(front[2].kind, PaintRecord::Kind::Line);
}

TEST(LabTools, SplintCharAndRodHighlightSide)
{
    const auto splint = recordOf(
        [](QPainter* p) { paintLabSplint(p, kLabLook, QPointF(10, 10), QPointF(30, 10)); });
    const auto charred = linesIn(splint, 0xFF3A2E28);
    ASSERT_EQ(charred.size(), 1u);
    EXPECT_NEAR(charred[0].length(), 5, 1e-9);
    expectPoint(charred[0].p1(), QPointF(10, 10), "charred end");

    QColor hi = Qt::white;
    hi.setAlphaF(0.9);
    const double k = labToolK(100.0 / 150);
    const auto down = linesIn(recordOf([](QPainter* p) {
                                  paintLabRod(p, {0, 0}, {0, 100});
                              }),
                              hi.rgba());
    ASSERT_EQ(down.size(), 1u);
    EXPECT_NEAR(down[0].p1().x(), -1.2 * k, 1e-9);  // left of a downward rod
    const auto right = linesIn(recordOf([](QPainter* p) {
                                   paintLabRod(p, {0, 0}, {100, 0});
                               }),
                               hi.rgba());
    ASSERT_EQ(right.size(), 1u);
    EXPECT_NEAR(right[0].p1().y(), -1.2 * k, 1e-9);  // above a rightward one
}

TEST(LabTools, ThermometerBulbTicksAndColumn)
{
    const QRectF rect(50, 20, 9, 132);
    const auto full = recordOf([&](QPainter* p) { paintLabThermometer(p, rect, 1); });
    const PaintRecord* bulb = nullptr;
    for (const PaintRecord& r : full)
        if (r.kind == PaintRecord::Kind::Ellipse && sameColor(r.brush.color(), 0xFFD94B3D))
            bulb = &r;
    ASSERT_NE(bulb, nullptr);
    EXPECT_NEAR(bulb->rect.width(), 16, 1e-9);
    std::vector<QLineF> ticks;
    for (const PaintRecord& r : full)
        if (r.kind == PaintRecord::Kind::Line && r.line.p1().x() > rect.right())
            ticks.push_back(r.line);
    ASSERT_EQ(ticks.size(), 7u);
    EXPECT_NEAR(ticks[0].y1(), rect.bottom() - 120, 1e-9);
    const auto column = linesIn(full, 0xFFD94B3D);
    ASSERT_EQ(column.size(), 1u);
    EXPECT_NEAR(column[0].y2(), rect.top() + 9, 1e-9);  // w below the tube's top
    // At 0 the column ends at the bulb's top, hidden by the bulb.
    const auto empty =
        linesIn(recordOf([&](QPainter* p) { paintLabThermometer(p, rect, kNaN); }), 0xFFD94B3D);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_NEAR(empty[0].y2(), rect.bottom() - 16, 1e-9);
}

TEST(LabTools, HeapsBySeedFromABoundedCache)
{
    clearLabHeapCache();
    const auto neutral = labHeap(0);
    EXPECT_NEAR(neutral->body.boundingRect().left(), -22, 1e-9);
    EXPECT_NEAR(neutral->body.boundingRect().right(), 22, 1e-9);
    // Seed 0 is fixed: its shine starts at t = −12, u = −8 (g = 0, h = 1).
    expectPoint(neutral->shine.elementAt(0), QPointF(-12, -8), "neutral shine");
    EXPECT_NE(labHeap(1)->body, labHeap(2)->body);

    clearLabHeapCache();
    const auto first = labHeap(1);
    for (int seed = 2; seed <= 16; ++seed)
        labHeap(seed);
    EXPECT_EQ(labHeap(1), first);  // used again within the last 16
    for (int seed = 17; seed <= 33; ++seed)
        labHeap(seed);
    EXPECT_EQ(labHeapCacheSize(), 16);
    const auto rebuilt = labHeap(1);
    EXPECT_NE(rebuilt, first);
    EXPECT_EQ(rebuilt->body, first->body);
}

TEST(LabTools, DishesByRectFromABoundedCache)
{
    clearLabDishCache();
    const QRectF a(10, 10, 122, 35);
    const auto once = labDish(a);
    EXPECT_EQ(labDish(QRectF(10, 10, 122, 35)), once);
    EXPECT_EQ(labDishCacheSize(), 1);
    for (int i = 1; i <= 8; ++i)
        labDish(QRectF(10, 10 + i, 122, 35));
    EXPECT_EQ(labDishCacheSize(), 8);
    EXPECT_NE(labDish(a), once);
    // At its own size the dish's bowl spans the rect.
    const QRectF bowl = once->bowl.boundingRect();
    EXPECT_NEAR(bowl.left(), 10, 1e-9);
    EXPECT_NEAR(bowl.right(), 132, 1e-9);
    EXPECT_NEAR(bowl.bottom(), 45, 1e-9);
    EXPECT_EQ(labDish(QRectF(0, 0, kInf, 10)), nullptr);
}

TEST(LabTools, NothingForSizesThatAreNotPositiveAndFinite)
{
    for (double bad : {0.0, -5.0, kNaN, kInf}) {
        const double length = bad < 0 ? 0 : bad;  // two points are never a negative length apart
        const std::vector<std::pair<const char*, std::function<void(QPainter*)>>> painters{
            {"lamp",
             [&](QPainter* p) {
                 paintLabSpiritLamp(p, {50, 50}, bad);
             }},
            {"clamp",
             [&](QPainter* p) {
                 paintLabClamp(p, kLabLook, {50, 50}, bad);
             }},
            {"spoon",
             [&](QPainter* p) {
                 paintLabSpoon(p, kLabLook, {50, 50}, bad, 0);
             }},
            {"crystal",
             [&](QPainter* p) {
                 paintLabCrystal(p, kLabLook, {50, 50}, Qt::blue, bad, 0);
             }},
            {"heap",
             [&](QPainter* p) {
                 paintLabHeap(p, kLabLook, {50, 50}, Qt::red, bad);
             }},
            {"stand",
             [&](QPainter* p) {
                 paintLabStand(p, kLabLook, {50, 50}, bad, 40);
             }},
            {"tripod",
             [&](QPainter* p) {
                 paintLabTripod(p, kLabLook, {50, 50}, 40, bad);
             }},
            {"rack",
             [&](QPainter* p) {
                 paintLabRack(p, kLabLook, {0, 0, bad, 30}, false);
             }},
            {"dish",
             [&](QPainter* p) {
                 paintLabDish(p, kLabLook, {0, 0, 40, bad}, false);
             }},
            {"splint",
             [&](QPainter* p) {
                 paintLabSplint(p, kLabLook, {0, 0}, {length, 0});
             }},
            {"rod",
             [&](QPainter* p) {
                 paintLabRod(p, {0, 0}, {0, length});
             }},
            {"thermometer",
             [&](QPainter* p) {
                 paintLabThermometer(p, {0, 0, bad, 90}, 0.5);
             }},
        };
        for (const auto& [name, paint] : painters)
            EXPECT_TRUE(recordOf(paint).empty()) << name << " " << bad;
    }
}

TEST(LabTools, SpoonHandleOnlyAboveTheBowlAndCrystalTurnsOnlyWhenAsked)
{
    const auto countLines = [](const std::vector<PaintRecord>& rs) {
        return std::count_if(rs.begin(), rs.end(), [](const PaintRecord& r) {
            return r.kind == PaintRecord::Kind::Line;
        });
    };
    // Width 30: the bowl's top is 4.2 above the bowl point.
    EXPECT_EQ(countLines(recordOf([](QPainter* p) {
                  paintLabSpoon(p, kLabLook, {50, 100}, 30, 95.8);
              })),
              0);
    EXPECT_EQ(countLines(recordOf([](QPainter* p) {
                  paintLabSpoon(p, kLabLook, {50, 100}, 30, 40);
              })),
              2);
    for (const PaintRecord& r : recordOf([](QPainter* p) {
             paintLabCrystal(p, kLabLook, {5, 5}, Qt::blue, 11, 0);
         }))
        EXPECT_FALSE(r.transform.isRotating());
    bool turned = false;
    for (const PaintRecord& r : recordOf([](QPainter* p) {
             paintLabCrystal(p, kLabLook, {5, 5}, Qt::blue, 11, 0.5);
         }))
        turned = turned || r.transform.isRotating();
    EXPECT_TRUE(turned);
}
