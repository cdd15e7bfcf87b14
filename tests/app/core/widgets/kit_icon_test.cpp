#include "app/core/widgets/kit_icon.h"
#include "app/core/theme/app_theme.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <vector>

using namespace zirvel;

namespace {
// The icon painted in a square of `side` pixels over a green ground.
QImage paintedOnGreen(KitIcon icon, quint32 color, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 150, 70));
    KitIconView view(icon, side, color);
    view.setGeometry(QRectF(0, 0, side, side));
    QPainter painter(&image);
    view.paint(&painter, nullptr, nullptr);
    return image;
}

// A point of the 24-unit design box in the painted square.
QColor at(const QImage& image, double x, double y)
{
    const double k = image.width() / 24.0;
    return image.pixelColor(int(x * k), int(y * k));
}
}  // namespace

// A white done-mark on a coloured strip must still show its tick: at the strip's size and at
// double zoom the tick's corner shows the ground, the disc beside it is white.
TEST(KitIcon, AWhiteCheckCircleShowsItsTickOnAColouredGround)
{
    for (const int side : {22, 44}) {
        SCOPED_TRACE(side);
        const QImage image = paintedOnGreen(KitIcon::checkCircle, AppColors::white, side);
        const QColor tick = at(image, 10.5, 15.6);
        EXPECT_LT(tick.red(), 120);
        EXPECT_GT(tick.green(), 100);
        const QColor disc = at(image, 12, 5);
        EXPECT_GT(disc.red(), 230);
        EXPECT_GT(disc.blue(), 230);
    }
}

// A refused mark shows its cross as the ground through the disc, as the done mark shows its
// tick: on the cross's arms and middle the ground, beside them the icon's colour.
TEST(KitIcon, ACancelCircleShowsItsCrossThroughTheDisc)
{
    for (const int side : {22, 44}) {
        SCOPED_TRACE(side);
        const QImage image = paintedOnGreen(KitIcon::cancelCircle, AppColors::white, side);
        for (const QPointF cut : {QPointF(12, 12), QPointF(9.2, 9.2), QPointF(14.8, 9.2)})
            EXPECT_LT(at(image, cut.x(), cut.y()).red(), 120) << cut.x() << "," << cut.y();
        for (const QPointF disc : {QPointF(12, 5), QPointF(12, 19), QPointF(5, 12)})
            EXPECT_GT(at(image, disc.x(), disc.y()).red(), 230) << disc.x() << "," << disc.y();
    }
}

// The bolt is a filled shape inside its box: its middle carries the colour, its corners do not.
TEST(KitIcon, TheBoltIsFilledAndStaysInItsBox)
{
    const QImage image = paintedOnGreen(KitIcon::bolt, AppColors::white, 48);
    EXPECT_GT(at(image, 12, 12).red(), 230);
    for (const QPointF corner : {QPointF(1, 1), QPointF(23, 1), QPointF(1, 23), QPointF(23, 23)})
        EXPECT_LT(at(image, corner.x(), corner.y()).red(), 20);
}

// Play and fast-forward stand side by side on the fast button: play is one filled triangle,
// fast-forward two, each filled, with the ground showing between the first one's back and the
// second one's tip and outside both. Stop, which takes play's place on a running button, is a
// filled square clear of the box's edges.
TEST(KitIcon, FastForwardIsTwoFilledTrianglesWherePlayIsOne)
{
    struct Case {
        KitIcon icon;
        std::vector<QPointF> filled;
        std::vector<QPointF> ground;
    };
    const Case cases[] = {
        {KitIcon::play, {{11, 12}, {9, 8}}, {{4, 12}, {21, 12}, {12, 3}, {12, 21}}},
        {KitIcon::fastForward, {{6, 12}, {14.5, 12}}, {{8.5, 7}, {1.5, 12}, {22.5, 12}, {12, 3}, {12, 21}}},
        {KitIcon::stop, {{12, 12}, {7.5, 7.5}, {16.5, 16.5}}, {{3, 12}, {21, 12}, {12, 3}, {12, 21}}},
    };
    for (const Case& k : cases)
        for (const int side : {24, 48}) {
            SCOPED_TRACE(int(k.icon) * 100 + side);
            const QImage image = paintedOnGreen(k.icon, AppColors::white, side);
            for (const QPointF p : k.filled)
                EXPECT_GT(at(image, p.x(), p.y()).red(), 200) << p.x() << "," << p.y();
            for (const QPointF p : k.ground)
                EXPECT_LT(at(image, p.x(), p.y()).red(), 40) << p.x() << "," << p.y();
        }
}

