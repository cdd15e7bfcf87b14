// Soft ovals, fills and strokes as drawn layers, their caches, and the picture cache.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/recording_device.h"
#include "support/ui/image_difference.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel::bio;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

QPainterPath rectPath(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRect(x, y, w, h);
    return p;
}

std::vector<const PaintRecord*> drawnOf(const RecordingDevice& d)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord& r : d.records()) {
        if (r.kind != PaintRecord::Kind::PictureBegin && r.kind != PaintRecord::Kind::PictureEnd)
            out.push_back(&r);
    }
    return out;
}

TEST(SoftOval, GroundShadowIsOneScaledCircle)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        bkSoftOval(p, BioKitLook().faded(0.5), QRectF(QPointF(-64, -4), QPointF(64, 8)), 0x332A1F1D,
                   4);
        bkSoftOval(p, BioKitLook(), QRectF(0, 0, 0, 0), 0x332A1F1D, 4);   // nothing
        bkSoftOval(p, BioKitLook(), QRectF(0, 0, 10, 6), 0xFF00FF00, 0);  // a plain oval
        EXPECT_EQ(p.opacity(), 1.0);
    }
    ASSERT_EQ(device.records().size(), 2u);
    const PaintRecord& shadow = device.records()[0];
    EXPECT_EQ(shadow.kind, PaintRecord::Kind::Ellipse);
    EXPECT_EQ(shadow.rect, QRectF(-1, -1, 2, 2));
    EXPECT_EQ(shadow.transform, QTransform(72, 0, 0, 14, 0, 2));
    EXPECT_NEAR(shadow.opacity, 0.5, 1e-9);
    const QGradientStops stops = shadow.gradientStops();
    ASSERT_EQ(stops.size(), 10);
    EXPECT_NEAR(stops[1].first, 0.5814, 1e-4);
    EXPECT_NEAR(stops[1].second.alphaF(), 0x33 / 255.0 * 0.9938, 3e-3);
    EXPECT_EQ(stops.back().second.alpha(), 0);
    EXPECT_TRUE(bkSoftShaderCached(0x332A1F1D, 70));

    const PaintRecord& plain = device.records()[1];
    EXPECT_EQ(plain.bounds(), QRectF(0, 0, 10, 6));
    EXPECT_EQ(plain.fillColor().rgba(), 0xFF00FF00u);
}

TEST(SoftOval, CacheKeepsTheMostRecent64)
{
    RecordingDevice device;
    QPainter p(&device);
    // Blur 1 on an oval of width w and height 0 gives q = 2w.
    auto draw = [&](int i) { bkSoftOval(p, BioKitLook(), QRectF(0, 0, i, 0), 0xFF102030, 1); };
    for (int i = 1; i <= 64; ++i)
        draw(i);
    draw(1);  // refreshes q 2
    draw(65);
    EXPECT_EQ(bkSoftShaderCacheSize(), 64u);
    EXPECT_TRUE(bkSoftShaderCached(0xFF102030, 2));
    EXPECT_FALSE(bkSoftShaderCached(0xFF102030, 4));
    EXPECT_TRUE(bkSoftShaderCached(0xFF102030, 130));
}

