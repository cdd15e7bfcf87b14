#include "app/features/simulators/sims/pollination/view/po_strip_painter.h"

#include "app/features/simulators/sims/pollination/model/po_strip_geom.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::pollination {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

const QSize kStrip(900, 300);  // one strip unit per pixel
constexpr QRgb kBerry = 0xFFF39A2B;
constexpr QRgb kBirdBody = 0xFFB98B5B;
constexpr QRgb kFleece = 0xFFF2EEE6;
constexpr QRgb kBurr = 0xFF8D6E63;
constexpr QRgb kGust = 0xFF8A9A6E;

// What a frame draws afresh over the kept still scene.
std::vector<PaintRecord> liveRecords(const platform::ui::Painter& painter, QSize size = kStrip)
{
    RecordingDevice device(size);
    {
        QPainter p(&device);
        painter.paint(p, QSizeF(size));
    }
    std::vector<PaintRecord> out;
    int depth = 0;
    for (const PaintRecord& r : device.records()) {
        if (r.kind == PaintRecord::Kind::PictureBegin)
            ++depth;
        else if (r.kind == PaintRecord::Kind::PictureEnd)
            --depth;
        else if (depth == 0 && r.kind != PaintRecord::Kind::Image)
            out.push_back(r);
    }
    return out;
}

std::vector<PaintRecord> filled(const std::vector<PaintRecord>& all, QRgb colour)
{
    std::vector<PaintRecord> out;
    for (const PaintRecord& r : all)
        if (r.filled() && r.fillColor().rgba() == colour)
            out.push_back(r);
    return out;
}

int strokedCount(const std::vector<PaintRecord>& all, QRgb colour)
{
    return int(std::count_if(all.begin(), all.end(), [&](const PaintRecord& r) {
        return r.stroked() && (r.strokeColor().rgba() | 0xFF000000) == colour;
    }));
}

QPointF centreOf(const PaintRecord& r) { return r.transform.map(r.path.boundingRect().center()); }

PoStripPainter sending(PoSeed seed, PoCarrier carrier, double t, double phase = 0.25)
{
    return PoStripPainter(seed, PoDispersal(seed, carrier), t, phase);
}

TEST(PoStripPainter, NothingForAnEmptyStripAndOnlyTheStillSceneWithoutASending)
{
    for (QSize size : {QSize(0, 300), QSize(900, 0)}) {
        RecordingDevice device(size.isEmpty() ? QSize(1, 1) : size);
        QPainter p(&device);
        sending(PoSeed::burr, PoCarrier::wool, 0.5).paint(p, QSizeF(size));
        p.end();
        EXPECT_TRUE(device.records().empty()) << size.width() << "x" << size.height();
    }
    EXPECT_TRUE(liveRecords(PoStripPainter(PoSeed::burr, std::nullopt, 0.5, 0.25)).empty());
}

TEST(PoStripPainter, BuckthornFliesAsOneBerryBeforeTheBirdsBeak)
{
    const PoDispersal d(PoSeed::buckthorn, PoCarrier::bird);
    const QSizeF size(kStrip);
    const QPointF expected = poSeedPath(d, poSeedStart(size), poSeedLanding(size, d), size.height(), 0.5);
    const auto flying = liveRecords(sending(PoSeed::buckthorn, PoCarrier::bird, 0.5));
    const auto berries = filled(flying, kBerry);
    ASSERT_EQ(berries.size(), 1u);
    EXPECT_NEAR(centreOf(berries[0]).x(), expected.x(), 1e-6);
    EXPECT_NEAR(centreOf(berries[0]).y(), expected.y(), 1e-6);
    const auto body = filled(flying, kBirdBody);
    ASSERT_FALSE(body.empty());
    const double beakTip = expected.x() - 50 + 42 * 1.1;
    EXPECT_NEAR(body[0].transform.map(QPointF(42, -4)).x(), beakTip, 1e-6) << "its beak just behind the berry";
    EXPECT_LT(beakTip, expected.x());

    EXPECT_TRUE(filled(liveRecords(sending(PoSeed::buckthorn, PoCarrier::bird, 1)), kBirdBody).empty())
        << "no bird once the berry has landed";
}

