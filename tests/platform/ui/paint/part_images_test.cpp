#include "platform/ui/paint/part_images.h"

#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/still_face.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <gtest/gtest.h>
#include <vector>

using namespace platform::ui;

namespace {

int worstDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

// A part of translucent shapes over each other around `at`: what a blit must reproduce.
void drawPart(QPainter& p, QPointF at)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 160, 60, 120));
    p.drawEllipse(at, 14, 10);
    QPainterPath tail;
    tail.moveTo(at + QPointF(-12, 8));
    tail.cubicTo(at + QPointF(0, -20), at + QPointF(8, 20), at + QPointF(18, -6));
    p.setPen(QPen(QColor(40, 60, 150, 200), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
}

QRectF reachOf(QPointF at)
{
    return {at.x() - 22, at.y() - 22, 44, 44};
}

struct View {
    double scale;
    QPointF move;
    double opacity;
};

QImage painted(const View& s, QPointF at, bool asPart, double key = 1, QRectF clip = {})
{
    QImage image(120, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(250, 240, 230));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(s.move);
    p.scale(s.scale, s.scale);
    p.setOpacity(s.opacity);
    if (!clip.isNull())
        p.setClipRect(clip);
    const double keys[] = {key, 14, 10};
    if (asPart)
        paintPart(p, keys, at, reachOf(at), [&](QPainter& q) { drawPart(q, at); });
    else
        drawPart(p, at);
    return image;
}

}  // namespace

TEST(PaintPart, BlitsLookAsTheDrawingAndMoveByWholePixels)
{
    const View views[] = {
        {1, {0, 0}, 1},
        {1.5, {0.25, 0.75}, 1},
        {2.5, {-3.25, 4.5}, 0.6},
    };
    for (const View& s : views) {
        CacheRegistry::clearAll();
        const QPointF at(30.5, 25.25);
        const QImage want = painted(s, at, false);
        const unsigned before = partsFromImages();
        // Seen once: only remembered, drawn directly.
        EXPECT_EQ(worstDifference(painted(s, at, true), want), 0) << s.scale;
        EXPECT_EQ(partsFromImages(), before) << s.scale;
        // Then kept and blitted, here and again.
        for (int n = 1; n <= 2; ++n) {
            EXPECT_LE(worstDifference(painted(s, at, true), want), 2) << s.scale;
            EXPECT_EQ(partsFromImages(), before + unsigned(n)) << s.scale;
        }
        // The same part moved by whole device pixels comes from the same image.
        const QPointF moved = at + QPointF(4, -2);
        EXPECT_LE(worstDifference(painted(s, moved, true), painted(s, moved, false)), 2)
            << s.scale;
        EXPECT_EQ(partsFromImages(), before + 3) << s.scale;
        // Within a pixel elsewhere, or with another key, it is another part.
        painted(s, at + QPointF(0.37, 0), true);
        painted(s, at, true, 2);
        EXPECT_EQ(partsFromImages(), before + 3) << s.scale;
    }
}

// A part kept at once comes from its image the first time it is drawn, so the first paint and
// every later one are alike: a window that repaints only what changed shows it as a repaint of
// the whole would.
TEST(PaintPart, AKeptPartComesFromItsImageTheFirstTime)
{
    const View views[] = {
        {1, {0, 0}, 1},
        {1.63, {0.4, 0.7}, 1},
    };
    for (const View& s : views) {
        CacheRegistry::clearAll();
        const QPointF at(30.5, 25.25);
        const double keys[] = {7, 14, 10};
        const auto kept = [&] {
            QImage image(120, 100, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(250, 240, 230));
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(s.move);
            p.scale(s.scale, s.scale);
            EXPECT_TRUE(paintKeptPart(p, keys, at, reachOf(at), [&](QPainter& q) { drawPart(q, at); }));
            return image;
        };
        const unsigned before = partsFromImages();
        const QImage first = kept();
        EXPECT_EQ(partsFromImages(), before + 1) << s.scale;
        EXPECT_EQ(worstDifference(kept(), first), 0) << s.scale;
        EXPECT_LE(worstDifference(first, painted(s, at, false)), 2) << s.scale;
    }
}

