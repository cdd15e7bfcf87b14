#include "app/features/labs/bio_leaf_colors/view/bio_leaf_colors_painters.h"
#include "platform/ui/paint/path_measure.h"
#include "support/ui/image_difference.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

using namespace zirvel::labs::leaf;

namespace {

// Strip 0 of a summer leaf in its jar, painted on white at 440 × 306.
QImage stripImage(double front, double lower, double strength)
{
    const LeafGeo geo(QSizeF(440, 306));
    QImage image(440, 306, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    paintStripInJar(p, geo, 0, LeafSeason::summer, front, lower, strength);
    return image;
}

}  // namespace

TEST(LeafColorsPainters, BandsOfAPaleStripStayFaintAndJumpToStrongAtSixRubs)
{
    // The carotene band's middle, read in its green channel over the wet paper.
    const LeafGeo geo(QSizeF(440, 306));
    const QPoint at(int(geo.strip(0, 1).center().x()), int(geo.bandY(0, 1, LeafPigment::carotene)));
    const double wet = 0xF1, pigment = 0xA0;
    const std::pair<double, double> cases[] = {{0.5, 0.26}, {0.59, 0.296}, {0.6, 0.75}, {1, 1}};
    for (auto [strength, alpha] : cases) {
        const double g = stripImage(1, 1, strength).pixelColor(at).green();
        EXPECT_NEAR((wet - g) / (wet - pigment), alpha, 0.02) << strength;
    }
}

TEST(LeafColorsPainters, AStripNotYetDippedHangsAboveTheSolventWithTheLiveSpot)
{
    const LeafGeo geo(QSizeF(440, 306));
    const QRectF hanging = geo.strip(0, 0);
    EXPECT_DOUBLE_EQ(geo.solventTop() - hanging.bottom(), 10);
    EXPECT_DOUBLE_EQ(geo.strip(0, 1).bottom() - geo.solventTop(), 14);
    // The spot sits on the hanging strip's pencil line in the summer spot colour, with no bands.
    const QImage image = stripImage(0, 0, 0.4);
    const QColor spot = image.pixelColor(QPoint(int(hanging.center().x()), int(geo.spotY(0, 0)) + 3));
    const QColor paper = image.pixelColor(QPoint(int(hanging.center().x()), int(geo.spotY(0, 0)) - 40));
    EXPECT_EQ(paper, QColor(Qt::white));
    EXPECT_LT(spot.green(), 0xF0);
    EXPECT_GT(spot.green(), spot.red());
}

// The stage is painted as a kept still image and a moving band over it; together they must show
// what the whole stage shows, with nothing that moves falling outside its band.
TEST(LeafColorsPainters, TheStillImageAndTheMovingBandTogetherShowTheWholeStage)
{
    struct Case {
        LeafStep step;
        LeafSeason first;
        double now;
    };
    const Case cases[] = {{LeafStep::dip, LeafSeason::summer, 0.3},  {LeafStep::dip, LeafSeason::summer, 5},
                          {LeafStep::compare, LeafSeason::summer, 9}, {LeafStep::compare, LeafSeason::summer, 12},
                          {LeafStep::compare, LeafSeason::autumn, 10}, {LeafStep::rub, LeafSeason::summer, 1}};
    for (const QSizeF size : {QSizeF(458.9, 343.5), QSizeF(260, 330)}) {
        const LeafGeo geo(size);
        for (const Case& c : cases) {
            LeafColorsLab lab;
            lab.reset(c.first);
            for (int i = 0; i < 8; ++i)
                lab.rubOnce();
            lab.step = LeafStep::dip;
            lab.dip(0);
            if (c.step == LeafStep::compare) {
                lab.step = LeafStep::compare;
                lab.startCompare(8);
            }
            lab.step = c.step;
            const auto hint = leafHintFor(lab, geo);
            QImage whole(size.toSize(), QImage::Format_ARGB32_Premultiplied);
            QImage parts = whole;
            whole.fill(Qt::white);
            parts.fill(Qt::white);
            {
                QPainter p(&whole);
                LeafStagePainter(geo, lab, c.now, hint).paint(p, size);
            }
            {
                QPainter p(&parts);
                LeafStagePainter(geo, lab, c.now, hint, LeafStageLayer::still).paint(p, size);
                const QRectF band = geo.movingBand(lab.step);
                p.translate(band.topLeft());
                p.setClipRect(QRectF(QPointF(), band.size()));
                LeafStagePainter(geo, lab, c.now, hint, LeafStageLayer::moving, band.topLeft()).paint(p, band.size());
            }
            int differing = 0;
            for (int y = 0; y < whole.height(); ++y)
                for (int x = 0; x < whole.width(); ++x) {
                    const QColor a = whole.pixelColor(x, y), b = parts.pixelColor(x, y);
                    if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 6)
                        ++differing;
                }
            EXPECT_EQ(differing, 0) << "step " << int(c.step) << " at " << c.now << " on " << size.width();
        }
    }
}

// The dashed leaders and links are drawn from each pixel's distance to its dash: the same
// dashes as Qt's round-capped outline of the 5-on, 4-off pattern, at the stage's scale and at
// one to one, steep or flat; only the smoothed edges differ, by a few levels.
TEST(LeafColorsPainters, DashesLookLikeQtsRoundCappedDashes)
{
    const struct Row {
        double scale;
        QPointF from, to;
        double width;
    } rows[] = {
        {1.7, {4.3, 10.2}, {41.7, 19.9}, 1.4},   // a leader
        {1.7, {3.1, 30.6}, {60.2, 8.4}, 2.4},    // a link climbing
        {1, {5, 5}, {5.5, 50}, 2.4},              // nearly upright, 48 long: the last dash cut short
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.width);
        const auto draw = [&](bool qt) {
            QImage image(140, 100, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(row.scale, row.scale);
            const QColor colour(0xF0, 0x66, 0x2B, 200);
            if (!qt) {
                paintLeafDash(p, row.from, row.to, colour, row.width);
                return image;
            }
            QPainterPath line(row.from);
            line.lineTo(row.to);
            QPen pen(colour, row.width);
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            p.drawPath(platform::ui::dashPath(line, {5, 4}));
            return image;
        };
        const QImage ours = draw(false), qts = draw(true);
        // Measured: at most 20 levels apart, on fewer than 50 edge pixels more than 6 apart.
        EXPECT_LE(test_support::imageDifference(ours, qts).worst, 24);
        EXPECT_LT(test_support::imageDifference(ours, qts, 6).over, 60);
    }
}
