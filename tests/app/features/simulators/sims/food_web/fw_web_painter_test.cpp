#include "app/features/simulators/sims/food_web/view/fw_web_painter.h"

#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::foodweb {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

constexpr QSizeF kStage(800, 500);

std::vector<PaintRecord> record(const FwSim& sim, std::optional<QString> selected, bool toxin)
{
    RecordingDevice device(kStage.toSize());
    {
        QPainter p(&device);
        FwWebPainter(sim, 24, std::move(selected), toxin).paint(p, kStage);
    }
    return device.records();
}

bool sameRgb(const QColor& c, QRgb rgb)
{
    return (c.rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF);
}

// The straight lines drawn with a pen of that colour, alpha and width.
int lines(const std::vector<PaintRecord>& records, QRgb rgb, double alpha, double width)
{
    int n = 0;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Kind::Line && sameRgb(r.pen.color(), rgb)
            && std::abs(r.pen.color().alphaF() - alpha) < 0.01 && std::abs(r.pen.widthF() - width) < 1e-6)
            ++n;
    return n;
}

TEST(FwWebPainterTest, ArrowWidthFollowsTheEnergyItCarries)
{
    struct Row {
        double flux, width;
    };
    const Row rows[] = {{0, 0.8}, {-5, 0.8}, {1400, 3.6}, {2444.65, 4.5}, {5000, 4.5}};
    for (const Row& r : rows)
        EXPECT_NEAR(fwFluxWidth(r.flux), r.width, 1e-3) << r.flux;
}

TEST(FwWebPainterTest, ArrowsStopWhereTheyEnterTheEatersBox)
{
    const QRectF box(QPointF(90, 90), QPointF(110, 130));
    struct Row {
        QPointF a, b, entry;
    };
    const Row rows[] = {
        {{0, 100}, {100, 100}, {90, 100}},    // from the left
        {{100, 300}, {100, 100}, {100, 130}}, // from below: under the label block
        {{100, 0}, {100, 100}, {100, 90}},    // from above
        {{100, 100}, {100, 100}, {100, 100}}, // no length
    };
    for (const Row& r : rows) {
        const QPointF got = fwEntry(r.a, r.b, box);
        EXPECT_NEAR(got.x(), r.entry.x(), 1e-9);
        EXPECT_NEAR(got.y(), r.entry.y(), 1e-9);
    }
}

TEST(FwWebPainterTest, FeedingArrowsShowWhatIsMissingAndWhatIsSelected)
{
    FwSim sim;
    const auto whole = record(sim, std::nullopt, false);
    // Eighteen feeding arrows in ink at 0.7, none dashed.
    int inkArrows = 0;
    for (const PaintRecord& r : whole)
        if (r.kind == PaintRecord::Kind::Line && sameRgb(r.pen.color(), kFwInk)
            && std::abs(r.pen.color().alphaF() - 0.7) < 0.01)
            ++inkArrows;
    EXPECT_EQ(inkArrows, 18);
    EXPECT_EQ(lines(whole, kFwAbsentGrey, 0.7, 1.2), 0);
    // The gazelle's grazing on the grass: 1400 kJ, 3.6 px.
    EXPECT_EQ(lines(whole, kFwInk, 0.7, fwFluxWidth(1400)), 1);

    // The wolf's three meals go dashed and grey.
    sim.remove("wolf");
    const auto noWolf = record(sim, std::nullopt, false);
    EXPECT_GT(lines(noWolf, kFwAbsentGrey, 0.7, 1.2), 3);
    int solid = 0;
    for (const PaintRecord& r : noWolf)
        if (r.kind == PaintRecord::Kind::Line && sameRgb(r.pen.color(), kFwInk)
            && std::abs(r.pen.color().alphaF() - 0.7) < 0.01)
            ++solid;
    EXPECT_EQ(solid, 15);

    // The selected vole's four edges in teal, the rest faded.
    FwSim again;
    const auto vole = record(again, QStringLiteral("vole"), false);
    int teal = 0, faded = 0;
    for (const PaintRecord& r : vole) {
        if (r.kind != PaintRecord::Kind::Line)
            continue;
        if (sameRgb(r.pen.color(), kFwTeal) && std::abs(r.pen.color().alphaF() - 0.95) < 0.01)
            ++teal;
        if (sameRgb(r.pen.color(), kFwInk) && std::abs(r.pen.color().alphaF() - 0.28) < 0.01)
            ++faded;
    }
    EXPECT_EQ(teal, 4);
    EXPECT_EQ(faded, 14);
}

TEST(FwWebPainterTest, TheMineralLoopNeedsTheDecomposersAndTheToxinViewShowsFaintLines)
{
    auto loops = [](const std::vector<PaintRecord>& records) {
        int n = 0;
        for (const PaintRecord& r : records)
            if (r.kind == PaintRecord::Kind::Path && r.pen.style() != Qt::NoPen
                && sameRgb(r.pen.color(), kFwBrown) && std::abs(r.pen.widthF() - 1.8) < 1e-6)
                ++n;
        return n;
    };
    FwSim sim;
    EXPECT_EQ(loops(record(sim, std::nullopt, false)), 1);
    sim.remove("decomposers");
    const auto without = record(sim, std::nullopt, false);
    EXPECT_EQ(loops(without), 0);
    EXPECT_GT(lines(without, kFwBrown, 1, 1.8), 0);  // the dashed litter arrow stays

    FwSim toxic;
    const auto faint = record(toxic, std::nullopt, true);
    EXPECT_EQ(lines(faint, kFwInk, 0.16, 1.2), 18);
    EXPECT_EQ(lines(faint, kFwInk, 0.7, fwFluxWidth(1400)), 0);
    EXPECT_EQ(loops(faint), 1);
}

TEST(FwWebPainterTest, TheDashedRingHasFourteenArcsAndRepaintsForAnotherColour)
{
    RecordingDevice device(QSize(40, 40));
    {
        QPainter p(&device);
        FwDashedCirclePainter().paint(p, QSizeF(40, 40));
    }
    int arcs = 0;
    for (const PaintRecord& r : device.records())
        if (r.pen.style() != Qt::NoPen && sameRgb(r.pen.color(), kFwAbsentGrey))
            ++arcs;
    EXPECT_EQ(arcs, 14);
    EXPECT_FALSE(FwDashedCirclePainter().shouldRepaint(FwDashedCirclePainter()));
    EXPECT_TRUE(FwDashedCirclePainter(kFwInk).shouldRepaint(FwDashedCirclePainter()));
}

}  // namespace
}  // namespace zirvel::foodweb
