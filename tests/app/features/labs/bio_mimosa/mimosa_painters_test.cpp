#include "app/features/labs/bio_mimosa/view/mimosa_painters.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel::labs::bio_mimosa;

namespace {

const QSize kSize(520, 596);

QImage render(const platform::ui::Painter& painter, QSize size = kSize)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    painter.paint(p, QSizeF(size));
    return image;
}

bool greenish(QRgb c)
{
    return qGreen(c) > qRed(c) + 20 && qGreen(c) > qBlue(c) + 20;
}

bool orange(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 70 && qGreen(c) < 140 && qBlue(c) < 90;
}

// A point `r` from `c` at `clockwise` degrees from twelve o'clock.
QPoint around(QPointF c, double r, double clockwise)
{
    const double a = clockwise * M_PI / 180;
    return (c + QPointF(std::sin(a), -std::cos(a)) * r).toPoint();
}

}  // namespace

// The drawing follows the lab: an open leaflet stands across its midrib where a folded, drooped
// leaf has left it, and the plant at rest on the result has no floor.
TEST(MimosaPainter, TheLeafIsDrawnWhereTheLabHasIt)
{
    const MimosaGeo geo{QSizeF(kSize)};
    MimosaLab lab;
    // An open leaflet of pair 4 on pinna 1 of leaf 1: 6 units out from its pair across the midrib.
    const double a = MimosaGeo::pinnaAngle(1, 1, 0, 0) + 80;
    const QPointF leaflet = geo.pinnaPoint(1, 1, 0, 0, 40) + mimosaDir(a) * (6 * geo.u());
    const QImage open = render(MimosaPainter({.lab = lab, .now = 0, .floor = false}));
    EXPECT_TRUE(greenish(open.pixel(leaflet.toPoint())));
    // Nothing of the floor: the stage stays white below the floor line.
    EXPECT_EQ(open.pixel(60, kSize.height() - 6), qRgb(255, 255, 255));

    lab.step = MimosaStep::hold;
    ASSERT_TRUE(lab.hold(1, 0));
    const QImage drooped = render(MimosaPainter({.lab = lab, .now = 3, .floor = true}));
    EXPECT_FALSE(greenish(drooped.pixel(leaflet.toPoint())));
    EXPECT_NE(drooped.pixel(60, kSize.height() - 6), qRgb(255, 255, 255));
    // The drooped pinna's midrib, 60 units out, is drawn where the hit test finds it.
    const QPointF rib = geo.pinnaPoint(1, 1, 1, 1, 60);
    EXPECT_TRUE(greenish(drooped.pixel(rib.toPoint())) || qGray(drooped.pixel(rib.toPoint())) < 120);
}

// The press ring fills clockwise from twelve o'clock: at 0.15 s its first quarter is orange and
// the rest cream; the hint ring is dashed.
TEST(MimosaPainter, ThePressRingFillsClockwiseFromTheTop)
{
    const QPointF at(80, 80);  // away from the plant
    const QImage quarter = render(MimosaPainter({.lab = {}, .now = 1.15, .pressAt = at, .pressStart = 1, .floor = false}));
    for (double deg : {10.0, 45.0, 80.0})
        EXPECT_TRUE(orange(quarter.pixel(around(at, 24, deg)))) << deg;
    for (double deg : {120.0, 200.0, 280.0, 340.0})
        EXPECT_FALSE(orange(quarter.pixel(around(at, 24, deg)))) << deg;
    const QImage full = render(MimosaPainter({.lab = {}, .now = 1.6, .pressAt = at, .pressStart = 1, .floor = false}));
    for (double deg : {10.0, 120.0, 200.0, 340.0})
        EXPECT_TRUE(orange(full.pixel(around(at, 24, deg)))) << deg;

    // Twelve dashes of 15° every 30° from three o'clock: 7.5° past it is dashed, 22.5° is a gap.
    const QImage hint = render(MimosaPainter({.lab = {}, .now = 0, .hint = at, .floor = false}));
    const double r = 3 * 2 + 15;
    EXPECT_TRUE(orange(hint.pixel(around(at, r, 90 - 7.5))));
    EXPECT_FALSE(orange(hint.pixel(around(at, r, 90 - 22.5))));
}

// The fast-forward clock's hand makes three turns: at a third it is back at twelve o'clock.
TEST(MimosaPainter, TheClockHandTurnsThreeTimes)
{
    const QSize box(40, 40);
    const QPointF c(20, 20);
    const struct Row {
        double progress;
        double clockwise;  // where the hand points
    } rows[] = {{0, 0}, {1.0 / 12, 90}, {1.0 / 3, 0}, {0.5, 180}, {1, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.progress);
        const QImage face = render(MimosaClockPainter(row.progress), box);
        EXPECT_TRUE(orange(face.pixel(around(c, 9, row.clockwise))));
        EXPECT_FALSE(orange(face.pixel(around(c, 9, row.clockwise + 180))));
    }
}
