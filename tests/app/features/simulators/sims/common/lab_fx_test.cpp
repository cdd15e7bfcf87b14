#include "app/features/simulators/sims/common/model/lab_bubbles.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "app/features/simulators/sims/common/view/lab_fx.h"
#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
const QRectF kBox(20, 40, 110, 86);

template <typename Paint> QString dumpOf(Paint paint)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        paint(&p);
    }
    return device.dump();
}

}  // namespace

TEST(LabBubbles, CountAndSpeedByClampedVigor)
{
    struct Row {
        int vigor, count, speed;
    };
    for (const Row& r : {Row{-3, 6, 1}, Row{0, 6, 1}, Row{1, 10, 2}, Row{2, 14, 2}, Row{3, 18, 3},
                         Row{4, 22, 3}, Row{9, 22, 3}}) {
        EXPECT_EQ(labBubbleCount(r.vigor), r.count) << r.vigor;
        EXPECT_EQ(labBubbleSpeed(r.vigor), r.speed) << r.vigor;
    }
}

TEST(LabBubbles, PictureRepeatsEveryUnitOfTime)
{
    for (int vigor = 0; vigor <= 4; ++vigor)
        for (double t : {0.0, 0.37, 5.81}) {
            for (int i = 0; i < labBubbleCount(vigor); ++i) {
                const LabBubble a = labBubbleAt(kBox, i, std::nullopt, vigor, t);
                const LabBubble b = labBubbleAt(kBox, i, std::nullopt, vigor, t + 1);
                EXPECT_NEAR(a.center.x(), b.center.x(), 1e-6);
                EXPECT_NEAR(a.center.y(), b.center.y(), 1e-6);
                EXPECT_NEAR(a.alpha, b.alpha, 1e-6);
            }
            const LabBubbleStyle style{
                .burst = true, .color = Qt::white, .origin = QPointF(60, 110), .vigor = vigor};
            EXPECT_EQ(dumpOf([&](QPainter* p) { paintLabBubbles(p, kBox, 2 + t, style); }),
                      dumpOf([&](QPainter* p) { paintLabBubbles(p, kBox, 3 + t, style); }))
                << vigor << " " << t;
        }
}

TEST(LabBubbles, StayInsideTheWalls)
{
    for (const QRectF& box : {kBox, QRectF(0, 0, 6, 80), QRectF(0, 0, 300, 40)})
        for (int vigor : {0, 4})
            for (int step = 0; step < 200; ++step) {
                const double t = step / 97.0;
                for (int i = 0; i < labBubbleCount(vigor); ++i) {
                    const LabBubble b =
                        labBubbleAt(box, i, QPointF(box.center().x(), box.top()), vigor, t);
                    const double m = std::min(b.radius, box.width() / 2);
                    EXPECT_GE(b.center.x(), box.left() + m - 1e-9);
                    EXPECT_LE(b.center.x(), std::max(box.left() + m, box.right() - m) + 1e-9);
                    EXPECT_GE(b.center.y(), box.top() - 1e-9);
                    EXPECT_LE(b.center.y(), box.bottom() + 1e-9);
                }
            }
}

TEST(LabBubbles, FromAPointNoneStartsInTheTopFifth)
{
    const QPointF high(kBox.center().x(), kBox.top());  // the source above the limit
    for (int vigor = 0; vigor <= 4; ++vigor) {
        const int s = labBubbleSpeed(vigor);
        for (int i = 0; i < labBubbleCount(vigor); ++i)
            for (int cycle = 1; cycle <= s; ++cycle) {
                // The moment bubble i begins a rise.
                const double t = (cycle - fractSinHash(i)) / s + 1e-9;
                const LabBubble b = labBubbleAt(kBox, i, high, vigor, t);
                EXPECT_GE(b.center.y(), kBox.top() + 0.2 * kBox.height() - 1e-3)
                    << vigor << " " << i;
                EXPECT_LT(b.alpha, 0.01);  // and it fades in from nothing
            }
    }
}

TEST(LabBubbles, NothingForAnEmptyBoxOrTime)
{
    for (const QRectF& box : {QRectF(0, 0, 50, 2), QRectF(0, 0, 0, 50)})
        EXPECT_EQ(dumpOf([&](QPainter* p) { paintLabBubbles(p, box, 0.3); }), QString());
    for (double t : {kNaN, kInf})
        EXPECT_EQ(dumpOf([&](QPainter* p) { paintLabBubbles(p, kBox, t); }), QString());
    const LabBubble a = labBubbleAt(kBox, 3, std::nullopt, 1, kNaN);
    const LabBubble b = labBubbleAt(kBox, 3, std::nullopt, 1, 0);
    EXPECT_EQ(a.center, b.center);
}

TEST(LabBubbles, BubblesAtTheSurfaceBurstAsAWhiteRing)
{
    // A moment where bubble 0 has reached the surface and is fading.
    const int vigor = 1;
    const double t = (0.95 - fractSinHash(0)) / labBubbleSpeed(vigor) + 1;
    const LabBubble top = labBubbleAt(kBox, 0, std::nullopt, vigor, t);
    ASSERT_LE(top.center.y(), kBox.top() + 0.5);
    ASSERT_GT(top.alpha, 0.01);
    auto ovalsAtTop = [&](bool burst) {
        RecordingDevice device;
        {
            QPainter p(&device);
            paintLabBubbles(
                &p, kBox, t,
                {.burst = burst, .color = Qt::red, .origin = std::nullopt, .vigor = vigor});
        }
        int n = 0;
        for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Ellipse))
            n += std::abs(r->rect.center().y() - top.center.y()) < 1e-9
                 && std::abs(r->rect.center().x() - top.center.x()) < 1e-9;
        return n;
    };
    EXPECT_EQ(ovalsAtTop(true), 0);
    EXPECT_GE(ovalsAtTop(false), 2);
}

