// The bench drawings on a real raster: what each shows, where, and when a new value repaints.
#include "app/features/simulators/sims/enzyme_lab/model/el_geometry.h"
#include "app/features/simulators/sims/enzyme_lab/view/el_paint.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;

QImage draw(const platform::ui::Painter& painter, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    painter.paint(p, QSizeF(size));
    return image;
}

bool near(QRgb a, QRgb b, int tolerance = 40)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
               + std::abs(qBlue(a) - qBlue(b))
           <= tolerance;
}

int countNear(const QImage& image, QRect area, QRgb colour, int tolerance = 40)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += near(image.pixel(x, y), colour, tolerance) && qAlpha(image.pixel(x, y)) > 200;
    return n;
}

TEST(ElPaint, StageSetsTheFieldWidthAndDrawsEveryParticle)
{
    auto field = std::make_shared<ElField>(7);
    field->setEnzymeCount(1);
    field->setSubstrateCount(0);
    ElEnzP& e = field->enzymesForTest()[0];
    e.pos = {0.8, 0.5};
    e.angle = 0;
    const QImage image = draw(ElStagePainter(field, false, 0), {400, 200});
    EXPECT_DOUBLE_EQ(field->width, 2.0);
    // The enzyme body (0xFF9564B0) below its site, the background elsewhere.
    const QPoint body = (e.site() * 200 + QPointF(0, 0.08 * 200)).toPoint();
    EXPECT_GT(countNear(image, QRect(body - QPoint(4, 4), QSize(9, 9)), 0xFF9564B0, 60), 20);
    EXPECT_TRUE(near(image.pixel(40, 40), 0xFFF2F8FC, 6));

    // A denatured enzyme turns pale when fully unfolded.
    e.denatured = true;
    e.morph = 1;
    const QImage pale = draw(ElStagePainter(field, false, 1), {400, 200});
    EXPECT_LT(countNear(pale, QRect(body - QPoint(4, 4), QSize(9, 9)), 0xFF9564B0, 20), 5);

    EXPECT_TRUE(ElStagePainter(field, false, 2).shouldRepaint(ElStagePainter(field, false, 1)));
    EXPECT_FALSE(ElStagePainter(field, false, 2).shouldRepaint(ElStagePainter(field, false, 2)));
    EXPECT_TRUE(ElStagePainter(field, true, 2).shouldRepaint(ElStagePainter(field, false, 2)));
    // Nothing breaks on an empty box.
    draw(ElStagePainter(field, false, 3), {0, 0});
}

TEST(ElPaint, PreviewIsOneFixedScene)
{
    const auto field = elPreviewField();
    EXPECT_EQ(elPreviewField(), field);  // every card shares it
    EXPECT_EQ(field->enzymes().size(), 4u);
    // The complexes formed early released their products.
    EXPECT_FALSE(field->products().empty());
    // A second field built the same way is the same scene.
    ElField again(5);
    again.setEnzymeCount(4);
    again.setSubstrateCount(9);
    again.pendingBinds = 3;
    for (int i = 0; i < 90; ++i)
        again.step(1.0 / 60, i < 40 ? 0.4 : 100, 1);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(again.enzymes()[i].pos, field->enzymes()[i].pos);
}

TEST(ElPaint, KeptFiguresMatchTheVectorStage)
{
    // A busy tube (enzymes native, unfolding and inhibited; substrates; pieces or bubbles) drawn
    // from kept images and as vectors: the same figures in the same places, the edges moved by
    // headings rounded to 1.4° (under a pixel at a glyph's far end).
    for (bool bubbles : {false, true}) {
        ElField field(11);
        field.setEnzymeCount(9);
        field.setSubstrateCount(30);
        field.setDenatured(0.3);
        field.setInhibited(ElInhibitor::noncompetitive, 0.3);
        field.pendingBinds = 20;
        for (int i = 0; i < 240; ++i)
            field.step(1.0 / 60, 0.3, 1.5, 0.2, bubbles);
        const QSize size(360, 430);
        const auto paint = [&](bool kept) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            elPaintStage(p, QSizeF(size), &field, kept);
            return image;
        };
        const QImage kept = paint(true), vector = paint(false);
        double total = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = kept.pixel(x, y), b = vector.pixel(x, y);
                total += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                   std::abs(qBlue(a) - qBlue(b))});
            }
        }
        EXPECT_LT(total / (size.width() * size.height()), 4.0) << bubbles;  // levels per pixel
        // Each kind of figure covers the same area either way.
        for (QRgb colour : {QRgb(0xFF9564B0), QRgb(0xFFFC9D36), QRgb(0xFFFDBF7A)}) {
            const int k = countNear(kept, kept.rect(), colour, 30);
            const int v = countNear(vector, vector.rect(), colour, 30);
            EXPECT_NEAR(k, v, 0.06 * v + 20) << bubbles << " " << std::hex << colour;
        }
        EXPECT_FALSE(field.products().empty()) << bubbles;
    }
}

