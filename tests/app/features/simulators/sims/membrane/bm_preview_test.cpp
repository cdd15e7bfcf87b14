#include "app/features/simulators/sims/membrane/view/bm_preview.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::membrane {
namespace {

QImage drawn(QSizeF size)
{
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    BmPreviewPainter().paint(p, size);
    return image;
}

// The preview run is made once, three seconds into 36 small and 12 large particles started on
// the left behind 6 pores: some small ones have passed, no large one has.
TEST(BmPreview, TheRunIsMadeOnceThreeSecondsIn)
{
    const auto run = bmPreviewRun();
    EXPECT_EQ(run.get(), bmPreviewRun().get());
    EXPECT_NEAR(run->time, 3.0, 1e-9);
    EXPECT_EQ(run->kinds, BmKinds::both);
    EXPECT_EQ(run->pores, 6);
    EXPECT_EQ(run->smallLeft() + run->smallRight(), 36);
    EXPECT_EQ(run->largeLeft(), 12);
    EXPECT_EQ(run->largeRight(), 0);
    EXPECT_GT(run->smallRight(), 0);
}

// Two cards draw the same picture, and drawing does not step the shared run; the box keeps twice
// its height as its width in a wide card, centred.
TEST(BmPreview, TwoCardsShowTheSamePictureAndNothingSteps)
{
    const auto run = bmPreviewRun();
    const double time = run->time;
    const std::vector<BmParticle> particles = run->particles;
    const QImage first = drawn(QSizeF(320, 120));
    const QImage second = drawn(QSizeF(320, 120));
    EXPECT_EQ(first, second);
    EXPECT_EQ(run->time, time);
    ASSERT_EQ(run->particles.size(), particles.size());
    for (std::size_t i = 0; i < particles.size(); ++i)
        EXPECT_EQ(run->particles[i].x, particles[i].x);
    // In a 320 × 120 card the box is 240 × 120: the 40 px either side stay blank.
    for (int y = 0; y < 120; y += 7) {
        EXPECT_EQ(first.pixel(10, y), qRgb(255, 255, 255));
        EXPECT_EQ(first.pixel(309, y), qRgb(255, 255, 255));
    }
    EXPECT_FALSE(BmPreviewPainter().shouldRepaint(BmPreviewPainter()));
}

}  // namespace
}  // namespace zirvel::membrane
