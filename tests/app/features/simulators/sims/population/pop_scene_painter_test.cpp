#include "app/features/simulators/sims/population/view/pop_scene_painter.h"

#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace zirvel::population {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

QImage painted(const PopScene& scene, QSize size = QSize(360, 260))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    PopScenePainter(scene).paint(p, QSizeF(size));
    return image;
}

int opaquePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

TEST(PopScenePainter, EveryKindFillsItsBoxAndANullBoxDrawsNothing)
{
    const PopFlock pikas{PopFigure::pika, 6.5, QRectF(QPointF(0.08, 0.52), QPointF(0.62, 0.92)), 0.09, 3};
    const PopFlock fish{PopFigure::fish, 20, QRectF(QPointF(0.06, 0.48), QPointF(0.94, 0.95)), 0.1, 19};
    const PopFlock aurelia{PopFigure::aurelia, 10, QRectF(QPointF(0.1, 0.32), QPointF(0.42, 0.86)), 0.085, 11};
    const PopFlock caudatum{PopFigure::caudatum, 10, QRectF(QPointF(0.58, 0.32), QPointF(0.9, 0.86)), 0.1, 13};
    for (const PopScene& scene : {PopScene{PopSceneKind::steppe, 0.6, 0.7, {pikas}}, PopScene{PopSceneKind::lake, 1, 0, {fish}},
                                  PopScene{PopSceneKind::jarTwo, 1, 0, {aurelia, caudatum}},
                                  PopScene{PopSceneKind::jarOne, 1, 0, {aurelia, caudatum}}}) {
        const QImage image = painted(scene);
        // Everything inside the rounded corners is covered.
        EXPECT_EQ(qAlpha(image.pixel(180, 130)), 255) << int(scene.kind);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << int(scene.kind) << ": the corner is rounded off";
        EXPECT_GT(opaquePixels(image), 360 * 260 * 95 / 100) << int(scene.kind);
    }
    RecordingDevice device(QSize(100, 100));
    {
        QPainter p(&device);
        PopScenePainter(PopScene{PopSceneKind::steppe, 1, 1, {pikas}}).paint(p, QSizeF(0, 80));
    }
    EXPECT_TRUE(device.records().empty());
}

TEST(PopScenePainter, FiguresShowAndTheWashFollowsTheGrass)
{
    const PopFlock pikas{PopFigure::pika, 12, QRectF(QPointF(0.08, 0.52), QPointF(0.62, 0.92)), 0.09, 3};
    const QImage bare = painted({PopSceneKind::steppe, 1, 0, {}});
    const QImage crowded = painted({PopSceneKind::steppe, 1, 0, {pikas}});
    int changed = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            changed += bare.pixel(x, y) != crowded.pixel(x, y);
    EXPECT_GT(changed, 1500) << "twelve pikas show";
    // A grazed steppe is straw-coloured: redder than green where the tufts stood.
    const QImage grazed = painted({PopSceneKind::steppe, 0, 0, {}});
    const QColor green(bare.pixel(60, 240));
    const QColor straw(grazed.pixel(60, 240));
    EXPECT_GT(straw.red() - straw.green(), green.red() - green.green());
}

TEST(PopScenePainter, OnlyWhatTheLearnerSeesRepaints)
{
    const PopFlock a{PopFigure::vole, 3.2, QRectF(0.1, 0.5, 0.8, 0.4), 0.07, 5};
    PopFlock reseeded = a;
    reseeded.seed = 6;
    reseeded.size = 0.2;
    PopFlock more = a;
    more.count = 3.3;
    const PopScenePainter base({PopSceneKind::steppe, 0.5, 0, {a}});
    EXPECT_FALSE(PopScenePainter({PopSceneKind::steppe, 0.5, 0, {reseeded}}).shouldRepaint(base));
    EXPECT_TRUE(PopScenePainter({PopSceneKind::steppe, 0.5, 0, {more}}).shouldRepaint(base));
    EXPECT_TRUE(PopScenePainter({PopSceneKind::steppe, 0.6, 0, {a}}).shouldRepaint(base));
    EXPECT_TRUE(PopScenePainter({PopSceneKind::lake, 0.5, 0, {a}}).shouldRepaint(base));
    EXPECT_TRUE(PopScenePainter({PopSceneKind::steppe, 0.5, 0, {}}).shouldRepaint(base));
}

// A figure that comes or goes (the part of a count past its whole figures) fades as one picture:
// its overlapping shapes and outlines do not show through one another, so every pixel is the
// whole figure's at that strength.
TEST(PopScenePainter, AFadingFigureIsTheWholeFigureAtItsStrength)
{
    const auto figureAt = [](PopFigure figure, double opacity) {
        QImage image(QSize(120, 120), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        popPaintFigure(p, QRectF(10, 10, 100, 100), figure, false, opacity);
        return image;
    };
    for (const PopFigure figure : {PopFigure::vole, PopFigure::buzzard, PopFigure::fish, PopFigure::takhi}) {
        const QImage whole = figureAt(figure, 1);
        for (const double opacity : {0.3, 0.6}) {
            const QImage faded = figureAt(figure, opacity);
            int worst = 0;
            int covered = 0;
            for (int y = 0; y < whole.height(); ++y)
                for (int x = 0; x < whole.width(); ++x) {
                    const QRgb w = whole.pixel(x, y);
                    const QRgb f = faded.pixel(x, y);
                    covered += qAlpha(w) == 255;
                    for (const int shift : {0, 8, 16, 24}) {
                        const int expected = int(std::lround(int((w >> shift) & 0xFF) * opacity));
                        worst = std::max(worst, std::abs(int((f >> shift) & 0xFF) - expected));
                    }
                }
            EXPECT_GT(covered, 300) << int(figure);
            EXPECT_LE(worst, 2) << int(figure) << " at " << opacity;
        }
    }
}

}  // namespace
}  // namespace zirvel::population
