#include "app/features/labs/dry_ice/view/dry_ice_painters.h"
#include "platform/ui/paint/recording_device.h"
#include "support/ui/image_difference.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

using namespace zirvel::labs::dry_ice;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

const QSizeF kStage(800, 560);  // u = 2.1

std::unique_ptr<RecordingDevice> record(const DryIceStageLook& look, QSizeF size = kStage)
{
    auto device = std::make_unique<RecordingDevice>(size.toSize());
    QPainter p(device.get());
    DryIceStagePainter(DryIceGeo(size), look).paint(p, size);
    p.end();
    return device;
}

// The puffs' fills: white ovals.
std::vector<const PaintRecord*> puffFills(const RecordingDevice& d)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord* r : d.ofKind(PaintRecord::Kind::Ellipse))
        if (r->filled() && r->fillColor().rgb() == QColor(Qt::white).rgb() && r->fillColor().alphaF() < 1.001)
            out.push_back(r);
    return out;
}

std::vector<const PaintRecord*> whiteRings(const RecordingDevice& d)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord* r : d.ofKind(PaintRecord::Kind::Ellipse))
        if (r->stroked() && !r->filled() && r->strokeColor().rgb() == QColor(Qt::white).rgb())
            out.push_back(r);
    return out;
}

DryIceStageLook fogLook(int pieces, DryIceWater water)
{
    DryIceLab lab;
    lab.setWater(water);
    for (int i = 0; i < pieces; ++i)
        lab.dropPiece();
    return {.step = DryIceStep::fog, .water = water, .pieces = pieces, .time = 2.3,
            .fog = lab.fogOpacity()};
}

}  // namespace

// The settled fog: one cold piece shows ten puffs and a half-faded eleventh at a smaller scale;
// four hot pieces show all 38 at full size. Both at the cloud's full opacity.
TEST(DryIcePainters, FogCloudBySettledFog)
{
    const struct {
        int pieces;
        DryIceWater water;
        size_t puffs;
        double scale;
    } cases[] = {{1, DryIceWater::cold, 11, 0.6 + 0.4 / 12}, {4, DryIceWater::hot, 38, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pieces);
        const DryIceStageLook look = fogLook(c.pieces, c.water);
        const auto d = record(look);
        const auto fills = puffFills(*d);
        // Puffs faded to nothing are left out.
        size_t shown = 0;
        const auto shapes = dryIceCloudShapes(dryIceFogPuffs(), dryIceFogCloud(look.fog), look.time);
        ASSERT_EQ(shapes.size(), c.puffs);
        for (const auto& s : shapes)
            shown += s.alpha > 0.01;
        ASSERT_EQ(fills.size(), shown);
        size_t k = 0;
        for (size_t i = 0; i < shapes.size(); ++i) {
            if (shapes[i].alpha <= 0.01)
                continue;
            const PaintRecord* r = fills[k++];
            const DryIcePuffShape want = dryIcePuffAt(dryIceFogPuffs()[i], look.time, c.scale);
            EXPECT_NEAR(r->rect.width(), want.width, 1e-6) << i;
            EXPECT_NEAR(r->rect.center().x(), want.centre.x(), 1e-6) << i;
            EXPECT_NEAR(r->opacity, 0.95, 1e-6);
            EXPECT_NEAR(r->fillColor().alphaF(), want.alpha * (c.puffs == 11 && i == 10 ? 0.5 : 1),
                        0.005)
                << i;
            EXPECT_NEAR(r->transform.m11(), 2.1, 1e-9);
        }
    }
}

// Overlapping puffs are one cloud: where two overlap the fog is no denser than where one is, and
// the contour shows only around the outside.
TEST(DryIcePainters, OverlappingPuffsDoNotDarken)
{
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(40, 40, 60));
    {
        QPainter p(&image);
        const std::vector<DryIcePuffShape> puffs = {{{70, 50}, 80, 60, 1}, {{130, 50}, 80, 60, 1}};
        paintDryIceCloud(p, puffs, QRectF(0, 0, 200, 100), 1, 0.5);
    }
    const QColor alone = image.pixelColor(50, 50);
    const QColor both = image.pixelColor(100, 50);
    EXPECT_GT(alone.red(), 100);  // the fog shows at half opacity
    EXPECT_LE(std::abs(alone.red() - both.red()), 1);
    EXPECT_LE(std::abs(alone.blue() - both.blue()), 1);
    // The first puff's contour inside the second is covered by its fill.
    EXPECT_LE(std::abs(image.pixelColor(110, 50).red() - alone.red()), 1);
}