TEST(PoStripPainter, BurrDropsOntoTheSheepThenRidesOnItsBack)
{
    const QPointF start = poSeedStart(QSizeF(kStrip));
    const double back = 0.78 * 300 - 40;
    const auto burrAt = [](double t) {
        const auto heads = filled(liveRecords(sending(PoSeed::burr, PoCarrier::wool, t)), kBurr);
        EXPECT_EQ(heads.size(), 1u) << t;
        return heads.empty() ? QPointF() : centreOf(heads[0]);
    };
    const QPointF dropping = burrAt(0.1);
    EXPECT_NEAR(dropping.x(), start.x(), 1e-6);
    EXPECT_NEAR(dropping.y(), start.y() + (back - start.y()) * 0.4, 1e-6);
    const QPointF riding = burrAt(0.6);
    EXPECT_GT(riding.x(), start.x() + 100) << "carried away from its parent";
    EXPECT_NEAR(riding.y(), back, 1e-6);
    EXPECT_FALSE(filled(liveRecords(sending(PoSeed::burr, PoCarrier::wool, 0.6)), kFleece).empty());
}

TEST(PoStripPainter, CarriersLeaveOnLandingButTheWindKeepsBlowing)
{
    struct Case {
        PoSeed seed;
        PoCarrier carrier;
        QRgb carrierColour;
    };
    for (const Case& c : {Case{PoSeed::buckthorn, PoCarrier::bird, kBirdBody}, Case{PoSeed::burr, PoCarrier::wool, kFleece},
                          Case{PoSeed::dandelion, PoCarrier::bird, kBirdBody}}) {
        EXPECT_FALSE(filled(liveRecords(sending(c.seed, c.carrier, 0.3)), c.carrierColour).empty()) << int(c.seed);
        EXPECT_TRUE(filled(liveRecords(sending(c.seed, c.carrier, 1)), c.carrierColour).empty()) << int(c.seed);
    }
    EXPECT_EQ(strokedCount(liveRecords(sending(PoSeed::dandelion, PoCarrier::wind, 1)), kGust), 3);
}

TEST(PoStripPainter, AWrongCarrierLeavesSixCrowdedSeedlingsOfWhichOneLives)
{
    constexpr QRgb kLiving = 0xFF5E9A3E;
    constexpr QRgb kWilted = 0xFFB8A48C;
    const auto landed = liveRecords(sending(PoSeed::burr, PoCarrier::squirrel, 1));
    EXPECT_EQ(strokedCount(landed, kLiving), 1);
    EXPECT_EQ(strokedCount(landed, kWilted), 5);
    const auto spread = liveRecords(sending(PoSeed::burr, PoCarrier::wool, 1));
    EXPECT_EQ(strokedCount(spread, kLiving), 3);
    EXPECT_EQ(strokedCount(spread, kWilted), 0);
    EXPECT_EQ(strokedCount(liveRecords(sending(PoSeed::burr, PoCarrier::squirrel, 0.99)), kLiving), 0)
        << "nothing comes up before the landing";
}

TEST(PoSeedIconPainter, DandelionGetsItsBarbsOnlyWhenLargeEnough)
{
    constexpr QRgb kPappus = 0xFF9A9184;
    const auto strokes = [](int side) {
        return strokedCount(liveRecords(PoSeedIconPainter(PoSeed::dandelion), QSize(side, side)), kPappus);
    };
    EXPECT_EQ(strokes(15), 1) << "the rays alone";
    EXPECT_EQ(strokes(22), 2) << "barbs, then the rays";
}

}  // namespace
}  // namespace zirvel::pollination
