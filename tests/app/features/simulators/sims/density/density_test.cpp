#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/density/model/density_model.h"
#include "app/features/simulators/sims/density/view/density_painter.h"
#include "app/features/simulators/sims/density/view/density_screen.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/recording_device.h"
#include "support/outside_peer.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QProcess>
#include <gtest/gtest.h>

#include <cmath>

using namespace zirvel;
using namespace zirvel::dn;

namespace {

const QSizeF kStage(600, 500);

double edgeShare(double volumeL)
{
    const DensityTank t = densityTank(kStage, volumeL, 0.5, false);
    return t.cube.height() / t.tank.height();
}

}  // namespace

// Archimedes: a floating cube's drawn depth below the surface over its edge is its density over
// water's; a cube of exactly water's density floats with its top at the surface, and any denser
// one rests 6 above the floor whatever its density.
TEST(Density, CubesFloatByArchimedesAndDenserOnesRestAboveTheFloor)
{
    for (const double density : {0.5, 0.92, 0.6, 1.0}) {
        const DensityTank t = densityTank(kStage, 5, submergedFraction(density), density > 1);
        EXPECT_NEAR((t.cube.bottom() - t.surfaceY) / t.cube.height(), density, 1e-12) << density;
    }
    EXPECT_NEAR(densityTank(kStage, 5, submergedFraction(1.0), false).cube.top(),
                densityTank(kStage, 5, 1, false).surfaceY, 1e-12);
    for (const double density : {1.3, 7.87, 19.3}) {
        const DensityTank t = densityTank(kStage, 3, submergedFraction(density), true);
        EXPECT_DOUBLE_EQ(submergedFraction(density), 1);
        EXPECT_DOUBLE_EQ(t.cube.bottom(), t.tank.bottom() - 6) << density;
        EXPECT_LT(t.tagCentre.y(), t.cube.top()) << "the tag sits in the water above the cube";
    }
    const DensityTank wood = densityTank(kStage, 5, 0.5, false);
    EXPECT_DOUBLE_EQ(wood.tagCentre.y(), (wood.cube.top() + wood.surfaceY) / 2)
        << "the middle of the dry part";
}

// The water rises by what the cube displaces: a sunk cube its whole volume, more for a bigger
// cube and more than the same cube floating; a floating cube the part under water, so half as
// much for wood (0.5) as for a cube of water's density. The rise over the tank's floor is that
// volume in the cube's own scale, and the sunk cube stays under the surface.
TEST(Density, TheWaterRisesByWhatTheCubeDisplaces)
{
    const double empty = densityTank(kStage, 5, 0, false).surfaceY;
    const auto rise = [&](double litres, double fraction, bool sinks) {
        return empty - densityTank(kStage, litres, fraction, sinks).surfaceY;
    };
    EXPECT_GT(rise(1, 1, true), 0);
    EXPECT_GT(rise(3, 1, true), rise(1, 1, true));
    EXPECT_GT(rise(10, 1, true), rise(3, 1, true));
    EXPECT_GT(rise(5, 1, true), rise(5, 0.5, false));
    EXPECT_NEAR(rise(5, 0.5, false), 0.5 * rise(5, 1, false), 1e-9);
    // 10 litres over a floor of (width in dm) × 3 dm, in pixels of the cube's scale.
    const DensityTank sunk = densityTank(kStage, 10, 1, true);
    const double pxPerDm = sunk.cube.height() / std::cbrt(10.0);
    const double floorDm2 = sunk.tank.width() / pxPerDm * kDensityTankDepthDm;
    EXPECT_NEAR(rise(10, 1, true), 10 / floorDm2 * pxPerDm, 1e-9);
    EXPECT_GT(sunk.cube.top(), sunk.surfaceY);
    EXPECT_GT(sunk.surfaceY, sunk.tank.top());
}