TEST(SoftFill, InsideLayersAndOutsideRings)
{
    static const BkShapes shapes("_softTest", {"R0 0 10 10 0 0", "R0 0 40 40 0 0"});
    RecordingDevice device;
    {
        QPainter p(&device);
        // 10 × 10 softened over 4: the 2w/3 inset exists, the 4w/3 one does not.
        bkSoftFill(p, BioKitLook(), shapes[0], 0xFFFF0000, 4);
    }
    const auto drawn = drawnOf(device);
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[0]->bounds(), QRectF(0, 0, 10, 10));
    EXPECT_NEAR(drawn[0]->fillColor().alphaF(), 0.6306, 2e-3);
    EXPECT_NEAR(drawn[1]->bounds().left(), 8 / 3.0, 1e-6);
    EXPECT_NEAR(drawn[1]->fillColor().alphaF(), 0.5706, 2e-3);
    const double widths[] = {16 / 3.0, 32 / 3.0, 16};
    const double alphas[] = {0.2505, 0.1164, 0.0478};
    for (int k = 0; k < 3; ++k) {
        const PaintRecord& ring = *drawn[std::size_t(2 + k)];
        EXPECT_NEAR(ring.pen.widthF(), widths[k], 1e-5);
        EXPECT_NEAR(ring.strokeColor().alphaF(), alphas[k], 2e-3);
        EXPECT_TRUE(ring.clipped);
        EXPECT_EQ(ring.pen.capStyle(), Qt::RoundCap);
        // Outside the path only.
        EXPECT_FALSE(ring.clip.contains(QPointF(5, 5)));
        EXPECT_TRUE(ring.clip.contains(QPointF(-3, 5)));
    }
    EXPECT_TRUE(bkSoftFillCached(shapes[0]));

    // Nothing for a clear colour or look; a plain fill without a width.
    RecordingDevice plain;
    {
        QPainter p(&plain);
        bkSoftFill(p, BioKitLook(), shapes[1], 0x00FF0000, 4);
        bkSoftFill(p, BioKitLook().faded(0), shapes[1], 0xFFFF0000, 4);
        bkSoftFill(p, BioKitLook(), shapes[1], 0xFFFF0000, 0);
    }
    ASSERT_EQ(plain.records().size(), 1u);
    EXPECT_EQ(plain.records()[0].fillColor().rgba(), 0xFFFF0000u);
}

TEST(SoftFill, KeepsTheFirstWidthForALastingPath)
{
    static const BkShapes shapes("_softWidths", {"R0 0 40 40 0 0"});
    RecordingDevice first, second;
    {
        QPainter p(&first);
        bkSoftFill(p, BioKitLook(), shapes[0], 0xFFFF0000, 3);
    }
    {
        QPainter p(&second);
        bkSoftFill(p, BioKitLook(), shapes[0], 0xFFFF0000, 6);
    }
    // The insets are those of width 3 both times; only the rings follow the width.
    EXPECT_EQ(drawnOf(first)[1]->bounds(), drawnOf(second)[1]->bounds());
    EXPECT_EQ(drawnOf(first)[2]->bounds(), drawnOf(second)[2]->bounds());
}

TEST(SoftFill, PathsThatDoNotLastAreSoftenedAfresh)
{
    // Temporaries built one after another may share an address: each must get its own insets.
    for (double size : {40.0, 20.0}) {
        const QPainterPath path = rectPath(0, 0, size, size);
        EXPECT_FALSE(bkIsLasting(path));
        RecordingDevice device;
        {
            QPainter p(&device);
            bkSoftFill(p, BioKitLook(), path, 0xFFFF0000, 3);
        }
        EXPECT_FALSE(bkSoftFillCached(path));
        const QRectF inset = drawnOf(device)[1]->bounds();
        EXPECT_NEAR(inset.width(), size - 4, 1e-9) << size;
    }
}

TEST(SoftStroke, FourBandsWithRoundEnds)
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(20, 0);
    RecordingDevice device;
    {
        QPainter p(&device);
        bkSoftStroke(p, BioKitLook(), path, 0xFF0000FF, 2, 1, bk_style::bevelJoin);
        bkSoftStroke(p, BioKitLook(), path, 0xFF0000FF, 2, 0, bk_style::bevelJoin);
    }
    ASSERT_EQ(device.records().size(), 5u);
    const double widths[] = {2, 10 / 3.0, 14 / 3.0, 6};
    const double alphas[] = {0.5045, 0.2401, 0.1151, 0.0477};
    for (std::size_t i = 0; i < 4; ++i) {
        const PaintRecord& r = device.records()[i];
        EXPECT_NEAR(r.pen.widthF(), widths[i], 1e-5);
        EXPECT_NEAR(r.strokeColor().alphaF(), alphas[i], 2e-3);
        // 8 | 5 = 13: a round cap, and join bits 12, which read as miter.
        EXPECT_EQ(r.pen.capStyle(), Qt::RoundCap);
        EXPECT_EQ(r.pen.joinStyle(), Qt::MiterJoin);
    }
    // Without softness it is the plain stroke with the style as given.
    EXPECT_EQ(device.records()[4].pen.joinStyle(), Qt::BevelJoin);
    EXPECT_EQ(device.records()[4].pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(device.records()[4].strokeColor().rgba(), 0xFF0000FFu);
}

