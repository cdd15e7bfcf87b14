#include "app/features/simulators/sims/plant_growth/view/pg_drawings.h"

#include "../sim_screen_host.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::plant_growth {
namespace {

QImage painted(const platform::ui::Painter& painter, QSize size)
{
    QImage image(size.isEmpty() ? QSize(4, 4) : size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    painter.paint(p, QSizeF(size));
    p.end();
    return image;
}

bool blank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

double length(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

TEST(PgDrawings, RootsGrowDownAndShootsUpInLitAndDarkCups)
{
    int roots = 0, shoots = 0;
    for (int run = 0; run < 3; ++run) {
        PgGermLab lab;
        for (int i = 0; i < run; ++i)
            lab.reset();
        for (bool light : {false, true}) {
            const PgCup cup{PgWater::moist, PgWarmth::room, light};
            for (const PgSeed& seed : lab.seeds(0, 0)) {
                for (double day = 2; day <= 7; day += 0.25) {
                    const PgSeedShape s = pgSeedShape(seed, pgSeedLook(seed, cup, day), light);
                    if (s.mainRoot) {
                        ++roots;
                        EXPECT_GT(s.mainRoot->to.y(), s.embryo.y());
                        for (const PgCurve& side : s.sideRoots)
                            EXPECT_GT(side.to.y(), s.embryo.y());
                    }
                    if (s.shoot) {
                        ++shoots;
                        EXPECT_LT(s.shoot->to.y(), s.embryo.y());
                    }
                }
            }
        }
    }
    EXPECT_GT(roots, 300);
    EXPECT_GT(shoots, 200);
}

TEST(PgDrawings, AJustGerminatedSeedHasAShortRootAndNoShootForMoreThanHalfADay)
{
    const PgSeed seed{0.5, 0.5, true, 2};
    const PgCup cup{PgWater::moist, PgWarmth::room, false};
    const PgSeedShape just = pgSeedShape(seed, pgSeedLook(seed, cup, 2), false);
    ASSERT_TRUE(just.mainRoot);
    EXPECT_NEAR(just.mainRoot->to.y() - just.embryo.y(), 7.25, 1e-9);
    EXPECT_TRUE(just.sideRoots.empty());
    EXPECT_FALSE(just.shoot);
    EXPECT_FALSE(pgSeedShape(seed, pgSeedLook(seed, cup, 2.59), false).shoot);
    EXPECT_TRUE(pgSeedShape(seed, pgSeedLook(seed, cup, 2.61), false).shoot);
    // Side roots once the root is past about a third of its length.
    EXPECT_TRUE(pgSeedShape(seed, {1, 0.31, 0, 0}, false).sideRoots.empty());
    EXPECT_EQ(pgSeedShape(seed, {1, 0.33, 0, 0}, false).sideRoots.size(), 2u);

    // A dry seed stays small; a drowned one swells and browns from day 4.
    const PgCup dry{PgWater::dry, PgWarmth::room, false};
    const PgCup flooded{PgWater::flooded, PgWarmth::room, false};
    const PgSeedShape dried = pgSeedShape(seed, pgSeedLook(seed, dry, 7), false);
    EXPECT_DOUBLE_EQ(dried.scale, 0.9);
    EXPECT_FALSE(dried.mainRoot);
    EXPECT_DOUBLE_EQ(pgSeedShape(seed, pgSeedLook(seed, flooded, 4), false).darken, 0);
    EXPECT_GT(pgSeedShape(seed, pgSeedLook(seed, flooded, 7), false).darken, 0.5);
    EXPECT_DOUBLE_EQ(pgSeedShape(seed, pgSeedLook(seed, flooded, 7), false).scale, 1.08);
}

TEST(PgDrawings, JarRootsHangFromTheLidAndTheStemRisesFromThePlug)
{
    struct Case {
        PgSolution solution;
        double main;
        std::size_t sides;
    } cases[] = {{PgSolution::water, 47.81, 2}, {PgSolution::full, 136.6, 7}, {PgSolution::noP, 61.47, 3}};
    for (const Case& k : cases) {
        const PgJarRoots r = pgJarRoots(k.solution, 28);
        EXPECT_NEAR(r.length, k.main, 1e-9);
        EXPECT_NEAR(r.main.to.y() - r.main.from.y(), k.main, 1e-9);
        EXPECT_EQ(r.sides.size(), k.sides);
        for (const PgCurve& side : r.sides) {
            EXPECT_GT(side.to.y(), side.from.y());
            EXPECT_GE(side.from.y(), -136);
        }
        EXPECT_EQ(r.main.from, QPointF(0, -136));
    }
    for (double day : {0.0, 7.0, 28.0}) {
        for (PgSolution s : {PgSolution::full, PgSolution::excess, PgSolution::water}) {
            const PgPlantShape plant = pgPlantShape(s, day, 0.5);
            EXPECT_LT(plant.stem.to.y(), plant.stem.from.y());
            EXPECT_NEAR(plant.stem.from.y() - plant.stem.to.y(), 2.35 * pgStem(s, day, 0.5), 1e-9);
        }
    }
}

// Where each missing mineral shows in the leaves (Taiz and Zeiger, Plant Physiology, "Mineral
// Nutrition"): mobile nitrogen, potassium and magnesium leave the old leaves first; immobile
// iron shows on the young ones.
TEST(PgDrawings, DeficiencySignsShowOnOldOrYoungLeavesFromTheirDay)
{
    const auto looks = [](PgSolution s, double day, PgLeafPlace place) {
        std::vector<PgLeafLook> out;
        for (const PgLeaf& leaf : pgPlantShape(s, day, 0.5).leaves)
            if (leaf.place == place)
                out.push_back(leaf.look);
        return out;
    };
    const auto all = [](const std::vector<PgLeafLook>& v, PgLeafLook l) {
        return !v.empty() && std::all_of(v.begin(), v.end(), [l](PgLeafLook x) { return x == l; });
    };
    using P = PgLeafPlace;
    using L = PgLeafLook;
    // Nothing before the signs reach 0.15: day 9.1, or 6.1 with excess fertiliser.
    for (PgSolution s : {PgSolution::noN, PgSolution::noMg, PgSolution::noFe, PgSolution::noK, PgSolution::noP})
        for (P place : {P::seedLeaf, P::top})
            EXPECT_TRUE(all(looks(s, 9.05, place), L::green));
    EXPECT_TRUE(all(looks(PgSolution::noN, 9.15, P::seedLeaf), L::yellow));
    EXPECT_TRUE(all(looks(PgSolution::excess, 6.05, P::seedLeaf), L::green));
    EXPECT_TRUE(all(looks(PgSolution::excess, 6.15, P::seedLeaf), L::droop));

    EXPECT_TRUE(all(looks(PgSolution::noMg, 28, P::seedLeaf), L::interveinal));
    EXPECT_TRUE(all(looks(PgSolution::noMg, 28, P::node), L::green));
    EXPECT_TRUE(all(looks(PgSolution::noMg, 28, P::top), L::green));
    EXPECT_TRUE(all(looks(PgSolution::noFe, 28, P::seedLeaf), L::green));
    EXPECT_TRUE(all(looks(PgSolution::noFe, 28, P::node), L::interveinal));
    EXPECT_TRUE(all(looks(PgSolution::noFe, 28, P::top), L::interveinal));
    EXPECT_TRUE(all(looks(PgSolution::noK, 28, P::seedLeaf), L::brownEdge));
    EXPECT_TRUE(all(looks(PgSolution::noK, 28, P::top), L::green));
    EXPECT_TRUE(all(looks(PgSolution::noP, 28, P::node), L::dark));
    EXPECT_TRUE(all(looks(PgSolution::full, 28, P::node), L::green));

    // Three leaflets a node: none below 9 cm, all three nodes above 25 cm.
    EXPECT_TRUE(looks(PgSolution::noN, 28, P::node).empty());  // 9 cm at most
    EXPECT_EQ(looks(PgSolution::full, 28, P::node).size(), 6u);  // 24 cm
    const PgPlantShape tallest = pgPlantShape(PgSolution::full, 28, 1);  // 25.3 cm
    EXPECT_EQ(std::count_if(tallest.leaves.begin(), tallest.leaves.end(), [](const PgLeaf& l) { return l.place == P::node; }), 9);
    EXPECT_EQ(looks(PgSolution::noMg, 28, P::node).size(), 3u);
}

TEST(PgDrawings, BarsClampTheirValueAndKeepEmptySlots)
{
    const QSizeF size(300, 30);
    const std::vector<QRectF> bars = pgBars({1.3, 0, 0.5, -1}, size);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_DOUBLE_EQ(bars[0].height(), 27);
    EXPECT_DOUBLE_EQ(bars[0].bottom(), 29);
    EXPECT_DOUBLE_EQ(bars[1].height(), 13.5);
    const double slot = (300 - 15) / 4.0;
    EXPECT_DOUBLE_EQ(bars[1].center().x(), 2 * (slot + 5) + slot / 2);  // the empty slot stays
    EXPECT_DOUBLE_EQ(bars[0].width(), 27) << "no wider than a full bar is tall";
    EXPECT_TRUE(pgBars({0.02}, size).empty());  // lower than 1 unit
    EXPECT_TRUE(pgBars({}, size).empty());
}

// A bar takes 0.42 of its slot, between 8 and 40 units, and no more than the chart's height
// gives a full bar: the five jars' chart under the wide stage stands as bars, not as low blocks.
TEST(PgDrawings, ABarIsNoWiderThanAFullBarIsTall)
{
    struct Case {
        QSizeF size;
        int n;
        double width;
    };
    const Case cases[] = {
        {{426, 30}, 5, 27},                    // the stage at 1280 × 720: 0.42 × 81.2 = 34.1
        {{426, 50}, 5, 0.42 * (426 - 20) / 5},  // a taller chart keeps the share
        {{900, 60}, 4, 40},                    // the widest bar
        {{100, 30}, 5, 8},                     // the narrowest
        {{200, 6}, 2, 8},                      // a chart lower than the narrowest bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width()) + "x" + std::to_string(c.size.height()));
        const std::vector<QRectF> bars = pgBars(std::vector<double>(std::size_t(c.n), 1.0), c.size);
        ASSERT_EQ(bars.size(), std::size_t(c.n));
        EXPECT_NEAR(bars[0].width(), c.width, 1e-9);
        if (c.size.height() - 3 >= 8)
            EXPECT_LE(bars[0].width(), bars[0].height());
    }
}

TEST(PgDrawings, NothingIsDrawnWithoutRoomOrValues)
{
    PgGermLab lab;
    const PgCupPainter cup(lab.cups[0], lab.seeds(0, 0), 4);
    const PgJarPainter jar(PgSolution::full, 28, 0.5);
    for (QSize size : {QSize(0, 120), QSize(120, 0)}) {
        EXPECT_TRUE(blank(painted(cup, size)));
        EXPECT_TRUE(blank(painted(jar, size)));
    }
    EXPECT_TRUE(blank(painted(PgBarPainter({}), QSize(200, 30))));
    EXPECT_FALSE(blank(painted(PgBarPainter({0}), QSize(200, 30))));  // the base line
}

TEST(PgDrawings, TheCupCardShowsLightColdAndWater)
{
    const QSize size(256, 300);
    PgGermLab lab;
    const auto seeds = lab.seeds(0, 0);
    const auto at = [&](PgCup cup, QPoint pt) { return QColor(painted(PgCupPainter(cup, seeds, 5), size).pixel(pt)); };
    const QPoint corner(30, 120);
    EXPECT_GT(at({PgWater::moist, PgWarmth::room, true}, corner).lightness(), 200);   // cream
    EXPECT_LT(at({PgWater::moist, PgWarmth::room, false}, corner).lightness(), 80);   // dark
    // The snowflake sits at the sun's place on a dark card, and 46 units left of the sun on a lit one.
    const QColor darkFlake = at({PgWater::moist, PgWarmth::fridge, false}, QPoint(256 - 42, 44));
    EXPECT_GT(darkFlake.blue(), darkFlake.red() + 40);
    const QColor litFlake = at({PgWater::moist, PgWarmth::fridge, true}, QPoint(256 - 42 - 46, 44));
    EXPECT_GT(litFlake.blue(), litFlake.red() + 40);
    // A flooded cup carries its oil film: yellow just under the rim.
    const QImage flooded = painted(PgCupPainter({PgWater::flooded, PgWarmth::room, true}, seeds, 5), size);
    const double unit = 1.28;  // a is 1 at 256 × 300
    const QColor oil(flooded.pixel(128, int(300 - 18 - 113 * unit)));
    EXPECT_GT(oil.red(), oil.blue() + 60) << oil.name().toStdString();
}

TEST(PgDrawings, KeptStillPartsLookAsThePictureDrawnInFull)
{
    PgGermLab lab;
    for (const PgCup& cup : {PgCup{PgWater::moist, PgWarmth::room, true}, PgCup{PgWater::flooded, PgWarmth::fridge, false}}) {
        for (double day : {0.0, 5.0}) {
            const PgCupPainter painter(cup, lab.seeds(0, 0), day);
            EXPECT_LE(keptPartsDifference(painter, QSizeF(190, 222), {0.4, 0.7}, pgKeepStillParts, 2), 2);
        }
    }
    // The jar's solution lies translucent over its glass: a level more of rounding.
    for (PgSolution s : {PgSolution::full, PgSolution::excess})
        for (double day : {3.0, 28.0})
            EXPECT_LE(keptPartsDifference(PgJarPainter(s, day, 0.5), QSizeF(125, 210), {0.4, 0.7}, pgKeepStillParts, 2), 3);
}

TEST(PgDrawings, TheJarRepaintsOnlyWhenItsPlantChanges)
{
    const PgJarPainter jar(PgSolution::noK, 14, 0.3);
    EXPECT_FALSE(jar.shouldRepaint(PgJarPainter(PgSolution::noK, 14, 0.3)));
    EXPECT_TRUE(jar.shouldRepaint(PgJarPainter(PgSolution::noFe, 14, 0.3)));
    EXPECT_TRUE(jar.shouldRepaint(PgJarPainter(PgSolution::noK, 14.5, 0.3)));
    EXPECT_TRUE(jar.shouldRepaint(PgJarPainter(PgSolution::noK, 14, 0.4)));
    PgGermLab lab;
    const PgCupPainter cup(lab.cups[0], lab.seeds(0, 0), 4);
    EXPECT_TRUE(cup.shouldRepaint(cup));
    // Distinct solutions give distinct pictures at day 28.
    EXPECT_NE(painted(PgJarPainter(PgSolution::full, 28, 0.5), QSize(120, 200)),
              painted(PgJarPainter(PgSolution::water, 28, 0.5), QSize(120, 200)));
    EXPECT_GT(length(pgPlantShape(PgSolution::full, 28, 0.5).stem.to, pgPlantShape(PgSolution::water, 28, 0.5).stem.to), 30);
}

// A day on, a jar repaints only where its roots and plant were or are: the picture left by the
// old one with those areas repainted (as the view does: whole pixels, two to spare) is the new
// one painted whole, and the bench lies outside every area. The still
// parts are drawn here, not kept: a kept part blitted under a clip of the test's own is drawn
// directly, a level or two off its image (the window's repaint keeps it; the screen test).
TEST(PgDrawings, AJarRepaintsOnlyWhereItsPlantGrew)
{
    pgKeepStillParts(false);
    struct Case {
        PgSolution solution;
        double day, step;
    };
    const Case cases[] = {{PgSolution::full, 0, 0.07}, {PgSolution::full, 9, 0.07}, {PgSolution::noN, 16.9, 0.2},
                          {PgSolution::excess, 20, 0.07}, {PgSolution::noFe, 27.9, 0.1}, {PgSolution::water, 3, 1}};
    const QSize size(150, 236);
    const auto whole = [size](const PgJarPainter& jar) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHints(platform::ui::kViewRenderHints);
        jar.paint(p, QSizeF(size));
        return image;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        const PgJarPainter was(c.solution, c.day, 0.4), now(c.solution, c.day + c.step, 0.4);
        const auto areas = now.changedAreas(was, QSizeF(size));
        ASSERT_TRUE(areas);
        ASSERT_FALSE(areas->empty());
        QImage renewed = whole(was);
        QRegion repainted;
        {
            QPainter p(&renewed);
            p.setRenderHints(platform::ui::kViewRenderHints);
            for (const QRectF& exact : *areas) {
                const QRect area = exact.adjusted(-2, -2, 2, 2).toAlignedRect();
                repainted += area;
                p.save();
                p.setClipRect(area);
                p.fillRect(area, Qt::white);
                now.paint(p, QSizeF(size));
                p.restore();
            }
        }
        const QImage full = whole(now);
        int inside = 0, outside = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb u = renewed.pixel(x, y), v = full.pixel(x, y);
                const int d = std::max({std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                                        std::abs(qBlue(u) - qBlue(v))});
                int& worst = repainted.contains(QPoint(x, y)) ? inside : outside;
                worst = std::max(worst, d);
            }
        EXPECT_EQ(outside, 0);
        // Where the edge of a repaint cuts through the translucent solution over the glass, the
        // rasteriser comes out up to two levels from the picture painted whole.
        EXPECT_LE(inside, 2);
        // The bench beside and under the glass stays as it is.
        EXPECT_FALSE(repainted.intersects(QRect(0, size.height() - 5, size.width(), 5)));
        EXPECT_FALSE(repainted.intersects(QRect(0, size.height() - 24, 12, 24)));
    }
    pgKeepStillParts(true);
    // Another solution repaints the jar whole.
    EXPECT_FALSE(PgJarPainter(PgSolution::noK, 5, 0.4).changedAreas(PgJarPainter(PgSolution::full, 5, 0.4), QSizeF(size)));
}

}  // namespace
}  // namespace zirvel::plant_growth
