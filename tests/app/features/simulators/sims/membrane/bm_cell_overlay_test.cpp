#include "../sim_screen_host.h"
#include "app/features/simulators/sims/membrane/view/bm_cell_overlay.h"
#include "app/features/simulators/sims/membrane/view/bm_plant_painter.h"
#include "app/features/simulators/sims/membrane/view/bm_rbc_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <cmath>
#include <memory>
#include <optional>

namespace zirvel::membrane {
namespace {

std::shared_ptr<platform::ui::Painter> plantAt(double v, double pct, double clock, double rate = -0.05)
{
    auto cell = std::make_shared<BmPlantCell>();
    cell->v = v;
    cell->rate = rate;
    return std::make_shared<BmPlantPainter>(cell, pct, [clock] { return clock; });
}

std::shared_ptr<platform::ui::Painter> redAt(double v, double pct, double clock, bool burst = false)
{
    auto cell = std::make_shared<BmRedCell>();
    cell->v = v;
    cell->rate = burst ? 0 : -0.05;
    cell->burst = burst;
    return std::make_shared<BmRbcPainter>(cell, pct, [clock] { return clock; });
}

// The outline moves by half a pixel at most, volume 1 is kept exactly, and without a size to go
// by the volume is shown as it is.
TEST(BmCellOverlay, TheShownVolumeMovesTheOutlineByHalfAPixelAtMost)
{
    const double radius = 103;
    for (double v : {0.2, 0.303, 0.5, 0.7712, 0.98, 1.0, 1.2, 1.55}) {
        SCOPED_TRACE(v);
        const double shown = bmShownVolume(v, radius);
        EXPECT_LE(std::abs(std::sqrt(shown) - std::sqrt(v)) * radius, 0.25 + 1e-9);
    }
    EXPECT_EQ(bmShownVolume(1.0, radius), 1.0);
    EXPECT_EQ(bmShownVolume(1.0, 37.3), 1.0);
    // A run of small changes shares one shown volume until the outline has moved.
    EXPECT_EQ(bmShownVolume(0.6, radius), bmShownVolume(0.6005, radius));
    EXPECT_NE(bmShownVolume(0.6, radius), bmShownVolume(0.61, radius));
    EXPECT_EQ(bmShownVolume(0.6, 0), 0.6);
    EXPECT_EQ(bmShownVolume(0.6, std::nan("")), 0.6);
}

// Both cells with their still parts kept as images look like the cells drawn in full: the
// onion cell swollen, full and plasmolysed, the red cell normal, crenated, swollen and burst, at
// the regular and the compact card size and placed off whole pixels. Each is painted after
// another volume, salt or size was kept, so a picture kept for that one would show.
TEST(BmCellOverlay, TheKeptPartsLookLikeTheCellsDrawnInFull)
{
    struct Case {
        const char* name;
        std::shared_ptr<platform::ui::Painter> before, painter;
        QSizeF size;
        QPointF offset;
    } cases[] = {
        {"plant full", plantAt(0.5, 5, 0.2), plantAt(1.0, 0.9, 0.7), {320, 260}, {0.3, 0.6}},
        {"plant swollen", plantAt(1.0, 0.9, 0.2), plantAt(1.25, 0, 0.7), {320, 260}, {0, 0}},
        {"plant plasmolysed", plantAt(0.95, 5, 0.2), plantAt(0.4, 5, 1.1), {320, 260}, {0.5, 0.25}},
        {"plant compact", plantAt(0.4, 5, 0.2), plantAt(0.42, 5, 1.1), {190, 150}, {0.7, 0.1}},
        {"red normal", redAt(0.6, 5, 0.2), redAt(1.0, 0.9, 0.7), {300, 260}, {0.3, 0.6}},
        {"red crenated", redAt(0.9, 5, 0.2), redAt(0.52, 5, 1.3), {300, 260}, {0, 0}},
        {"red swollen", redAt(1.2, 0.3, 0.2), redAt(1.45, 0.3, 0.4), {190, 150}, {0.5, 0.5}},
        {"red burst", redAt(1.45, 0, 0.2), redAt(1.55, 0, 0.4, true), {300, 260}, {0.25, 0.75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paintedWithKeeping(*c.before, c.size, c.offset, bmKeepCellParts, true);
        EXPECT_LE(keptPartsDifference(*c.painter, c.size, c.offset, bmKeepCellParts, 2), 2);
    }
}

// The water dots and arrows are drawn over the kept parts on every frame: a later clock moves
// them, a flow the other way turns the arrows.
TEST(BmCellOverlay, TheWaterDotsAndArrowsMoveOverTheKeptCell)
{
    const QSizeF size(320, 260);
    for (const auto& [early, later] :
         {std::pair{plantAt(0.6, 5, 0.2), plantAt(0.6, 5, 0.9)}, std::pair{redAt(0.7, 5, 0.2), redAt(0.7, 5, 0.9)},
          std::pair{plantAt(0.6, 5, 0.2, -0.05), plantAt(0.6, 5, 0.2, 0.05)}}) {
        const QImage a = paintedWithKeeping(*early, size, {}, bmKeepCellParts, true);
        const QImage b = paintedWithKeeping(*later, size, {}, bmKeepCellParts, true);
        EXPECT_GT(SimScreenHost::largestDifference(a, b), 60);
        EXPECT_LE(SimScreenHost::largestDifference(b, paintedWithKeeping(*later, size, {}, bmKeepCellParts, false)),
                  2);
    }
}

// From one frame to the next a cell repaints only the box of what moved: every pixel the two
// frames draw differently lies in the areas the new value names; a new solution, or the red cell
// bursting, repaints the whole picture, and a burst cell's ghost repaints nothing.
TEST(BmCellOverlay, ACellRepaintsOnlyWhereItsPictureChanged)
{
    const auto plant = [](double v, double rate, double pct = 5.0,
                          std::optional<double> body = std::nullopt) -> platform::ui::PainterPtr {
        auto cell = std::make_shared<BmPlantCell>(BmPlantCell{.v = v, .rate = rate});
        return std::make_shared<BmPlantPainter>(cell, pct, [] { return 0.0; }, body);
    };
    const auto red = [](double v, double rate, bool burst = false, double pct = 5.0,
                        std::optional<double> body = std::nullopt) -> platform::ui::PainterPtr {
        auto cell = std::make_shared<BmRedCell>(BmRedCell{.v = v, .burst = burst, .rate = rate});
        return std::make_shared<BmRbcPainter>(cell, pct, [] { return 0.0; }, body);
    };
    const auto drawn = [](const platform::ui::Painter& painter, QSizeF size) {
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        painter.paint(p, size);
        return image;
    };
    const struct {
        const char* name;
        platform::ui::PainterPtr before, after;
        bool whole;   // the whole picture repaints
        bool nothing; // no area repaints
    } cases[] = {
        {"plant shrinking, water leaving", plant(0.9, -0.05), plant(0.87, -0.05), false, false},
        {"plant swelling against its wall", plant(1.1, 0.03, 0.0), plant(1.14, 0.03, 0.0), false, false},
        {"plant's arrows stop", plant(0.7, -0.05), plant(0.7, 0.0), false, false},
        {"plant's arrows turn inward", plant(0.7, -0.05, 0.0), plant(0.72, 0.05, 0.0), false, false},
        {"plant in another solution", plant(0.9, -0.05, 0.9), plant(0.9, -0.05, 5.0), true, false},
        {"red cell crenating", red(0.8, -0.1), red(0.74, -0.1), false, false},
        {"red cell swelling", red(1.3, 0.1, false, 0.0), red(1.4, 0.1, false, 0.0), false, false},
        {"red cell bursting", red(1.54, 0.1, false, 0.0), red(1.55, 0.0, true, 0.0), true, false},
        {"burst red cell", red(1.55, 0.0, true, 0.0), red(1.55, 0.0, true, 0.0), false, true},
        // A body drawn a few frames behind its cell, and catching up.
        {"plant body held", plant(0.9, -0.05), plant(0.87, -0.05, 5.0, 0.9), false, false},
        {"plant body catching up", plant(0.84, -0.05, 5.0, 0.9), plant(0.83, -0.05), false, false},
        {"red body held", red(0.8, -0.1), red(0.74, -0.1, false, 5.0, 0.8), false, false},
        {"red body catching up", red(0.72, -0.1, false, 5.0, 0.8), red(0.7, -0.1), false, false},
    };
    for (const QSizeF size : {QSizeF(320, 260), QSizeF(404, 452), QSizeF(205, 190)}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << size.width() << "x" << size.height());
            const auto areas = c.after->changedAreas(*c.before, size);
            ASSERT_EQ(!areas.has_value(), c.whole);
            if (!areas)
                continue;
            EXPECT_EQ(areas->empty(), c.nothing);
            QRegion repainted;
            for (const QRectF& r : *areas)
                repainted += r.toAlignedRect();
            // At the size the wide layout shows them, the areas leave much of the picture alone.
            if (!c.nothing && size == QSizeF(404, 452))
                EXPECT_LT(double(repainted.boundingRect().width()) * repainted.boundingRect().height(),
                          0.9 * size.width() * size.height());
            const QImage a = drawn(*c.before, size);
            const QImage b = drawn(*c.after, size);
            int outside = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    if (a.pixel(x, y) != b.pixel(x, y) && !repainted.contains(QPoint(x, y)))
                        ++outside;
            EXPECT_EQ(outside, 0);
        }
    }
}

// While both cells change, one body follows its cell a frame and neither on a frame that renews the
// texts; a cell that changes alone follows every other frame; asked twice on one frame the answer
// stands; new cards start from the cells' own volumes.
TEST(BmCellOverlay, TheBodiesTakeTurnsWhileBothCellsChange)
{
    const struct {
        long frame;
        std::array<double, 2> volumes;
        bool texts;
        std::array<double, 2> drawn;
        bool restart = false;
    } steps[] = {
        {0, {0.90, 0.80}, false, {0.90, 0.80}},
        {1, {0.89, 0.79}, false, {0.89, 0.80}},
        {1, {0.89, 0.79}, false, {0.89, 0.80}},
        {2, {0.88, 0.78}, false, {0.89, 0.78}},
        {3, {0.87, 0.77}, true, {0.89, 0.78}},
        {4, {0.86, 0.76}, false, {0.86, 0.78}},
        {5, {0.86, 0.75}, false, {0.86, 0.75}},
        {6, {0.85, 0.75}, false, {0.85, 0.75}},
        {7, {0.84, 0.75}, true, {0.85, 0.75}},
        {8, {0.84, 0.75}, false, {0.84, 0.75}},
        {9, {0.84, 0.75}, false, {0.84, 0.75}},
        {9, {0.50, 1.20}, true, {0.50, 1.20}, true},
        {10, {0.49, 1.21}, false, {0.49, 1.20}},
    };
    BmBodyTurns turns;
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "frame " << step.frame);
        if (step.restart)
            turns.restart();
        EXPECT_EQ(turns.bodyVolumes(step.volumes, step.frame, step.texts), step.drawn);
    }
}

}  // namespace
}  // namespace zirvel::membrane