TEST(PictureCache, RecordsOncePerRoundedLook)
{
    // The picture cache starts empty, whatever drew before in this process.
    platform::ui::CacheRegistry::clearAll();
    int recorded = 0;
    const BioKitFigure figure = [&](QPainter& p, const BioKitLook& look) {
        ++recorded;
        bkFill(p, look, rectPath(0, 0, 4, 4), 0xFF00FF00);
    };
    RecordingDevice device;
    QPainter p(&device);
    const QString key = QStringLiteral("pc-round");
    bkCached(p, BioKitLook(), key, figure);
    bkCached(p, BioKitLook().withInkScale(1.02), key, figure);
    bkCached(p, BioKitLook().faded(0.5), key, figure);
    bkCached(p, BioKitLook().faded(0.5049), key, figure);
    EXPECT_EQ(recorded, 2);
    bkCached(p, BioKitLook().tinted(0xFF0000FF), key, figure);
    bkCached(p, BioKitLook().withInkScale(1.05), key, figure);
    EXPECT_EQ(recorded, 4);
    p.end();
    // Each replay is framed on the recording device under its key.
    int replays = 0;
    for (const PaintRecord& r : device.records())
        replays += r.kind == PaintRecord::Kind::PictureBegin && r.text == key;
    EXPECT_EQ(replays, 6);
}

TEST(PictureCache, KeepsTheMostRecent48)
{
    // The picture cache starts empty, whatever drew before in this process.
    platform::ui::CacheRegistry::clearAll();
    int recorded = 0;
    const BioKitFigure figure = [&](QPainter&, const BioKitLook&) { ++recorded; };
    RecordingDevice device;
    QPainter p(&device);
    auto key = [](int i) { return QStringLiteral("pc-%1").arg(i); };
    for (int i = 0; i < 48; ++i)
        bkCached(p, BioKitLook(), key(i), figure);
    bkCached(p, BioKitLook(), key(0), figure);  // refreshed
    bkCached(p, BioKitLook(), key(48), figure);
    EXPECT_EQ(bkPictureCacheSize(), 48u);
    EXPECT_TRUE(bkPictureCached(key(0), BioKitLook()));
    EXPECT_FALSE(bkPictureCached(key(1), BioKitLook()));
    EXPECT_EQ(recorded, 49);
    bkCached(p, BioKitLook(), key(1), figure);
    EXPECT_EQ(recorded, 50);
}