// The fog at its peak, written into its layer's pixels, looks as Qt's outlined and filled ovals
// do: only the rims of the puffs differ, by a fraction of a pixel (Qt offsets its outlines within
// about a quarter of a pixel). The tub behind it is kept as images
// of its parts from the second frame on, and that frame equals the first to within a level.
TEST(DryIcePainters, FogWrittenIntoPixelsLooksAsQtDrawsIt)
{
    const DryIceGeo geo(kStage);
    const DryIceStageLook look = fogLook(4, DryIceWater::hot);
    const DryIceCloud cloud = dryIceFogCloud(look.fog);
    ASSERT_GE(cloud.count, 38);
    const auto stage = [&](bool pixels) {
        QImage image(kStage.toSize(), QImage::Format_RGB32);
        image.fill(QColor(0xFF, 0xFB, 0xF4));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        DryIceStagePainter(geo, {.step = DryIceStep::fog, .water = look.water, .pieces = 4, .time = look.time})
            .paint(p, kStage);
        p.setTransform(geo.designToStage(DryIceStep::fog));
        paintDryIceCloud(p, dryIceCloudShapes(dryIceFogPuffs(), cloud, look.time),
                         QRectF(QPointF(-60, 30), QPointF(540, 300)), geo.u, cloud.alpha, pixels);
        return image;
    };
    const QImage qt = stage(false), fast = stage(true);
    int fog = 0;
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x) {
            const QRgb a = qt.pixel(x, y);
            fog += qRed(a) == 255 && qGreen(a) == 255 && qBlue(a) >= 250;
        }
    const int over4 = test_support::imageDifference(qt, fast, 4).over;
    const int over32 = test_support::imageDifference(qt, fast, 32).over;
    EXPECT_GT(fog, 10000);  // the cloud is there, white over a wide area
    // Of the 448,000 pixels, the rims of the puffs (a few thousand) move by a fraction of a
    // pixel: where a rim crosses the tub's dark outline, a few dozen of them by more than 32
    // levels. A puff misplaced, missing or blended wrongly changes thousands by far more.
    EXPECT_LE(over4, 2500);
    EXPECT_LE(over32, 60);

    // Painted again, the pieces, the tub's outline and the churning line come from kept images.
    QImage first(kStage.toSize(), QImage::Format_ARGB32_Premultiplied), second = first;
    for (QImage* image : {&first, &second}) {
        image->fill(QColor(0xFF, 0xFB, 0xF4));
        QPainter p(image);
        DryIceStagePainter(geo, look).paint(p, kStage);
    }
    const int kept = test_support::imageDifference(first, second).worst;
    EXPECT_LE(kept, 1);
}

// A still tub shows no bubbles, churn, pieces or splash; the fourth piece falls into the last
// column and splashes there.
TEST(DryIcePainters, TubWithNoPiecesAndTheFourthSplash)
{
    const auto still = record(fogLook(0, DryIceWater::hot));
    EXPECT_TRUE(whiteRings(*still).empty());
    EXPECT_TRUE(puffFills(*still).empty());
    for (const PaintRecord* r : still->ofKind(PaintRecord::Kind::Path))
        EXPECT_NE(r->strokeColor().rgb(), QColor(Qt::white).rgb()) << r->describe().toStdString();

    DryIceStageLook four = fogLook(4, DryIceWater::hot);
    four.drop = 1;
    four.splash = 0.6;  // 0.618 s after the drop: the ring has begun
    const auto d = record(four);
    const PaintRecord* ring = nullptr;
    for (const PaintRecord* r : whiteRings(*d))
        if (std::abs(r->rect.center().y() - 168) < 1e-6)
            ring = r;
    ASSERT_NE(ring, nullptr);
    EXPECT_NEAR(ring->rect.center().x(), 299, 1e-6);
    EXPECT_LT(ring->opacity, 1);
    // The last piece lies at the bottom of its column.
    bool lastPiece = false;
    for (const PaintRecord* r : d->ofKind(PaintRecord::Kind::Path))
        lastPiece |= r->filled() && r->bounds().toAlignedRect() == QRect(286, 236, 26, 20);
    for (const PaintRecord& r : d->records())
        lastPiece |= r.kind == PaintRecord::Kind::Rect && r.rect == QRectF(286, 236, 26, 20);
    EXPECT_TRUE(lastPiece);
}

