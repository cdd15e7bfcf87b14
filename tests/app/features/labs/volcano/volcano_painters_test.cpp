#include "app/features/labs/volcano/model/volcano_stage_geo.h"
#include "app/features/labs/volcano/view/volcano_painters.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

using namespace zirvel::labs::volcano;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

std::unique_ptr<RecordingDevice> record(const std::function<void(QPainter&)>& draw)
{
    auto device = std::make_unique<RecordingDevice>(QSize(480, 272));
    QPainter p(device.get());
    draw(p);
    p.end();
    return device;
}

const QColor kFoam = QColor::fromRgba(volcanoFoamColor(VolcanoDye::red));

}  // namespace

// Flows grow down the cone from the crater rim and draw nothing at 0.005 or less; collapsed
// flows are a fifth thinner.
TEST(VolcanoPainters, FlowsGrowDownTheConeAndThin)
{
    EXPECT_TRUE(record([](QPainter& p) { paintVolcanoFlows(p, kFoam, 0.005, 0); })->records().empty());
    const auto full = record([](QPainter& p) { paintVolcanoFlows(p, kFoam, 1, 0); });
    // Ink under the colour, on both sides, then the shines.
    std::vector<const PaintRecord*> coloured;
    for (const PaintRecord& r : full->records())
        if (r.stroked() && r.strokeColor() == kFoam)
            coloured.push_back(&r);
    ASSERT_EQ(coloured.size(), 2u);
    EXPECT_DOUBLE_EQ(coloured[0]->pen.widthF(), 18);
    // The left flow reaches the foot of its path at full length and half as far at 0.5.
    EXPECT_NEAR(coloured[0]->path.boundingRect().bottom(), 206, 0.5);
    const auto half = record([](QPainter& p) { paintVolcanoFlows(p, kFoam, 0.5, 1); });
    for (const PaintRecord& r : half->records())
        if (r.stroked() && r.strokeColor() == kFoam) {
            EXPECT_DOUBLE_EQ(r.pen.widthF(), 18 * 0.8);
            EXPECT_LT(r.path.boundingRect().bottom(), 180);
        }
}

TEST(VolcanoPainters, FoamShowsOnlyAboveAHundredthWithItsParts)
{
    EXPECT_TRUE(record([](QPainter& p) { paintVolcanoFoam(p, {.colour = kFoam, .size = 0.01}); })
                    ->records()
                    .empty());
    const auto count = [](const RecordingDevice& d, const std::function<bool(const PaintRecord&)>& is) {
        int n = 0;
        for (const PaintRecord& r : d.records())
            n += is(r) ? 1 : 0;
        return n;
    };
    const auto blobs = [&](const RecordingDevice& d) {
        return count(d, [](const PaintRecord& r) { return r.filled() && r.fillColor() == kFoam; });
    };
    const auto whiteRings = [&](const RecordingDevice& d) {
        return count(d, [](const PaintRecord& r) {
            return r.kind == PaintRecord::Kind::Ellipse && !r.filled() && r.stroked()
                   && r.strokeColor().rgb() == QColor(Qt::white).rgb();
        });
    };
    const auto dots = [&](const RecordingDevice& d) {
        return count(d, [](const PaintRecord& r) {
            return r.filled() && r.fillColor().rgb() == QColor(Qt::white).rgb() && r.fillColor().alpha() < 255;
        });
    };
    // The result's still pose: every pop ring shown, no steam, no soap dots.
    const auto still = record([](QPainter& p) {
        paintVolcanoFoam(p, {.colour = kFoam, .size = 0.8, .clock = 5, .live = false, .soap = true});
    });
    EXPECT_EQ(blobs(*still), 9);
    EXPECT_EQ(whiteRings(*still), 8);
    EXPECT_EQ(dots(*still), 6);
    // Live at 0.9 s: the rings still popping, the puffs rising; soap dots only with soap.
    const auto live = record([](QPainter& p) { paintVolcanoFoam(p, {.colour = kFoam, .size = 1.3, .clock = 0.9}); });
    EXPECT_EQ(blobs(*live), 9);
    EXPECT_LT(whiteRings(*live), 8);
    EXPECT_GT(whiteRings(*live), 0);
    EXPECT_EQ(dots(*live), 0);
    // The cloud swells about the crater: its records carry the size as their scale.
    for (const PaintRecord& r : live->records())
        if (r.filled() && r.fillColor() == kFoam) {
            EXPECT_DOUBLE_EQ(r.transform.m11(), 1.3);
            EXPECT_NEAR(r.transform.map(QPointF(240, 124)).x(), 240, 1e-9);
        }
}

TEST(VolcanoPainters, TheResultPictureFitsItsBox)
{
    const auto d = record([](QPainter& p) { VolcanoMiniPainter(kFoam, 0.65, 1).paint(p, {296, 226}); });
    ASSERT_FALSE(d->records().empty());
    for (const PaintRecord& r : d->records())
        EXPECT_TRUE(QRectF(-20, -20, 336, 266).contains(r.deviceBounds())) << r.describe().toStdString();
    EXPECT_TRUE(record([](QPainter& p) { VolcanoMiniPainter(kFoam, 0.65, 1).paint(p, {0, 226}); })
                    ->records()
                    .empty());
    EXPECT_FALSE(VolcanoMiniPainter(kFoam, 0.65, 1).shouldRepaint(VolcanoMiniPainter(kFoam, 0.65, 1)));
    EXPECT_TRUE(VolcanoMiniPainter(kFoam, 0.39, 1).shouldRepaint(VolcanoMiniPainter(kFoam, 0.65, 1)));
}