TEST(LabFx, DropRippleGlowAndPour)
{
    {
        RecordingDevice device;
        {
            QPainter p(&device);
            paintLabDrop(&p, kLabLook, {50, 60}, Qt::blue, 5);
        }
        const auto paths = device.ofKind(PaintRecord::Kind::Path);
        ASSERT_EQ(paths.size(), 3u);
        const QRectF b = paths[0]->deviceBounds();
        EXPECT_NEAR(b.left(), 45, 1e-6);
        EXPECT_NEAR(b.right(), 55, 1e-6);
        EXPECT_NEAR(b.top(), 47, 1e-6);
        EXPECT_NEAR(b.bottom(), 63, 1e-3);
        EXPECT_NEAR(paths[1]->pen.widthF(), 1, 1e-12);
    }
    EXPECT_EQ(dumpOf([](QPainter* p) {
                  paintLabDrop(p, kLabLook, {5, 5}, Qt::blue, 0);
              }),
              QString());
    EXPECT_EQ(dumpOf([](QPainter* p) { paintLabRipple(p, {5, 5}, 0, 0.3); }), QString());
    EXPECT_EQ(dumpOf([](QPainter* p) { paintLabGlow(p, {5, 5}, Qt::red, 0, 1); }), QString());
    EXPECT_EQ(dumpOf([](QPainter* p) { paintLabGlow(p, {5, 5}, Qt::red, 10, 0); }), QString());
    EXPECT_EQ(dumpOf([](QPainter* p) {
                  paintLabPour(p, {5, 5}, {5.5, 5.5}, Qt::red, 8);
              }),
              QString());

    // A fresh ring shows only once it is half a pixel wide: at t = 0.5 the first ring has
    // d = 0 and is skipped.
    {
        RecordingDevice device;
        {
            QPainter p(&device);
            paintLabRipple(&p, {50, 50}, 40, 0.5);
        }
        EXPECT_EQ(device.ofKind(PaintRecord::Kind::Ellipse).size(), 1u);
    }

    RecordingDevice device;
    {
        QPainter p(&device);
        paintLabPour(&p, {0, 0}, {100, 200}, Qt::red, 10);
    }
    const auto paths = device.ofKind(PaintRecord::Kind::Path);
    ASSERT_EQ(paths.size(), 2u);
    const QPainterPath& body = paths[0]->path;
    ASSERT_EQ(body.elementCount(), 31);  // two sides of 15 points and the close
    auto width = [&](int a, int b) {
        return QLineF(QPointF(body.elementAt(a)), QPointF(body.elementAt(b))).length();
    };
    EXPECT_NEAR(width(0, 29), 10, 1e-9);
    EXPECT_NEAR(width(14, 15), 5.5, 1e-9);
}

// On an image the bubbles are written straight into its pixels: the picture is Qt's drawing of
// the recorded shapes, at any device ratio, place and painter opacity, bursting ones included.
TEST(LabBubbles, OnARasterMatchQtsDrawingOfTheSameShapes)
{
    struct Case {
        const char* name;
        double ratio;
        QPointF offset;
        double opacity;
        double t;
    };
    const Case cases[] = {
        {"whole pixels", 1, {0, 0}, 1, 0.3},
        {"fractional place, translucent painter", 1, {0.4, 0.7}, 0.6, 0.55},
        {"high-density device", 2, {0.25, 0.5}, 1, 0.8},
        {"bursting at the surface", 1, {0, 0}, 1, (0.95 - fractSinHash(0)) / labBubbleSpeed(3) + 1},
    };
    for (const Case& c : cases) {
        const LabBubbleStyle style{.color = QColor(255, 240, 200), .vigor = 3};
        auto bubbles = [&](QPainter* p) {
            p->setRenderHint(QPainter::Antialiasing);
            p->translate(c.offset);
            p->setOpacity(c.opacity);
            paintLabBubbles(p, kBox, c.t, style);
        };
        QImage want(QSize(150, 140) * c.ratio, QImage::Format_ARGB32_Premultiplied);
        want.setDevicePixelRatio(c.ratio);
        want.fill(QColor(191, 227, 245));
        QImage got = want;
        RecordingDevice device;
        {
            QPainter p(&device);
            bubbles(&p);
        }
        ASSERT_FALSE(device.records().empty()) << c.name;
        {
            QPainter p(&want);
            p.setRenderHint(QPainter::Antialiasing);
            for (const PaintRecord& r : device.records()) {
                p.setTransform(r.transform);
                p.setOpacity(r.opacity);
                p.setPen(r.pen);
                p.setBrush(r.brush);
                if (r.kind == PaintRecord::Kind::Ellipse)
                    p.drawEllipse(r.rect);
                else
                    p.drawPath(r.path);
            }
        }
        {
            QPainter p(&got);
            bubbles(&p);
        }
        double sum = 0;
        int worst = 0;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x) {
                const QRgb a = want.pixel(x, y), b = got.pixel(x, y);
                const int d =
                    std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
                worst = std::max(worst, d);
                sum += d * d;
            }
        const double rms = std::sqrt(sum / (want.width() * want.height()));
        // Rims differ by a few levels where Qt flattens its circles; a bubble out of place by a
        // pixel or drawn at the wrong strength differs far more.
        EXPECT_LE(rms, 2.0) << c.name;
        EXPECT_LE(worst, 40) << c.name;
    }
}