// After a change of grams the balloon shrinks without swaying or fizzing; while inflated it sways
// and the gas strokes show.
TEST(DryIcePainters, DeflatingBalloonNeitherSwaysNorFizzes)
{
    const auto balloonAndGas = [](const RecordingDevice& d, bool* turned, int* gas) {
        *turned = false;
        *gas = 0;
        for (const PaintRecord& r : d.records()) {
            if (r.kind == PaintRecord::Kind::Ellipse && r.filled()
                && r.fillColor().rgb() == QColor(0xF2, 0x7A, 0x62).rgb())
                *turned = std::abs(r.transform.m12()) > 1e-9;
            if (r.kind == PaintRecord::Kind::Path && r.stroked()
                && r.strokeColor().rgb() == QColor(0xC9, 0xD7, 0xE2).rgb())
                ++*gas;
        }
    };
    DryIceStageLook look{.step = DryIceStep::balloon, .grams = 20, .inflated = true,
                         .liters = 20 / 44.0 * 24, .time = 0.4, .balloon = 0.5,
                         .balloonSize = 0.8};
    bool turned = false;
    int gas = 0;
    balloonAndGas(*record(look), &turned, &gas);
    EXPECT_TRUE(turned);
    EXPECT_EQ(gas, 3);
    look.inflated = false;
    look.grams = 5;
    balloonAndGas(*record(look), &turned, &gas);
    EXPECT_FALSE(turned);
    EXPECT_EQ(gas, 0);
}

// The hand: blue glove or bare skin, frost marks only after a grab without gloves, a piece held
// only after a safe grab, and the dip toward the box at the middle of the reach.
TEST(DryIcePainters, HandShowsTheGrab)
{
    const QRgb skin = QColor(0xF4, 0xC9, 0xA8).rgb(), glove = QColor(0x3D, 0x84, 0xC6).rgb();
    const QRgb frost = QColor(0x2B, 0x6C, 0xA8).rgb(), ice = QColor(0xEE, 0xF4, 0xF8).rgb();
    const struct {
        bool gloves;
        DryIceGrab grab;
        QRgb hand;
        int frostLines, pieces;
    } cases[] = {
        {false, DryIceGrab::noGloves, skin, 9, 4},
        {true, DryIceGrab::noGoggles, glove, 0, 4},
        {true, DryIceGrab::ok, glove, 0, 5},
        {false, DryIceGrab::idle, skin, 0, 4},
    };
    const DryIceGeo geo(kStage);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.grab));
        const auto d = record({.step = DryIceStep::safety, .gloves = c.gloves, .grab = c.grab,
                               .reach = 0.5});
        int frostLines = 0, pieces = 0;
        const PaintRecord* hand = nullptr;
        for (const PaintRecord& r : d->records()) {
            if (r.kind == PaintRecord::Kind::Line && r.strokeColor().rgb() == frost)
                ++frostLines;
            if (r.filled() && r.fillColor().rgb() == ice)
                ++pieces;
            if (!hand && r.kind == PaintRecord::Kind::Path && r.filled()
                && (r.fillColor().rgb() == skin || r.fillColor().rgb() == glove))
                hand = &r;
        }
        EXPECT_EQ(frostLines, c.frostLines);
        EXPECT_EQ(pieces, c.pieces);
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(hand->fillColor().rgb(), c.hand);
        // Halfway through the reach the hand has dipped to (300, 100), turned by 10°.
        const QPointF at = hand->transform.map(QPointF(0, 0));
        const QPointF want = geo.designToStage(DryIceStep::safety).map(QPointF(300, 100));
        EXPECT_NEAR(at.x(), want.x(), 1e-6);
        EXPECT_NEAR(at.y(), want.y(), 1e-6);
        EXPECT_NEAR(std::atan2(hand->transform.m12(), hand->transform.m11()) * 180 / M_PI, 10, 1e-6);
    }
}
