#include "../sim_screen_host.h"
#include "app/features/simulators/sims/plant_transport/view/pt_drawings.h"
#include "app/features/simulators/sims/plant_transport/view/pt_path_drawings.h"
#include "platform/ui/paint/cache_registry.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace zirvel::plant {
namespace {

// The branch's crown comes from its kept picture between the trunk and the fruits, with the water
// and sugar drawn over them: the tree looks as when drawn in full through a branch's weeks, ringed
// or whole, at the large and the small window's stage sizes and off whole pixels.
TEST(PtRingPainter, TheKeptTreeLooksAsDrawnInFullEveryWeek)
{
    platform::ui::CacheRegistry::clearAll();
    struct Window {
        QSizeF size;
        QPointF offset;
    } windows[] = {{{430, 312}, {0, 0}}, {{236, 171}, {0.6, 0.35}}};
    for (const Window& w : windows) {
        for (const bool ringed : {true, false}) {
            for (const int weeks : {0, 1, 3, 6, 2}) {
                const PtRingPainter painter(PtRing{ringed, weeks}, 0.37 + 0.11 * weeks);
                EXPECT_LE(keptPartsDifference(painter, w.size, w.offset, ptKeepStillParts, 2), 3)
                    << (ringed ? "ringed" : "whole") << " week " << weeks << " at " << w.size.width();
            }
        }
        // What moves still moves over the kept tree.
        const PtRing ring{true, 4};
        EXPECT_GT(SimScreenHost::largestDifference(
                      paintedWithKeeping(PtRingPainter(ring, 0.2), w.size, w.offset, ptKeepStillParts, true),
                      paintedWithKeeping(PtRingPainter(ring, 0.7), w.size, w.offset, ptKeepStillParts, true)),
                  60)
            << "the sugar and water moved at " << w.size.width();
    }
}

// The crown's clumps overlap; where two meet the crown is leaf green, not a pale gap. Points of
// the 220 × 160 stage inside exactly two clumps, one for each pair that meets, clear of the
// branches.
TEST(PtRingPainter, TheCrownIsWholeWhereItsClumpsOverlap)
{
    const QPointF overlaps[] = {{67, 26}, {82, 44}, {97, 29}, {109, 17}, {115, 35}, {139, 41}, {151, 41}};
    for (const bool ringed : {false, true}) {
        QImage image(220, 160, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            PtRingPainter(PtRing{ringed, 3}, 0.5).paint(p, QSizeF(220, 160));
        }
        for (const QPointF at : overlaps) {
            const QColor c = image.pixelColor(at.toPoint());
            EXPECT_TRUE(c.green() > c.red() + 40 && c.green() > c.blue() + 40)
                << (ringed ? "ringed" : "whole") << " at " << at.x() << "," << at.y() << ": " << c.name().toStdString();
        }
    }
}

}  // namespace
}  // namespace zirvel::plant
