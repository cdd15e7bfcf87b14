#include "app/features/simulators/sims/common/model/lab_glass.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "app/features/simulators/sims/common/view/lab_fx_matter.h"
#include "app/features/simulators/sims/common/view/lab_soft_dot.h"
#include "platform/ui/paint/recording_device.h"
#include "support/ui/image_difference.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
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
const QRectF kBox(20, 40, 110, 86);
const QColor kBlue = QColor::fromRgba(0xFF3D84C6);

std::vector<PaintRecord> recordOf(const std::function<void(QPainter*)>& paint)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        paint(&p);
    }
    return device.records();
}

QString dumpOf(const std::function<void(QPainter*)>& paint)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        paint(&p);
    }
    return device.dump();
}

// A soft dot is one unit circle scaled to its radii and drawn at its opacity.
struct Dot {
    QPointF center;
    double rx, ry, opacity;
};
std::vector<Dot> dotsIn(const std::vector<PaintRecord>& records)
{
    std::vector<Dot> out;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Kind::Ellipse && r.brush.style() == Qt::RadialGradientPattern)
            out.push_back(
                {r.transform.map(QPointF(0, 0)), r.transform.m11(), r.transform.m22(), r.opacity});
    return out;
}

std::vector<const PaintRecord*> ofKind(const std::vector<PaintRecord>& records,
                                       PaintRecord::Kind kind)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord& r : records)
        if (r.kind == kind)
            out.push_back(&r);
    return out;
}

}  // namespace

TEST(LabStreamers, StartAsASpotAndShortStreamersAndLeaveNothingAtTheEnd)
{
    const QPointF entry(75, 50);
    const auto start =
        recordOf([&](QPainter* p) { paintLabStreamers(p, kBox, entry, kBlue, 0, 3); });
    const auto dots = dotsIn(start);
    ASSERT_FALSE(dots.empty());
    EXPECT_NEAR(dots.front().opacity, 0.9, 1e-9);  // the spot; no diffuse cloud before it
    EXPECT_NEAR(dots.front().center.y(), entry.y() + 0.008 * kBox.width(), 1e-9);
    const double depth = kBox.bottom() - entry.y() - 0.04 * kBox.width();
    const double L = 0.06 * depth;
    const auto paths = ofKind(start, PaintRecord::Kind::Polygon);
    ASSERT_EQ(paths.size(), 12u);  // four streamers stroked three times
    for (int j = 0; j < 4; ++j) {
        const double Lj = (fractSinHash(3 * 17 + j + 50) * 0.38 + 0.62) * L;
        const QPolygonF& line = paths[3 * j]->points;
        ASSERT_EQ(line.size(), 23);
        EXPECT_EQ(line.front(), entry);
        // The tail curls back up by 5 % of its length.
        EXPECT_NEAR(line.back().y(), entry.y() + 0.95 * Lj, 1e-9) << j;
    }

    for (const Dot& d :
         dotsIn(recordOf([&](QPainter* p) { paintLabStreamers(p, kBox, entry, kBlue, 1, 3); })))
        EXPECT_LT(d.opacity, 1e-9);
    EXPECT_TRUE(ofKind(recordOf([&](QPainter* p) { paintLabStreamers(p, kBox, entry, kBlue, 1); }),
                       PaintRecord::Kind::Polygon)
                    .empty());
    // Entering below the liquid: no depth, so no streamers at any progress.
    for (double progress : {0.0, 0.3, 0.7})
        EXPECT_TRUE(ofKind(recordOf([&](QPainter* p) {
                               paintLabStreamers(p, kBox, QPointF(75, kBox.bottom() + 10), kBlue,
                                                 progress);
                           }),
                           PaintRecord::Kind::Polygon)
                        .empty())
            << progress;
}

