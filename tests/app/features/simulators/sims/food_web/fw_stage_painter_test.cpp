#include "app/features/simulators/sims/food_web/view/fw_stage_painter.h"

#include "app/features/simulators/sims/food_web/model/fw_controller.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>
#include <memory>

namespace zirvel::foodweb {
namespace {

constexpr QSizeF kStage(800, 500);

QImage painted(const FwStagePainter& painter)
{
    QImage image(kStage.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    painter.paint(p, kStage);
    return image;
}

// How many pixels differ by more than one level outside `areas` (as the view repaints them, two
// pixels wider).
int differingOutside(const QImage& a, const QImage& b, const std::vector<QRectF>& areas)
{
    QRegion covered;
    for (const QRectF& r : areas)
        covered += r.adjusted(-2, -2, 2, 2).toAlignedRect();
    int outside = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                                    std::abs(qBlue(u) - qBlue(v))});
            if (d > 1 && !covered.contains(QPoint(x, y)))
                ++outside;
        }
    return outside;
}

// From one frame of a run to the next, every pixel that draws differently lies in the areas the
// new value names: the arrows whose width moved, the bars whose fill moved, the nodes whose dots
// or amounts changed. A stage left as it was names none.
TEST(FwStagePainterTest, ARunsFrameNamesEveryAreaThatDrawsDifferently)
{
    struct Case {
        const char* name;
        bool toxin;
        const char* removed;
    };
    const Case cases[] = {
        {"the web without the wolf", false, "wolf"},
        {"the web without the voles", false, "vole"},
        {"the toxin climbing the web", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FwSim sim;
        if (c.removed)
            sim.remove(QString::fromLatin1(c.removed));
        sim.toxinOn = c.toxin;
        const FwStageLook look{.toxin = c.toxin, .selected = c.toxin ? std::nullopt : std::optional<QString>("gazelle")};
        int changedFrames = 0;
        auto before = std::make_unique<FwStagePainter>(sim, look);
        QImage then = painted(*before);
        for (int frame = 0; frame < 40; ++frame) {
            // Frames of a quarter second: a few of the 60 Hz frames' changes at once.
            sim.advance(kFwYearsPerSecond * 0.25);
            auto now = std::make_unique<FwStagePainter>(sim, look);
            const auto areas = now->changedAreas(*before, kStage);
            ASSERT_TRUE(areas.has_value()) << frame;
            const QImage shown = painted(*now);
            EXPECT_EQ(differingOutside(then, shown, *areas), 0) << frame;
            changedFrames += areas->empty() ? 0 : 1;
            before = std::move(now);
            then = shown;
        }
        EXPECT_GT(changedFrames, 0);
        // The same model again: nothing to repaint.
        const FwStagePainter again(sim, look);
        EXPECT_TRUE(again.changedAreas(*before, kStage)->empty());
    }
}

TEST(FwStagePainterTest, AnotherLookOrAnotherMissingSpeciesIsTheWholeStage)
{
    FwSim sim;
    const FwStagePainter gazelle(sim, {.selected = QStringLiteral("gazelle")});
    EXPECT_FALSE(FwStagePainter(sim, {.selected = QStringLiteral("wolf")}).changedAreas(gazelle, kStage));
    EXPECT_FALSE(FwStagePainter(sim, {.toxin = true}).changedAreas(gazelle, kStage));
    sim.remove(QStringLiteral("wolf"));
    EXPECT_FALSE(FwStagePainter(sim, {.selected = QStringLiteral("gazelle")}).changedAreas(gazelle, kStage));
}

}  // namespace
}  // namespace zirvel::foodweb