// The up and down arrows on a pair of step buttons point their own way: each head's stroke lies
// where the other arrow has only ground.
TEST(KitIcon, TheUpAndDownArrowsPointTheirOwnWay)
{
    const QPointF upperHead(9, 8), lowerHead(9, 16);
    for (const int side : {24, 48}) {
        const QImage up = paintedOnGreen(KitIcon::arrowUpward, AppColors::white, side);
        const QImage down = paintedOnGreen(KitIcon::arrowDownward, AppColors::white, side);
        EXPECT_GT(at(up, upperHead.x(), upperHead.y()).red(), 200) << side;
        EXPECT_LT(at(up, lowerHead.x(), lowerHead.y()).red(), 40) << side;
        EXPECT_GT(at(down, lowerHead.x(), lowerHead.y()).red(), 200) << side;
        EXPECT_LT(at(down, upperHead.x(), upperHead.y()).red(), 40) << side;
    }
}

// The pictures of a lab's step buttons: pause is two bars with the ground between them (where
// play is filled), the ruler an outline with its marks, the scales a post with a pan on each arm,
// the timer a ring with its hand; each with the ground at its box's corners.
TEST(KitIcon, TheStepPicturesHaveTheirStrokesWhereTheirShapesAre)
{
    struct Case {
        KitIcon icon;
        std::vector<QPointF> drawn;
        std::vector<QPointF> ground;
    };
    const Case cases[] = {
        {KitIcon::pause, {{8.5, 12}, {15.5, 12}, {8.5, 7}}, {{12, 12}, {3, 12}, {21, 12}, {12, 3}, {12, 21}}},
        {KitIcon::ruler, {{12, 8}, {12, 16}, {2.5, 12}, {10.5, 11}}, {{12, 12}, {12, 4}, {12, 20}}},
        {KitIcon::scales, {{12, 17}, {4.5, 14}, {19.5, 14}, {8, 7}}, {{9.5, 16}, {4.5, 20}, {19.5, 20}}},
        {KitIcon::timer, {{12, 6}, {12, 21}, {12, 11}}, {{8, 13.5}, {16, 15}}},
    };
    for (const Case& k : cases)
        for (const int side : {24, 48}) {
            SCOPED_TRACE(int(k.icon) * 100 + side);
            const QImage image = paintedOnGreen(k.icon, AppColors::white, side);
            for (const QPointF p : k.drawn)
                EXPECT_GT(at(image, p.x(), p.y()).red(), 150) << p.x() << "," << p.y();
            std::vector<QPointF> ground = k.ground;
            ground.insert(ground.end(), {{0.5, 0.5}, {23.5, 0.5}, {0.5, 23.5}, {23.5, 23.5}});
            for (const QPointF p : ground)
                EXPECT_LT(at(image, p.x(), p.y()).red(), 40) << p.x() << "," << p.y();
        }
}

// The warning mark of an unfair comparison is a filled triangle with its exclamation mark cut out,
// as the done mark cuts out its tick: the stroke and the dot show the ground, the triangle beside
// them the icon's colour, and the box's upper corners stay ground.
TEST(KitIcon, AWarningIsAFilledTriangleWithItsMarkCutOut)
{
    for (const int side : {22, 44}) {
        SCOPED_TRACE(side);
        const QImage image = paintedOnGreen(KitIcon::warning, AppColors::white, side);
        for (const QPointF cut : {QPointF(12, 10), QPointF(12, 13), QPointF(12, 17.5)})
            EXPECT_LT(at(image, cut.x(), cut.y()).red(), 120) << cut.x() << "," << cut.y();
        for (const QPointF body :
             {QPointF(12, 5), QPointF(8, 15), QPointF(16, 15), QPointF(12, 20.5)})
            EXPECT_GT(at(image, body.x(), body.y()).red(), 230) << body.x() << "," << body.y();
        for (const QPointF ground : {QPointF(2, 3), QPointF(22, 3), QPointF(12, 23.5)})
            EXPECT_LT(at(image, ground.x(), ground.y()).red(), 40)
                << ground.x() << "," << ground.y();
    }
}