// On a raster the lines are stroked by hand on a layer: the picture is Qt's strokes of the
// recorded lines and dots, at any device ratio, place and painter opacity.
TEST(LabStreamers, OnARasterMatchQtsStrokesOfTheSameLines)
{
    struct Case {
        const char* name;
        QRectF box;
        double ratio;
        QPointF offset;
        double opacity;
        bool clipped = false;  // drawn on a layer and blitted through the clip
    };
    const Case cases[] = {
        {"whole pixels", kBox, 1, {0, 0}, 1},
        {"fractional place, translucent painter", kBox, 1, {0.4, 0.7}, 0.6},
        {"high-density device", kBox, 2, {0.25, 0.5}, 1},
        {"narrow box: the finest line is a hairline", QRectF(50, 40, 40, 86), 1, {0.3, 0}, 1},
        {"under a clip, on a layer", kBox, 1, {0.4, 0.7}, 0.6, true},
        {"under a clip at a high density", kBox, 2, {0.25, 0.5}, 1, true},
    };
    for (const Case& c : cases) {
        const QPointF entry(c.box.center().x(), c.box.top() + 4);
        const QRectF clip(30.5, 45.25, 90, 70);
        auto streamers = [&](QPainter* p) {
            if (c.clipped)
                p->setClipRect(clip);
            p->setRenderHint(QPainter::Antialiasing);
            p->translate(c.offset);
            p->setOpacity(c.opacity);
            paintLabStreamers(p, c.box, entry, kBlue, 0.35, 3);
        };
        QImage want(QSize(150, 140) * c.ratio, QImage::Format_ARGB32_Premultiplied);
        want.setDevicePixelRatio(c.ratio);
        want.fill(QColor(191, 227, 245));
        QImage got = want;
        {
            QPainter p(&want);
            p.setRenderHint(QPainter::Antialiasing);
            if (c.clipped)
                p.setClipRect(clip);
            for (const PaintRecord& r : recordOf(streamers)) {
                p.setOpacity(1);
                p.resetTransform();
                if (r.kind == PaintRecord::Kind::Polygon) {
                    p.setTransform(r.transform);
                    p.setOpacity(r.opacity);
                    p.setPen(r.pen);
                    p.drawPolyline(r.points);
                } else if (r.kind == PaintRecord::Kind::Ellipse) {
                    paintSoftDot(&p, r.transform.map(QPointF(0, 0)), kBlue, r.transform.m11(),
                                 r.transform.m22(), r.opacity);
                }
            }
        }
        {
            QPainter p(&got);
            streamers(&p);
        }
        int worst = 0, off = 0;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x) {
                const QRgb a = want.pixel(x, y), b = got.pixel(x, y);
                const int d =
                    std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
                worst = std::max(worst, d);
                off += d > 4 ? 1 : 0;
            }
        EXPECT_LE(worst, 16) << c.name;
        EXPECT_LE(off, 40 * c.ratio * c.ratio) << c.name;
    }
}

TEST(LabPuffs, SmokeAndSteamRepeatEveryUnitOfTime)
{
    for (double t : {0.0, 0.23, 0.71}) {
        EXPECT_EQ(dumpOf([&](QPainter* p) {
                      paintLabSmoke(p, {80, 200}, 66, 2 + t);
                  }),
                  dumpOf([&](QPainter* p) {
                      paintLabSmoke(p, {80, 200}, 66, 3 + t);
                  }))
            << t;
        EXPECT_EQ(dumpOf([&](QPainter* p) {
                      paintLabSteam(p, {80, 200}, 90, 2 + t, 4);
                  }),
                  dumpOf([&](QPainter* p) {
                      paintLabSteam(p, {80, 200}, 90, 3 + t, 4);
                  }))
            << t;
    }
    // Steam draws a shade under each visible puff, smoke does not.
    const auto steam = dotsIn(recordOf([](QPainter* p) { paintLabSteam(p, {80, 200}, 66, 0.4); }));
    const auto smoke = dotsIn(recordOf([](QPainter* p) { paintLabSmoke(p, {80, 200}, 66, 0.4); }));
    EXPECT_EQ(steam.size(), 2 * smoke.size());
    EXPECT_TRUE(recordOf([](QPainter* p) { paintLabSmoke(p, {80, 200}, 0, 0.4); }).empty());
    EXPECT_TRUE(recordOf([](QPainter* p) { paintLabSteam(p, {80, 200}, 66, kNaN); }).empty());
}

TEST(LabHaze, DensityIsCappedAtTwoAndThickerTowardTheBottom)
{
    const QRectF area(0, 0, 300, 200);
    EXPECT_EQ(dumpOf([&](QPainter* p) { paintLabHaze(p, area, kBlue, 0.3, 5); }),
              dumpOf([&](QPainter* p) { paintLabHaze(p, area, kBlue, 0.3, 2); }));
    EXPECT_TRUE(recordOf([&](QPainter* p) { paintLabHaze(p, area, kBlue, 0.3, 0); }).empty());
    EXPECT_TRUE(recordOf([&](QPainter* p) { paintLabHaze(p, QRectF(), kBlue, 0.3); }).empty());
    const auto dots = dotsIn(recordOf([&](QPainter* p) { paintLabHaze(p, area, kBlue, 0.3); }));
    ASSERT_EQ(dots.size(), 12u);
    EXPECT_NEAR(dots.front().opacity, 0.07, 1e-9);
    EXPECT_NEAR(dots.back().opacity, 0.34, 1e-9);
}