// A figure view clips to its figure's box: under a clip of one rectangle the part still comes
// from its image, and the blit keeps exactly what the clipped shapes would.
TEST(PaintPart, UnderARectangleClipBlitsWhatTheClippedShapesLeave)
{
    struct Case {
        const char* name;
        View view;
        QRectF clip;
    };
    const Case cases[] = {
        {"a clip around the part", {1, {0, 0}, 1}, QRectF(2.5, 1.25, 100, 90)},
        {"a clip through the part", {1, {0, 0}, 1}, QRectF(0, 0, 33.3, 28.6)},
        {"scaled, a clip through the part", {1.5, {0.25, 0.75}, 1}, QRectF(25.2, 10, 40, 17.7)},
    };
    for (const Case& c : cases) {
        CacheRegistry::clearAll();
        const QPointF at(30.5, 25.25);
        const QImage want = painted(c.view, at, false, 1, c.clip);
        painted(c.view, at, true, 1, c.clip);
        const unsigned before = partsFromImages();
        EXPECT_LE(worstDifference(painted(c.view, at, true, 1, c.clip), want), 2) << c.name;
        EXPECT_EQ(partsFromImages(), before + 1) << c.name;
    }
}

TEST(PaintPart, DrawsDirectlyWhereAnImageWouldNotMatch)
{
    struct Case {
        const char* name;
        QImage::Format format;
        bool clip;
        bool turned;
    };
    const Case cases[] = {
        {"an image of another format", QImage::Format_ARGB32, false, false},
        {"under a round clip", QImage::Format_ARGB32_Premultiplied, true, false},
        {"a turned view", QImage::Format_ARGB32_Premultiplied, false, true},
    };
    const QPointF at(40, 40);
    const double key[] = {7};
    for (const Case& c : cases) {
        const unsigned before = partsFromImages();
        for (int n = 0; n < 3; ++n) {
            QImage image(80, 80, c.format);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            if (c.clip) {
                QPainterPath round;
                round.addEllipse(QRectF(5, 5, 60, 60));
                p.setClipPath(round);
            }
            if (c.turned)
                p.rotate(10);
            int drawn = 0;
            EXPECT_FALSE(paintPart(p, key, at, reachOf(at), [&](QPainter& q) {
                EXPECT_EQ(&q, &p) << c.name;
                ++drawn;
            })) << c.name;
            EXPECT_EQ(drawn, 1) << c.name;
        }
        EXPECT_EQ(partsFromImages(), before) << c.name;
    }
    // A recording sees the part's own shapes, every time.
    for (int n = 0; n < 3; ++n) {
        RecordingDevice device(QSize(80, 80));
        {
            QPainter p(&device);
            p.setRenderHint(QPainter::Antialiasing);
            paintPart(p, key, at, reachOf(at), [&](QPainter& q) { drawPart(q, at); });
        }
        EXPECT_EQ(device.records().size(), 2u);
    }
}

TEST(PaintPart, ClearedCachesStartOver)
{
    const View s{1, {0, 0}, 1};
    const QPointF at(50, 50);
    painted(s, at, true, 3);
    painted(s, at, true, 3);
    const unsigned kept = partsFromImages();
    CacheRegistry::clearAll();
    painted(s, at, true, 3);
    EXPECT_EQ(partsFromImages(), kept);
}