TEST(Density, CubeEdgeFollowsTheCubeRootOfTheVolumeWithinItsLimits)
{
    const struct {
        double litres, share;
    } rows[] = {{20, 0.5}, {10, 0.5}, {5, 0.397}, {1, 0.232}, {0.5, 0.184}, {0.1, 0.184}};
    for (const auto& row : rows)
        EXPECT_NEAR(edgeShare(row.litres), row.share, 5e-4) << row.litres;
}

// density = m / V for the own material; table materials keep their density at any volume, and
// every chip (the chosen one too) starts again from 5 L and 3 kg.
TEST(Density, StateWorksOutDensityAndMassAndChipsStartAgain)
{
    DensityState s;
    EXPECT_DOUBLE_EQ(s.density(), 0.5);
    EXPECT_DOUBLE_EQ(s.massKg(), 2.5);
    EXPECT_FALSE(s.sinks());
    s.volumeL = 8;
    EXPECT_DOUBLE_EQ(s.density(), 0.5);
    EXPECT_DOUBLE_EQ(s.massKg(), 4);
    s.select(0);
    EXPECT_DOUBLE_EQ(s.density(), 0.6);
    s.customMassKg = 5;
    EXPECT_DOUBLE_EQ(s.density(), 1.0);
    EXPECT_FALSE(s.sinks()) << "exactly water's density floats";
    s.customMassKg = 5.5;
    EXPECT_NEAR(s.density(), 1.1, 1e-12);
    EXPECT_TRUE(s.sinks());
    EXPECT_NE(s.cubeColor(), densityMaterials()[0].color) << "the own cube darkens with density";
    s.volumeL = 0;
    EXPECT_DOUBLE_EQ(s.density(), 0);
    s.select(0);
    EXPECT_DOUBLE_EQ(s.volumeL, 5);
    EXPECT_DOUBLE_EQ(s.customMassKg, 3);
    for (int i = 3; i < kDensityMaterialCount; ++i) {
        s.select(i);
        EXPECT_TRUE(s.sinks()) << i;
    }
    EXPECT_EQ(customDensityColor(0), 0xFFB7A6E0);
    EXPECT_EQ(customDensityColor(9), 0xFF4A3C7A);
}

// Water's mark lies where the marker's centre is at 1 kg/L; the marker stops at 10.
TEST(Density, ScaleMarksWaterUnderTheMarkerAndStopsAtTen)
{
    const double w = 200;
    EXPECT_DOUBLE_EQ(DensityScalePainter::markerX(w, 1.0), DensityScalePainter::waterMarkX(w));
    EXPECT_DOUBLE_EQ(DensityScalePainter::waterMarkX(w), 0.1 * (w - 12) + 6);
    EXPECT_DOUBLE_EQ(DensityScalePainter::markerX(w, 19.3), w - 6);
    EXPECT_DOUBLE_EQ(DensityScalePainter::markerX(w, 0), 6);

    // "ус=1,0" stands under the water mark (a tenth of the bar), not in the middle.
    platform::ui::RecordingDevice device(QSize(200, 32));
    {
        QPainter p(&device);
        DensityScalePainter(0.5).paint(p, QSizeF(200, 32));
    }
    bool found = false;
    for (const platform::ui::PaintRecord* r : device.ofKind(platform::ui::PaintRecord::Kind::Text)) {
        if (r->text != QStringLiteral("ус=1,0"))
            continue;
        found = true;
        EXPECT_LE(r->position.x(), DensityScalePainter::waterMarkX(w));
        EXPECT_GE(r->position.x() + r->textWidth, DensityScalePainter::waterMarkX(w));
        EXPECT_LT(r->position.x() + r->textWidth, w / 2) << "left of the middle";
    }
    EXPECT_TRUE(found);
}

