#include "app/features/simulators/sims/molecule_shapes/view/molecule_shapes_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zirvel;
using namespace zirvel::ms;

namespace {

struct Host : SimScreenOf<MoleculeShapesSimulator> {
    explicit Host(QSizeF size = QSizeF(1280, 720))
    {
        Simulator record;
        record.kind = QStringLiteral("molecule_shapes");
        record.title = QStringLiteral("Молекулын хэлбэр");
        record.accentHex = QStringLiteral("#2E9E8F");
        open(size, [record] { return new MoleculeShapesSimulator(record); });
    }
    void taps(const QStringList& keys)
    {
        for (const QString& key : keys) {
            tap(key);
            run(100);
        }
    }
    void repeat(const QString& key, int times)
    {
        for (int i = 0; i < times; ++i)
            taps({key});
    }
    bool enabled(const QString& key) const
    {
        const QGraphicsWidget* button = find(key);
        return button && button->isEnabled();
    }
};

struct CardCase {
    const char* what;
    int bondsMinus;
    int lonesPlus;
    int bonds;
    int lones;
    QString shape;
    QString geometry;
    QString angle;
    bool plusEnabled;
};

// Taps on the steppers, the limits among them, and what the card then names.
TEST(MoleculeShapesScreen, StepperTapsReachTheCountsAndTheCardNamesTheRow)
{
    const QString dash = QStringLiteral("—");
    const std::vector<CardCase> cases = {
        {"opens tetrahedral", 0, 0, 4, 0, "Тетраэдр", "Тетраэдр", "109.5°", true},
        {"trigonal pyramid", 1, 1, 3, 1, "Гурвалжин пирамид", "Тетраэдр", "107°", true},
        {"no bonds at all, minus stays at zero", 5, 0, 0, 0, dash, dash, dash, true},
        {"lone pairs only: their geometry", 5, 2, 0, 2, dash, "Шугаман", dash, true},
        {"six lone pairs only", 5, 6, 0, 6, dash, "Октаэдр", dash, false},
        {"one bond with lone pairs is linear", 3, 3, 1, 3, "Шугаман", "Тетраэдр", dash, true},
        {"six domains: plus does nothing", 0, 3, 4, 2, "Дөрвөлжин хавтгай", "Октаэдр", "90°",
         false},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        host.repeat(QStringLiteral("ms-bonds-minus"), c.bondsMinus);
        host.repeat(QStringLiteral("ms-lones-plus"), c.lonesPlus);
        EXPECT_EQ(host.screen->state().bonds(), c.bonds);
        EXPECT_EQ(host.screen->state().lones(), c.lones);
        EXPECT_EQ(host.textOf(QStringLiteral("ms-shape")), c.shape);
        EXPECT_EQ(host.textOf(QStringLiteral("ms-geometry")),
                  QStringLiteral("Электрон геометр: ") + c.geometry);
        EXPECT_EQ(host.textOf(QStringLiteral("ms-angle")),
                  QStringLiteral("Холбооны өнцөг: ") + c.angle);
        EXPECT_EQ(host.enabled(QStringLiteral("ms-bonds-plus")), c.plusEnabled);
        EXPECT_EQ(host.enabled(QStringLiteral("ms-lones-plus")), c.plusEnabled);
        EXPECT_EQ(host.enabled(QStringLiteral("ms-bonds-minus")), c.bonds > 0);
        EXPECT_EQ(host.enabled(QStringLiteral("ms-lones-minus")), c.lones > 0);
        // A tap on a disabled plus changes nothing.
        if (!c.plusEnabled) {
            host.taps({QStringLiteral("ms-bonds-plus"), QStringLiteral("ms-lones-plus")});
            EXPECT_EQ(host.screen->state().bonds() + host.screen->state().lones(), kMaxDomains);
        }
    }
}

// The new lone pair sits on top at once while the bonds glide there; the stage is repainted on
// the frames of the glide and not once it has settled.
TEST(MoleculeShapesScreen, ANewLonePairGlidesTheBondsAndTheStageStopsRepaintingOnceSettled)
{
    Host host;
    host.run(200);
    const int atRest = host.screen->framesShown();
    host.run(300);
    EXPECT_EQ(host.screen->framesShown(), atRest);

    host.tap(QStringLiteral("ms-lones-plus"));
    const std::vector<double> targets = domainAngles(4, 1);
    ASSERT_EQ(host.screen->state().angles().size(), targets.size());
    EXPECT_DOUBLE_EQ(host.screen->state().angles().back(), targets.back());
    double farthest = 0;
    for (std::size_t i = 0; i + 1 < targets.size(); ++i)
        farthest = std::max(farthest,
                            std::abs(shortestTurn(host.screen->state().angles()[i], targets[i])));
    EXPECT_GT(farthest, 1.0);
    host.run(100);
    const int gliding = host.screen->framesShown();
    EXPECT_GT(gliding, atRest + 5);
    host.run(1000);
    for (std::size_t i = 0; i < targets.size(); ++i)
        EXPECT_LT(std::abs(shortestTurn(host.screen->state().angles()[i], targets[i])), 0.05) << i;
    const int settled = host.screen->framesShown();
    host.run(500);
    EXPECT_EQ(host.screen->framesShown(), settled);
}

// The bond order and the angle toggle change only the drawing; reset puts four single bonds
// back at once, the toggle off, with no glide.
TEST(MoleculeShapesScreen, OrderAndAngleChangeOnlyTheDrawingAndResetPlacesAtOnce)
{
    Host host;
    host.taps({QStringLiteral("ms-order-3"), QStringLiteral("ms-show-angle")});
    EXPECT_EQ(host.screen->state().bondOrder(), 3);
    EXPECT_TRUE(host.screen->state().showAngle());
    EXPECT_EQ(host.textOf(QStringLiteral("ms-shape")), QStringLiteral("Тетраэдр"));
    EXPECT_EQ(host.textOf(QStringLiteral("ms-angle")), QStringLiteral("Холбооны өнцөг: 109.5°"));

    host.taps({QStringLiteral("ms-bonds-minus"), QStringLiteral("ms-lones-plus"),
               QStringLiteral("ms-lones-plus")});
    host.tap(QStringLiteral("sim-reset"));
    EXPECT_EQ(host.screen->state().angles(), domainAngles(4, 0));
    EXPECT_EQ(host.screen->state().bondOrder(), 1);
    EXPECT_FALSE(host.screen->state().showAngle());
    const int shown = host.screen->framesShown();
    host.run(300);
    EXPECT_EQ(host.screen->framesShown(), shown);
}

// Below 700 px the steppers and order chips wrap instead of running out of the panel.
TEST(MoleculeShapesScreen, EveryControlStaysInsideASmallWindow)
{
    Host host(QSizeF(560, 420));
    host.run(100);
    for (const char* key : {"ms-bonds-plus", "ms-lones-plus", "ms-order-3", "ms-show-angle"}) {
        SCOPED_TRACE(key);
        const QGraphicsWidget* item = host.find(QString::fromLatin1(key));
        ASSERT_TRUE(item);
        const QRectF box = item->mapRectToScene(item->rect());
        EXPECT_TRUE(QRectF(0, 0, 560, 420).contains(box)) << box.x() << "," << box.y();
    }
}

}  // namespace