// A store past its budget drops the images used longest ago, one by one: a part drawn on every
// frame (on screen) keeps its image while many large parts come and go around it, and the
// oldest of those is drawn anew when it comes back.
TEST(PaintPart, AFullStoreDropsTheImagesUsedLongestAgoAndKeepsTheOnesInUse)
{
    CacheRegistry::clearAll();
    QImage target(64, 64, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    QPainter p(&target);
    p.setRenderHint(QPainter::Antialiasing);
    // About 0.65 Mpx each: ten of them pass the store's budget.
    const QRectF reach(0, 0, 800, 800);
    std::vector<int> drawn(41);
    const auto part = [&](int n) {
        const double key[] = {911, double(n)};
        paintKeptPart(p, key, {0, 0}, reach, [&, n](QPainter& q) {
            ++drawn[std::size_t(n)];
            q.fillRect(QRectF(1, 1, 10, 10), QColor(20, 40, 60));
        });
    };
    part(0);
    for (int n = 1; n <= 40; ++n) {
        part(n);
        part(0);  // the part on screen, drawn again each frame
    }
    EXPECT_EQ(drawn[0], 1);
    for (int n = 1; n <= 40; ++n)
        EXPECT_EQ(drawn[std::size_t(n)], 1) << n;
    part(40);  // the last one is still kept
    EXPECT_EQ(drawn[40], 1);
    part(1);  // the first one went long ago
    EXPECT_EQ(drawn[1], 2);
    p.end();
    CacheRegistry::clearAll();
}

// A painter view keeps the still face of a drawing repainted frame after frame and records
// every frame's steps: a moving part recorded there at a pixel ratio of 1 is blitted from its
// image as a step, landing on the pixels the shapes would; at another ratio the steps are in
// logical pixels and the part is drawn as shapes.
TEST(PaintPart, AStillFaceRecordingBlitsThePartWhereTheTargetsPixelsAreKnown)
{
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        CacheRegistry::clearAll();
        StillFace face;
        const double key[] = {5};
        const unsigned before = partsFromImages();
        int worst = 0;
        for (int frame = 0; frame < 8; ++frame) {
            // The part moves by whole pixels over a still background.
            const QPointF at(30.25 + 2 * (frame % 3), 40.5);
            const auto drawing = [&](QPainter& q, bool asPart) {
                q.fillRect(QRectF(0, 0, 120, 100), QColor(250, 240, 230));
                q.setPen(Qt::NoPen);
                q.setBrush(QColor(90, 140, 60));
                q.drawEllipse(QPointF(80, 60), 25, 18);
                if (asPart)
                    paintPart(q, key, at, reachOf(at), [&](QPainter& r) { drawPart(r, at); });
                else
                    drawPart(q, at);
            };
            QImage kept(QSize(120, 100) * ratio, QImage::Format_ARGB32_Premultiplied);
            kept.setDevicePixelRatio(ratio);
            QImage direct = kept;
            kept.fill(Qt::transparent);
            direct.fill(Qt::transparent);
            {
                QPainter p(&kept);
                p.setRenderHint(QPainter::Antialiasing);
                p.translate(3, 2);
                face.paint(p, [&](QPainter& q) { drawing(q, true); });
            }
            {
                QPainter p(&direct);
                p.setRenderHint(QPainter::Antialiasing);
                p.translate(3, 2);
                drawing(p, false);
            }
            worst = std::max(worst, worstDifference(kept, direct));
        }
        EXPECT_TRUE(face.lastFromFace());
        EXPECT_LE(worst, 2);
        if (ratio == 1)
            EXPECT_GT(partsFromImages(), before);
        else
            EXPECT_EQ(partsFromImages(), before);
    }
}

TEST(PaintPart, NearestEighthSnapsInDevicePixelsOnlyWhereTheViewMovesAndScales)
{
    struct Case {
        const char* name;
        QTransform transform;
        bool snaps;
    };
    const Case cases[] = {
        {"moved", QTransform::fromTranslate(0.3, -1.7), true},
        {"scaled and moved", QTransform(1.5, 0, 0, 1.25, 10.1, 3.3), true},
        {"turned", QTransform().rotate(20), false},
        {"mirrored", QTransform::fromScale(-1, 1), false},
    };
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    for (const Case& c : cases) {
        QPainter p(&image);
        p.setTransform(c.transform);
        for (const QPointF point : {QPointF(12.34, 5.678), QPointF(-3.01, 0.49)}) {
            const QPointF snapped = nearestEighth(p, point);
            if (!c.snaps) {
                EXPECT_EQ(snapped, point) << c.name;
                continue;
            }
            const QPointF device = c.transform.map(snapped), asked = c.transform.map(point);
            EXPECT_NEAR(device.x() * 8, std::round(device.x() * 8), 1e-9) << c.name;
            EXPECT_NEAR(device.y() * 8, std::round(device.y() * 8), 1e-9) << c.name;
            EXPECT_LE(std::abs(device.x() - asked.x()), 1.0 / 16 + 1e-9) << c.name;
            EXPECT_LE(std::abs(device.y() - asked.y()), 1.0 / 16 + 1e-9) << c.name;
        }
    }
}