QImage drawnOn(const QTransform& at, double opacity, const std::function<void(QPainter&)>& draw,
               double ratio = 1)
{
    QImage image(int(320 * ratio), int(260 * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(at);
    p.setOpacity(opacity);
    draw(p);
    return image;
}

TEST(PictureCache, RasterReplayMatchesDirectDrawingAndFollowsTheTransform)
{
    const BioKitFigure figure = [](QPainter& p, const BioKitLook& look) {
        bkSoftOval(p, look, QRectF(QPointF(-64, -4), QPointF(64, 8)), 0x332A1F1D, 4);
        QPainterPath body;
        body.addRoundedRect(QRectF(-50, -120, 100, 120), 12, 12);
        bkFill(p, look, body, 0x80CFE6F1);
        bkInk(p, look, body, 2.4);
    };
    const QString key = QStringLiteral("pc-raster");
    const QTransform at = QTransform::fromTranslate(160.3, 200.7).scale(1.3, 1.3);
    const QImage direct = drawnOn(at, 1, [&](QPainter& p) { figure(p, BioKitLook()); });
    const QImage cached =
        drawnOn(at, 1, [&](QPainter& p) { bkCached(p, BioKitLook(), key, figure); });
    EXPECT_LE(largestDifference(direct, cached, test_support::Alpha::compared), 3);
    // On a device of two pixels per unit the image holds device pixels too.
    const QImage sharp = drawnOn(
        at, 1, [&](QPainter& p) { bkCached(p, BioKitLook(), key, figure); }, 2);
    EXPECT_LE(largestDifference(drawnOn(
                                    at, 1, [&](QPainter& p) { figure(p, BioKitLook()); }, 2),
                                sharp, test_support::Alpha::compared),
              3);
    // The painter's opacity fades the figure as one picture, as a faded item should look.
    const QImage faded =
        drawnOn(at, 0.5, [&](QPainter& p) { bkCached(p, BioKitLook(), key, figure); });
    int worst = 0;
    for (int y = 0; y < faded.height(); ++y) {
        for (int x = 0; x < faded.width(); ++x)
            worst = std::max(worst,
                             std::abs(qAlpha(faded.pixel(x, y)) - qAlpha(cached.pixel(x, y)) / 2));
    }
    EXPECT_LE(worst, 2);
    // A move by whole device pixels blits the same image; a zoom draws a new one.
    const int renders = bkPictureImageRenders();
    const QImage moved = drawnOn(at * QTransform::fromTranslate(3, -2), 1,
                                 [&](QPainter& p) { bkCached(p, BioKitLook(), key, figure); });
    EXPECT_EQ(bkPictureImageRenders(), renders);
    EXPECT_EQ(largestDifference(moved,
                                drawnOn(at * QTransform::fromTranslate(3, -2), 1,
                                        [&](QPainter& p) { figure(p, BioKitLook()); }),
                                test_support::Alpha::compared)
                  <= 3,
              true);
    drawnOn(QTransform(at).scale(0.8, 0.8), 1,
            [&](QPainter& p) { bkCached(p, BioKitLook(), key, figure); });
    EXPECT_EQ(bkPictureImageRenders(), renders + 1);
}

// The same place between pixels reached from far apart (a painter on the window and one that
// records in device pixels take different whole pixels off) keeps different last bits: the kept
// image is still drawn once, and lands where the figure drawn in full does.
TEST(PictureCache, ThePlaceBetweenPixelsReachedFromFarApartBlitsTheSameImage)
{
    const BioKitFigure figure = [](QPainter& p, const BioKitLook& look) {
        QPainterPath body;
        body.addRoundedRect(QRectF(0, 0, 60, 40), 8, 8);
        bkFill(p, look, body, 0xFFCFE6F1);
        bkInk(p, look, body, 2.4);
    };
    const QString key = QStringLiteral("pc-far");
    const double f = 0.150289017341;
    const auto at = [f](double whole) { return QTransform::fromTranslate(whole + 40 + f, 30.596055763346).scale(0.94, 0.94); };
    drawnOn(at(0), 1, [&](QPainter& p) { bkCached(p, BioKitLook(), key, figure); });
    const int renders = bkPictureImageRenders();
    for (const double whole : {1048573.0, 3.0, 4093.0, 0.0, 77.0}) {
        SCOPED_TRACE(whole);
        // Brought back onto the image, so each blit can be compared with the figure in full.
        const QTransform back = QTransform::fromTranslate(-whole, 0);
        const QImage cached = drawnOn(at(whole), 1, [&](QPainter& p) {
            p.setWorldTransform(p.worldTransform() * back, false);
            bkCached(p, BioKitLook(), key, figure);
        });
        EXPECT_EQ(bkPictureImageRenders(), renders);
        EXPECT_LE(largestDifference(
                      cached, drawnOn(at(0), 1, [&](QPainter& p) { figure(p, BioKitLook()); }),
                      test_support::Alpha::compared),
                  3);
    }
}

// A figure that places a scaled figure of its own under a clip (a paddock's near steppe cut at
// its foot): the kept picture holds all of it, as the figure drawn directly does.
TEST(PictureCache, AScaledNestedFigureUnderAClipIsKeptWhole)
{
    const BioKitFigure nested = [](QPainter& q, const BioKitLook&) {
        q.fillRect(QRectF(0, 0, 120, 40), QColor(0xB2, 0xC6, 0x77));
        q.save();
        q.setClipRect(QRectF(0, 30, 120, 60), Qt::IntersectClip);
        q.translate(10, 90);
        q.scale(1.3, 1.3);
        QPainterPath hill;
        hill.addEllipse(QRectF(0, -40, 60, 40));
        q.fillPath(hill, QColor(0x6F, 0x8F, 0x3A));
        q.restore();
    };
    const QTransform at = QTransform::fromTranslate(20.4, 10.6);
    const QImage direct = drawnOn(at, 1, [&](QPainter& p) { nested(p, BioKitLook()); });
    const QImage cached = drawnOn(
        at, 1, [&](QPainter& p) { bkCached(p, BioKitLook(), QStringLiteral("pc-nested"), nested); });
    EXPECT_LE(largestDifference(direct, cached, test_support::Alpha::compared), 3);
}

}  // namespace

namespace {

// A straight vertical stroke has no area of its own; the kept image must still reach its pen.
TEST(PictureCache, AStraightLineBeyondTheRestOfTheFigureIsKept)
{
    const auto figure = [](QPainter& p, const BioKitLook& look) {
        QPainterPath dot;
        dot.addRect(QRectF(40, 10, 10, 10));
        bkFill(p, look, dot, 0xFF3F74BC);
        QPainterPath line(QPointF(10, 10));
        line.lineTo(10, 90);
        bkStroke(p, look, line, 0xFF3F74BC, 6);
    };
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        bkCached(p, BioKitLook::standard(), QStringLiteral("kit-test-straight-line"), figure);
    }
    EXPECT_EQ(qAlpha(image.pixel(10, 80)), 255);
    EXPECT_EQ(qAlpha(image.pixel(12, 50)), 255) << "the pen's half beside the line";
}

}  // namespace