// On screen the haze is blended at a fraction of the resolution and stretched over its area;
// turned a quarter, the same call blends every dot where it lands, which is the picture to keep.
TEST(LabHaze, StretchedLooksLikeTheDotsDrawnOneByOne)
{
    const QSize stage(240, 160);
    const QRectF area(30, 10, 180, 70);
    for (const double ratio : {1.0, 2.0}) {
        for (const double t : {0.0, 0.37}) {
            QImage stretched(stage * ratio, QImage::Format_ARGB32_Premultiplied);
            stretched.setDevicePixelRatio(ratio);
            stretched.fill(QColor::fromRgba(0xFFFFF6EA));
            QImage turned(stage.transposed() * ratio, QImage::Format_ARGB32_Premultiplied);
            turned.setDevicePixelRatio(ratio);
            turned.fill(QColor::fromRgba(0xFFFFF6EA));
            {
                QPainter p(&stretched);
                p.setRenderHint(QPainter::Antialiasing);
                paintLabHaze(&p, area, kBlue, t, 1.5);
            }
            {
                QPainter p(&turned);
                p.setRenderHint(QPainter::Antialiasing);
                p.translate(stage.height(), 0);
                p.rotate(90);
                paintLabHaze(&p, area, kBlue, t, 1.5);
            }
            const QImage direct = turned.transformed(QTransform().rotate(-90));
            ASSERT_EQ(direct.size(), stretched.size());
            EXPECT_LE(largestDifference(stretched, direct, test_support::Alpha::compared), 8)
                << ratio << " " << t;
        }
    }
}

TEST(LabSediment, HighlightsOnlyOnALayerTallerThanFourLineUnits)
{
    const auto glass = labGlass(LabVessel::beaker, QRectF(0, 0, 118, 140));
    const double k = std::clamp(glass->interior().boundingRect().width() / 110, 0.6, 1.6);
    ASSERT_LE(3, 4 * k);
    const auto lines = [&](double height) {
        return ofKind(recordOf([&](QPainter* p) {
                          paintLabSediment(p, kLabLook, *glass, kBlue, height, 2);
                      }),
                      PaintRecord::Kind::Line)
            .size();
    };
    EXPECT_EQ(lines(3), 0u);
    EXPECT_EQ(lines(20), 3u);
    // The layer reaches 4 below the floor so no seam shows at the glass.
    const auto records =
        recordOf([&](QPainter* p) { paintLabSediment(p, kLabLook, *glass, kBlue, 12, 2); });
    const auto outline = ofKind(records, PaintRecord::Kind::Path);
    ASSERT_FALSE(outline.empty());
    EXPECT_NEAR(outline.front()->path.boundingRect().bottom(), glass->levelY(0) + 4, 1e-9);
    EXPECT_TRUE(
        recordOf([&](QPainter* p) { paintLabSediment(p, kLabLook, *glass, kBlue, 0); }).empty());
}

TEST(LabFlakes, NothingWithoutAFallSpanOrAVisibleOpacity)
{
    const auto none = [&](double floorY, double opacity, double t, int count) {
        return recordOf(
                   [&](QPainter* p) { paintLabFlakes(p, kBox, kBlue, t, floorY, count, opacity); })
            .empty();
    };
    EXPECT_TRUE(none(kBox.top(), 1, 0.3, 12));
    EXPECT_TRUE(none(kBox.top() - 30, 1, 0.3, 12));
    EXPECT_TRUE(none(kBox.bottom(), kNaN, 0.3, 12));
    EXPECT_TRUE(none(kBox.bottom(), 0, 0.3, 12));
    EXPECT_TRUE(none(kBox.bottom(), 1, kInf, 12));
    EXPECT_TRUE(none(kBox.bottom(), 1, 0.3, 0));
    EXPECT_FALSE(none(kBox.bottom(), 1, 0.3, 12));
    // A floor below the box acts as the box bottom; opacity above 1 as 1.
    EXPECT_EQ(
        dumpOf([&](QPainter* p) { paintLabFlakes(p, kBox, kBlue, 0.3, 900, 12, 3); }),
        dumpOf([&](QPainter* p) { paintLabFlakes(p, kBox, kBlue, 0.3, kBox.bottom(), 12, 1); }));
}

TEST(LabCloud, OneSeedOneCloud)
{
    const auto cloud = [](int seed, QPointF at) {
        return dumpOf([&](QPainter* p) { paintLabCloud(p, at, kBlue, seed, 40, 0.8); });
    };
    EXPECT_EQ(cloud(5, {100, 100}), cloud(5, {100, 100}));
    EXPECT_NE(cloud(5, {100, 100}), cloud(6, {100, 100}));
    const auto records = recordOf([](QPainter* p) {
        paintLabCloud(p, {100, 100}, kBlue, 5, 40, 0.8);
    });
    EXPECT_EQ(dotsIn(records).size(), 16u);
    EXPECT_EQ(ofKind(records, PaintRecord::Kind::Ellipse).size(), 20u);  // and four grains
    EXPECT_TRUE(recordOf([](QPainter* p) {
                    paintLabCloud(p, {100, 100}, kBlue, 5, 40, 0);
                }).empty());
    EXPECT_TRUE(recordOf([](QPainter* p) {
                    paintLabCloud(p, {100, 100}, kBlue, 5, -1, 1);
                }).empty());
}