// A fading layer blends as one: where its line covers its halo the target shows the line over
// the background alone, as if the layer were one picture at that opacity; one image serves every
// step of the fade; and drawn directly each shape takes the fade itself.
TEST(PaintPart, AFadedPartBlendsAsOneLayerFromOneImage)
{
    CacheRegistry::clearAll();
    const QColor ground(250, 240, 230);
    const auto layer = [](QPainter& p, double fade) {
        p.setPen(QPen(QColor(255, 255, 255, int(std::lround(180 * fade))), 12, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(10, 30), QPointF(90, 30));
        p.setPen(QPen(QColor(200, 30, 30, int(std::lround(255 * fade))), 6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(10, 30), QPointF(90, 30));
    };
    const std::vector<double> key{42};
    const auto paintAt = [&](double fade, bool keep, bool* fromImage = nullptr) {
        QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(ground);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const bool kept = paintFadedPart(p, key, {}, QRectF(0, 0, 100, 60), fade, keep, layer);
        if (fromImage)
            *fromImage = kept;
        return image;
    };
    const unsigned before = partsFromImages();
    for (const double fade : {1.0, 0.5, 0.2}) {
        bool fromImage = false;
        const QImage kept = paintAt(fade, true, &fromImage);
        EXPECT_TRUE(fromImage);
        EXPECT_LE(worstDifference(kept, paintAt(fade, false)), 1) << fade;
        const QRgb line = kept.pixel(50, 30);
        EXPECT_NEAR(qRed(line), 200 * fade + 250 * (1 - fade), 1.5) << fade;
        EXPECT_NEAR(qGreen(line), 30 * fade + 240 * (1 - fade), 1.5) << fade;
    }
    EXPECT_EQ(partsFromImages() - before, 3u);

    // On a recording the shapes are drawn, each faded.
    RecordingDevice device(QSize(100, 60));
    {
        QPainter p(&device);
        p.setRenderHint(QPainter::Antialiasing);
        EXPECT_FALSE(paintFadedPart(p, key, {}, QRectF(0, 0, 100, 60), 0.5, true, layer));
    }
    ASSERT_EQ(device.records().size(), 2u);
    EXPECT_EQ(device.records()[1].strokeColor().alpha(), 128);
}

// A part built ahead a few pieces at a paint is kept when its last piece is drawn, and then
// blitted with the pixels of the part kept at once; a part asked for meanwhile starts afresh,
// and where no image serves nothing is drawn.
TEST(PaintPart, APartBuiltAheadPieceByPieceIsThePartKeptAtOnce)
{
    const View s{1.5, {0.25, 0.75}, 1};
    // Six overlapping translucent strokes, the pieces.
    const auto pieces = [](QPainter& p, int begin, int end) {
        for (int i = begin; i < end; ++i) {
            p.setPen(QPen(QColor(40 * i, 90, 200 - 30 * i, 140), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(6 + 4 * i, 8), QPointF(50 - 3 * i, 40));
        }
    };
    const QRectF reach(0, 0, 60, 50);
    const double key[] = {5};
    const auto onImage = [&](const std::function<void(QPainter&)>& paint) {
        QImage image(120, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(250, 240, 230));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(s.move);
        p.scale(s.scale, s.scale);
        paint(p);
        return image;
    };
    const auto kept = [&] {
        return onImage([&](QPainter& p) { paintKeptPart(p, key, {}, reach, [&](QPainter& q) { pieces(q, 0, 6); }); });
    };
    CacheRegistry::clearAll();
    const QImage atOnce = kept();

    CacheRegistry::clearAll();
    std::vector<int> drawn;
    const auto ahead = [&](int count, const double* k) {
        bool done = false;
        onImage([&](QPainter& p) {
            done = buildPartAhead(p, std::span(k, 1), {}, reach, 6, count, [&](QPainter& q, int b, int e) {
                for (int i = b; i < e; ++i)
                    drawn.push_back(i);
                pieces(q, b, e);
            });
        });
        return done;
    };
    EXPECT_FALSE(ahead(2, key));
    EXPECT_FALSE(ahead(2, key));
    const double other[] = {6};
    EXPECT_FALSE(ahead(1, other)) << "another part";
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3, 0}));
    drawn.clear();
    EXPECT_FALSE(ahead(2, key));
    EXPECT_FALSE(ahead(3, key));
    EXPECT_TRUE(ahead(3, key)) << "the last one kept with fewer than asked";
    EXPECT_TRUE(ahead(3, key)) << "kept: nothing more to draw";
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    const unsigned before = partsFromImages();
    bool drawnAgain = false;
    const QImage built = onImage([&](QPainter& p) {
        paintKeptPart(p, key, {}, reach, [&](QPainter& q) {
            drawnAgain = true;
            pieces(q, 0, 6);
        });
    });
    EXPECT_FALSE(drawnAgain);
    EXPECT_EQ(partsFromImages(), before + 1);
    EXPECT_EQ(worstDifference(built, atOnce), 0);

    RecordingDevice device(QSize(100, 60));
    QPainter p(&device);
    p.setRenderHint(QPainter::Antialiasing);
    EXPECT_FALSE(buildPartAhead(p, other, {}, reach, 6, 6, pieces));
    p.end();
    EXPECT_TRUE(device.records().empty());
}
