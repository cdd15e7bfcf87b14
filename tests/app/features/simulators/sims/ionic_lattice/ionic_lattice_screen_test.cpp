#include "app/features/simulators/sims/ionic_lattice/model/lattices.h"
#include "app/features/simulators/sims/ionic_lattice/view/crystal_painter.h"
#include "app/features/simulators/sims/ionic_lattice/view/ionic_lattice_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"
#include "platform/ui/paint/painter_view.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::lat;

namespace {

IonicLatticeSimulator* makeScreen()
{
    return new IonicLatticeSimulator(simTestRecord(QStringLiteral("sim-ionic-lattice"),
                                                   QStringLiteral("ionic_lattice"),
                                                   QStringLiteral("#0D9D88")));
}

double topOf(const QGraphicsWidget* w)
{
    return w->mapToScene(QPointF()).y();
}

}  // namespace

TEST(IonicLatticeScreen, OpensOnDryIceWithAFamilyCaptionBeforeEachGroup)
{
    SimScreenOf<IonicLatticeSimulator> host;
    host.open({1280, 720}, makeScreen);
    EXPECT_EQ(host.screen->selected(), 0);
    EXPECT_EQ(firstTextIn(host.find(QStringLiteral("sim-header-subtitle"))),
              QStringLiteral("Хуурай мөс — CO₂"));
    EXPECT_EQ(firstTextIn(host.find(QStringLiteral("lat-fact"))),
              QString::fromUtf8("🌡 Т сублимац = \u221278°C"));
    std::vector<double> captions;
    for (QGraphicsItem* item : host.scene.items())
        if (auto* w = dynamic_cast<QGraphicsWidget*>(item);
            w && w->objectName() == QStringLiteral("lat-family"))
            captions.push_back(topOf(w));
    std::sort(captions.begin(), captions.end());
    ASSERT_EQ(captions.size(), 4u);
    // Each caption stands between the row before it and its group's first row.
    const int firsts[] = {0, 4, 6, 7};
    for (size_t k = 0; k < 4; ++k) {
        auto* first = host.find(QStringLiteral("lat-row-%1").arg(firsts[k]));
        ASSERT_TRUE(first);
        EXPECT_LT(captions[k], topOf(first)) << k;
        if (firsts[k] > 0)
            EXPECT_GT(captions[k],
                      topOf(host.find(QStringLiteral("lat-row-%1").arg(firsts[k] - 1))))
                << k;
    }
}

TEST(IonicLatticeScreen, AChoiceChangesTheDrawingAndTextsButNotTheLoopOrTheElectrons)
{
    SimScreenOf<IonicLatticeSimulator> host;
    host.open({1280, 720}, makeScreen);
    const auto opening = host.screen->drift().positions();
    host.run(1000);
    const double phase = host.screen->loopValue();
    EXPECT_NEAR(phase, 0.25, 0.01);
    const auto drifted = host.screen->drift().positions();
    EXPECT_NE(drifted, opening);
    for (const QPointF& e : drifted) {
        EXPECT_GE(e.x(), kLatticeDriftWalls.left);
        EXPECT_LE(e.x(), kLatticeDriftWalls.right);
        EXPECT_GE(e.y(), kLatticeDriftWalls.top);
        EXPECT_LE(e.y(), kLatticeDriftWalls.bottom);
    }

    host.tap(QStringLiteral("lat-row-7"));
    EXPECT_EQ(host.screen->selected(), 7);
    EXPECT_EQ(host.screen->loopValue(), phase);
    EXPECT_EQ(host.screen->drift().positions(), drifted);
    EXPECT_EQ(firstTextIn(host.find(QStringLiteral("sim-header-subtitle"))),
              QStringLiteral("Зэс — Cu"));
    EXPECT_EQ(firstTextIn(host.find(QStringLiteral("lat-note"))),
              QStringLiteral("Чөлөөт электронууд цахилгаан дамжуулна."));
    auto* stage = host.find<platform::ui::PainterView>(QStringLiteral("lat-stage"));
    ASSERT_TRUE(stage);
    EXPECT_TRUE(dynamic_cast<const CrystalPainter*>(stage->painter().get()));

    // Another opening starts from the same electrons.
    auto* again = host.show(makeScreen(), {854, 480});
    EXPECT_EQ(again->drift().positions(), opening);
}