TEST(Density, MetalDensitiesAgreeWithThePeriodicTable)
{
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c", "import periodictable as p\n"
                        "print(' '.join(str(p.elements.symbol(s).density) for s in "
                        "['Al', 'Fe', 'Cu', 'Au']))\n"});
    ZIRVEL_REQUIRE_PEER(python.waitForStarted(5000) && python.waitForFinished(20000) &&
                            python.exitCode() == 0,
                        "python3-periodictable");
    const QStringList densities =
        QString::fromUtf8(python.readAllStandardOutput()).simplified().split(' ');
    ASSERT_EQ(densities.size(), 4);
    const int rows[] = {5, 6, 7, 8};
    for (int i = 0; i < 4; ++i) {
        const DensityMaterial& m = densityMaterials()[size_t(rows[i])];
        EXPECT_NEAR(m.density / densities[i].toDouble(), 1, 0.005) << m.name.toStdString();
    }
}

TEST(Density, ScreenStartsWithFloatingWoodAndTurnsRedWhenTheOwnCubeSinks)
{
    test_support::TestEnv env;
    QGraphicsScene scene;
    auto* screen = new DensitySimulator(Simulator{});
    scene.addItem(screen);
    screen->resize(1280, 720);
    auto text = [&](const char* key) {
        auto* t = platform::ui::findByKey<FitText>(screen, QString::fromUtf8(key));
        return t ? t->text() : QStringLiteral("<none>");
    };
    auto shown = [&](const char* key) {
        return platform::ui::findByKey(screen, QString::fromUtf8(key)) != nullptr;
    };
    EXPECT_EQ(text("dn-heading"), QStringLiteral("Нягт: 0,50 кг/л"));
    EXPECT_EQ(text("dn-mass-readout"), QStringLiteral("2,5 кг"));
    EXPECT_EQ(text("dn-volume-value"), QStringLiteral("5,0 Л"));
    EXPECT_TRUE(shown("dn-badge-floats"));

    screen->selectMaterial(0);
    EXPECT_EQ(text("dn-heading"), QStringLiteral("Нягт: 0,60 кг/л"));
    EXPECT_EQ(text("dn-mass-value"), QStringLiteral("3,0 кг"));
    screen->setCustomMass(5.5);
    EXPECT_EQ(text("dn-heading"), QStringLiteral("Нягт: 1,10 кг/л"));
    EXPECT_TRUE(shown("dn-badge-sinks"));

    screen->setVolume(8);
    screen->selectMaterial(0);
    EXPECT_DOUBLE_EQ(screen->state().volumeL, 5);
    EXPECT_DOUBLE_EQ(screen->state().customMassKg, 3);
    EXPECT_TRUE(shown("dn-badge-floats"));
    screen->selectMaterial(8);
    screen->reset();
    EXPECT_EQ(screen->state().materialIndex, 1);
    EXPECT_EQ(text("dn-heading"), QStringLiteral("Нягт: 0,50 кг/л"));
}

// The scale card lies over the stage's top-left corner; the tank's left wall and rim show whole
// beside or under it at every window the screen is shown at.
TEST(Density, TheScaleCardLeavesTheTanksWallInSight)
{
    test_support::TestEnv env;
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(1000, 600), QSizeF(854, 480), QSizeF(667, 375)}) {
        SCOPED_TRACE(std::to_string(int(size.width())));
        QGraphicsScene scene;
        auto* screen = new DensitySimulator(Simulator{});
        scene.addItem(screen);
        screen->resize(size);
        auto* stage = platform::ui::findByKey<platform::ui::PainterView>(screen, QStringLiteral("dn-stage"));
        auto* card = platform::ui::findByKey(screen, QStringLiteral("dn-scale-card"));
        ASSERT_TRUE(stage && card);
        const auto* painter = dynamic_cast<const DensityPainter*>(stage->painter().get());
        ASSERT_TRUE(painter);
        const QRectF tank = stage->mapRectToScene(painter->tank(stage->size()).tank);
        const QRectF cardRect = card->sceneBoundingRect();
        // The left wall runs from the rim down to the floor.
        const QRectF wall(tank.left() - 2, tank.top() - 2, 4, tank.height() + 4);
        EXPECT_FALSE(cardRect.intersects(wall))
            << "card " << cardRect.right() << "," << cardRect.bottom() << " wall " << tank.left() << ","
            << tank.top();
        EXPECT_GT(tank.height(), 0.3 * stage->size().height());
    }
}