TEST(ElPaint, SpotPlateShowsAtMostTwentyAndRingsTheEndSpot)
{
    const QSize size(144, 176);
    const std::vector<quint32> brown(25, 0xFFB9772A);
    const QImage image = draw(ElSpotPlatePainter(brown, 2), size);
    const ElPlateLayout l = elPlateLayout(QSizeF(size));
    const auto wellPx = [&](int i) { return (l.origin + elWell(i) * l.scale).toPoint(); };
    for (int i : {0, 7, 19})
        EXPECT_GT(countNear(image, QRect(wellPx(i) - QPoint(3, 3), QSize(7, 7)), 0xFFB9772A, 60), 10)
            << i;
    // The ring on well 2 shows green at its rim, 13 units out.
    const QPoint rim = wellPx(2) + QPoint(0, int(13 * l.scale));
    EXPECT_GT(countNear(image, QRect(rim - QPoint(2, 2), QSize(5, 5)), 0xFF1A936F, 80), 3);
    const QImage noRing = draw(ElSpotPlatePainter(brown, 20), size);
    EXPECT_EQ(countNear(noRing, image.rect(), 0xFF1A936F, 30), 0);

    EXPECT_FALSE(ElSpotPlatePainter({0xFF000000}, {}).shouldRepaint(ElSpotPlatePainter({0xFFFFFFFF}, {})));
    EXPECT_TRUE(ElSpotPlatePainter({1, 2}, {}).shouldRepaint(ElSpotPlatePainter({1}, {})));
}

TEST(ElPaint, FoamRisesInTheTubeAndStopsAtTheTop)
{
    // Rows down the tube's middle that the foam changes from the empty tube.
    const QSize size(84, 300);
    const QImage empty = draw(ElFoamTubePainter(ElFoamTube{0}), size);
    const int x = int(elTubeLayout(QSizeF(size), 9.5).origin.x());
    const auto foamRows = [&](double mm) {
        const QImage image = draw(ElFoamTubePainter(ElFoamTube{mm}), size);
        int rows = 0;
        for (int y = 0; y < size.height(); ++y)
            rows += !near(image.pixel(x, y), empty.pixel(x, y), 30);
        return rows;
    };
    const double unitsPerPx = elTubeLayout(QSizeF(size), 9.5).scale;
    EXPECT_EQ(foamRows(0.3), 0);
    EXPECT_NEAR(foamRows(55), 48 * unitsPerPx, 4);
    EXPECT_GT(foamRows(110), foamRows(55) + 30 * unitsPerPx);  // the clamp hides the very top
    EXPECT_EQ(foamRows(150), foamRows(110));

    const ElFoamTube still{20, 0xFF8E2E2A, false, 9.5, 0, 0.1};
    ElFoamTube later = still;
    later.phase = 0.2;
    EXPECT_FALSE(ElFoamTubePainter(later).shouldRepaint(ElFoamTubePainter(still)));
    later.bubbleVigor = 2;
    ElFoamTube earlier = later;
    earlier.phase = 0.1;
    EXPECT_TRUE(ElFoamTubePainter(later).shouldRepaint(ElFoamTubePainter(earlier)));
    draw(ElFoamTubePainter(still), {26, 300});  // too narrow: draws nothing, never fails
}

TEST(ElPaint, ProductGaugeFillsFromTheBottom)
{
    const struct {
        double fraction;
        int filledRows;
    } cases[] = {{-0.5, 0}, {0.5, 50}, {1.3, 100}};
    for (const auto& c : cases) {
        const QImage image = draw(ElProductBarPainter(c.fraction), {40, 100});
        int rows = 0;
        for (int y = 3; y < 97; ++y)
            rows += near(image.pixel(20, y), 0xFFFDBF7A, 20);
        EXPECT_NEAR(rows, std::min(std::max(c.filledRows - 3, 0), 94), 2) << c.fraction;
    }
}

}  // namespace