// Each step shows its own parts; the stream runs only while pouring; the cylinder's vinegar falls
// with what is poured and vanishes when almost empty.
TEST(VolcanoPainters, TheStageShowsEachStepsParts)
{
    const VolcanoStageGeo geo({459, 344});
    const QColor dye = QColor::fromRgba(volcanoDyeColor(VolcanoDye::blue));
    const QColor foam = QColor::fromRgba(volcanoFoamColor(VolcanoDye::blue));
    const QColor steel = QColor::fromRgba(0xFFD7D3CE);
    const QColor vinegar = QColor::fromRgba(0xFFF1EBC2);
    const auto stage = [&](VolcanoStageLook look) {
        look.dye = dye;
        look.foam = foam;
        return record([&](QPainter& p) { VolcanoStagePainter(geo, look).paint(p, geo.size); });
    };
    const auto has = [](const RecordingDevice& d, const std::function<bool(const PaintRecord&)>& is) {
        return std::any_of(d.records().begin(), d.records().end(), is);
    };
    const auto fills = [&](const QColor& c) {
        return [c](const PaintRecord& r) { return r.filled() && r.fillColor() == c; };
    };
    const auto strokes = [&](const QColor& c) {
        return [c](const PaintRecord& r) { return r.stroked() && r.strokeColor() == c; };
    };
    const auto vinegarRect = [&](const RecordingDevice& d) {
        for (const PaintRecord* r : d.ofKind(PaintRecord::Kind::Rect))
            if (r->filled() && r->fillColor() == vinegar)
                return r->rect.height();
        return -1.0;
    };

    const auto soda = stage({.step = VolcanoStep::soda});
    EXPECT_TRUE(has(*soda, strokes(steel)));  // the spoon
    EXPECT_FALSE(has(*soda, fills(dye)));
    EXPECT_EQ(vinegarRect(*soda), -1);

    const auto extras = stage({.step = VolcanoStep::extras, .soap = false});
    EXPECT_TRUE(has(*extras, fills(dye)));  // the dye bottle
    EXPECT_FALSE(has(*extras, fills(QColor::fromRgba(0xFF9ADBC6))));  // no soap bottle
    EXPECT_TRUE(has(*stage({.step = VolcanoStep::extras, .soap = true}), fills(QColor::fromRgba(0xFF9ADBC6))));

    VolcanoStageLook pouring{.step = VolcanoStep::vinegar, .cylinderLevel = 0.5, .pouring = true,
                             .foamLevel = 0.6, .flow = 0.7, .clock = 1.2};
    const auto wet = stage(pouring);
    EXPECT_NEAR(vinegarRect(*wet), 75 - 3, 1e-9);
    EXPECT_TRUE(has(*wet, fills(foam)));
    const QColor line = platform::ui::blendToward(vinegar, QColor::fromRgba(0xFFEAB308), 0.35);
    EXPECT_TRUE(has(*wet, strokes(line)));
    pouring.pouring = false;
    EXPECT_FALSE(has(*stage(pouring), strokes(line)));
    // Almost empty: 3 units of vinegar or less draw none; no foam and no flows at their floors.
    const auto dry = stage({.step = VolcanoStep::vinegar, .cylinderLevel = 0.02, .foamLevel = 0.01 / 1.3,
                            .flow = 0.005});
    EXPECT_EQ(vinegarRect(*dry), -1);
    EXPECT_FALSE(has(*dry, fills(foam)));
    EXPECT_FALSE(has(*dry, strokes(foam)));
    // The result step shows the cone alone.
    EXPECT_FALSE(has(*stage({.step = VolcanoStep::result}), strokes(steel)));
}

// The pour frame keeps the cone, the flows, the stream's body and the cylinder's glass as images:
// a second frame blits them and lands on the pixels the shapes gave, off whole pixels too.
TEST(VolcanoPainters, KeptStagePartsPaintAsTheirShapes)
{
    platform::ui::CacheRegistry::clearAll();
    const VolcanoStageGeo geo({459, 344});
    const VolcanoStageLook look{.step = VolcanoStep::vinegar, .foam = kFoam, .cylinderLevel = 0.4,
                                .pouring = true, .foamLevel = 0.8, .flow = 1, .clock = 0.7};
    const auto frame = [&](double clock) {
        QImage image(geo.size.toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.translate(0.375, 0.625);
        VolcanoStageLook at = look;
        at.clock = clock;
        VolcanoStagePainter(geo, at).paint(p, geo.size);
        return image;
    };
    const QImage shapes = frame(0.7);
    const unsigned before = platform::ui::partsFromImages();
    const QImage kept = frame(0.7);
    EXPECT_EQ(platform::ui::partsFromImages() - before, 5u);
    int worst = 0;
    for (int y = 0; y < shapes.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(shapes.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(kept.constScanLine(y));
        for (int x = 0; x < shapes.width(); ++x)
            worst = std::max({worst, std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                              std::abs(qBlue(a[x]) - qBlue(b[x])), std::abs(qAlpha(a[x]) - qAlpha(b[x]))});
    }
    EXPECT_LE(worst, 2);
    // Later in the pour the same images serve: nothing kept depends on the clock.
    const unsigned later = platform::ui::partsFromImages();
    frame(1.9);
    EXPECT_EQ(platform::ui::partsFromImages() - later, 5u);
}