namespace {

// A shelf of images for a figure's steps: each step drawn once, blitted after that (also after a
// move by whole pixels), drawn anew at a new scale or once pushed out, and drawn as it is where
// nothing is rasterised.
TEST(ImageShelf, DrawsEachStepOnceAndLooksLikeTheFigure)
{
    const auto step = [](int k) {
        return [k](QPainter& p, const BioKitLook& look) {
            QPainterPath body;
            body.addEllipse(QPointF(60, 60), 30 + k, 40 - k);
            bkFill(p, look, body, 0xFFC4473D);
            bkInk(p, look, body, 2.4);
        };
    };
    const QRectF bounds(20, 10, 80, 100);
    BkImageShelf shelf(2);
    const auto shelved = [&](int k, const QTransform& at) {
        return drawnOn(at, 1, [&](QPainter& p) {
            bkShelved(p, BioKitLook(), shelf, QString::number(k), bounds, step(k));
        });
    };
    const QTransform at = QTransform::fromTranslate(40.4, 30.7).scale(1.7, 1.7);
    for (int k : {0, 5}) {
        EXPECT_LE(largestDifference(shelved(k, at),
                                    drawnOn(at, 1, [&](QPainter& p) { step(k)(p, BioKitLook()); }),
                                    test_support::Alpha::compared),
                  1)
            << k;
    }
    EXPECT_EQ(shelf.drawn(), 2);
    const QTransform moved = at * QTransform::fromTranslate(7, -3);
    EXPECT_LE(largestDifference(shelved(5, moved),
                                drawnOn(moved, 1, [&](QPainter& p) { step(5)(p, BioKitLook()); }),
                                test_support::Alpha::compared),
              1);
    EXPECT_EQ(shelf.drawn(), 2) << "a move by whole pixels blits the kept image";
    shelved(5, QTransform(at).scale(0.9, 0.9));
    EXPECT_EQ(shelf.drawn(), 3) << "a new scale draws the step again";
    EXPECT_EQ(shelf.size(), 2u);
    shelved(0, at);
    EXPECT_EQ(shelf.drawn(), 4) << "the oldest image was pushed out";

    RecordingDevice device(QSize(200, 200));
    {
        QPainter p(&device);
        bkShelved(p, BioKitLook(), shelf, QStringLiteral("0"), bounds, step(0));
    }
    EXPECT_EQ(shelf.drawn(), 4);
    EXPECT_EQ(drawnOf(device).size(), 2u) << "a recording holds the figure's own fill and ink";

    platform::ui::CacheRegistry::clearAll();
    EXPECT_EQ(shelf.size(), 0u);
}

}  // namespace
