#include "app/features/bio_figures/bio_fig_chromosome_parts.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;

TEST(ChromosomeParts, TubeWorkedValues)
{
    const F1Tube u = ChromosomePartsFigure::unreplicated();
    ASSERT_EQ(u.spine().size(), 49u);
    EXPECT_DOUBLE_EQ(u.spine()[1].y() - u.spine()[0].y(), 15.5);
    EXPECT_DOUBLE_EQ(u.bottom().y(), 796);
    EXPECT_EQ(u.centromereIndex(), 14);
    EXPECT_NEAR(u.spine()[14].y(), 275.2, 1e-9);
    EXPECT_NEAR(u.radii()[14], 30.72, 1e-9);
    EXPECT_NEAR(u.radii().front(), 48, 1e-6);
    EXPECT_NEAR(u.width(), 96, 1e-6);
    EXPECT_NEAR(u.pLength(), 223.2, 1e-9);
    EXPECT_NEAR(u.qLength(), 520.8, 1e-9);
    EXPECT_EQ(u.at(-1), u.spine().front());
    EXPECT_EQ(u.at(2), u.bottom());

    // Coinciding neighbours give a fixed normal instead of a division by zero.
    const F1Tube dot({{5, 5}, {5, 5}}, {3, 3}, 0);
    EXPECT_EQ(dot.normal(0), QPointF(1, 0));

    // Full outlines carry a cap point at each end, partial ones none.
    EXPECT_EQ(u.outline(10).size(), 2u * 49 + 2);
    const F1Tube rc = ChromosomePartsFigure::replicated().right();
    const double f = rc.centromereIndex() / 48.0;
    EXPECT_EQ(rc.outline(6, 0.06, f - 0.035).size(), 2u * 10);  // points 3 … 12
    EXPECT_EQ(rc.outline(6, f + 0.035, 0.94).size(), 2u * 30);  // points 16 … 45
}

TEST(ChromosomeParts, ReplicatedWorkedValues)
{
    const F1XChromosome x = ChromosomePartsFigure::replicated();
    const auto ci = std::size_t(x.left().centromereIndex());
    EXPECT_NEAR(x.left().spine()[ci].x(), 809.28, 1e-9);
    EXPECT_NEAR(x.right().spine()[ci].x(), 870.72, 1e-9);
    EXPECT_NEAR(x.left().spine().front().x(), 744, 1e-5);  // the pinch fades, never ends
    EXPECT_NEAR(x.right().bottom().x(), 936, 1e-5);
    EXPECT_NEAR(x.centromereRect().width(), 122.88, 1e-9);
    EXPECT_NEAR(x.centromereRect().height(), 72, 1e-6);
    const QRectF k0 = x.kinetochore(0);
    const QRectF k1 = x.kinetochore(1);
    EXPECT_NEAR(k0.width(), 34.56, 1e-6);
    EXPECT_NEAR(k0.height(), 59.52, 1e-6);
    EXPECT_NEAR(k0.center().x(), 759.36, 1e-6);
    EXPECT_NEAR(k1.center().x(), 920.64, 1e-6);
    EXPECT_NEAR(k1.center().y(), 275.2, 1e-9);
}

TEST(ChromosomeParts, RegionsAndPaint)
{
    const ChromosomePartsFigure figure;
    QStringList keys;
    for (const DiagramRegion& r : figure.regions({1264, 848}, std::nullopt))
        keys << r.key;
    EXPECT_EQ(keys, (QStringList{"unrep", "chromatid-a", "centromere", "kinetochore", "p-arm",
                                 "q-arm", "telomere"}));
    EXPECT_DOUBLE_EQ(figure.aspect(), 1264.0 / 848.0);

    QImage image(632, 424, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        figure.paint(p, QSizeF(632, 424), std::nullopt);
    }
    // Scale 0.5: the unreplicated chromatid's body at (165, 250) is blue; the background
    // between the chromosomes stays white.
    const QColor body = image.pixelColor(165, 250);
    EXPECT_GT(body.blue(), body.red() + 60);
    EXPECT_EQ(image.pixelColor(300, 250), QColor(Qt::white));

    QImage empty(10, 10, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::white);
    {
        QPainter p(&empty);
        figure.paint(p, QSizeF(0, 0), std::nullopt);
    }
    EXPECT_EQ(empty.pixelColor(0, 0), QColor(Qt::white));
}

}  // namespace
