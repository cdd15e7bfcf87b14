#include "journeys/journey_app.h"

#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/acid_base/view/acid_base_lab_painter.h"
#include "app/features/simulators/sims/acid_base/view/acid_base_screen.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

bool inside(const JourneyApp& app, const QString& key)
{
    return QRectF(app.view()->viewport()->rect()).contains(app.rectInView(key));
}

QString textOf(const JourneyApp& app, const QString& key)
{
    auto* text = qobject_cast<FitText*>(app.find(key));
    return text ? text->text() : QStringLiteral("<none>");
}

// Turns the wheel over a scrolling panel until the keyed item can be clicked.
bool scrollTo(JourneyApp& app, const QString& panelKey, const QString& key)
{
    const QPointF over = app.rectInView(panelKey).center();
    QWidget* viewport = app.view()->viewport();
    for (int turn = 0; turn < 20 && !app.reachable(key); ++turn) {
        QWheelEvent wheel(over, viewport->mapToGlobal(over), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        app.run(100);
    }
    return app.reachable(key);
}

void backToHome(JourneyApp& app, const QString& screenKey)
{
    ASSERT_TRUE(app.click("sim-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(screenKey); }, 3000));
    for (int i = 0; i < 4 && !app.shown("home"); ++i) {
        app.pressKey(Qt::Key_Escape);
        app.run(300);
    }
    ASSERT_TRUE(app.waitFor("home", 3000));
}

// A learner opens the Beer's law bench, reads absorbance, changes the solute, resets, and in
// the smallest window still reaches every control.
TEST(JourneySolutionSimulators, BeersLawOpensFromTheList)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-beers-law", "beers-law", "solution"));
    app.run(200);
    EXPECT_EQ(textOf(app, "beer-readout"), QStringLiteral("29,1%")) << "20 µM of the red dye";
    ASSERT_TRUE(app.click("beer-abs"));
    app.run(100);
    EXPECT_EQ(textOf(app, "beer-readout"), QStringLiteral("0,536"));
    ASSERT_TRUE(app.click("beer-solute-2"));
    app.run(100);
    EXPECT_EQ(textOf(app, "beer-readout"), QStringLiteral("0,048"))
        << "the same 20 µM of permanganate, tuned to 525 nm";
    ASSERT_TRUE(app.click("sim-reset"));
    app.run(100);
    EXPECT_EQ(textOf(app, "beer-readout"), QStringLiteral("29,1%"));
    backToHome(app, "beers-law");

    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-beers-law", "beers-law", "solution"));
    app.run(200);
    for (const char* key : {"sim-back", "sim-reset", "beer-readout", "beer-abs", "beer-free",
                            "beer-conc-slider", "beer-width-slider", "beer-wl-slider"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    backToHome(app, "beers-law");
}

// The concentration beaker opens with its meter in the liquid; in the smallest window the hold
// buttons, the slider and the solute list stay on screen.
TEST(JourneySolutionSimulators, ConcentrationOpensFromTheList)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-concentration", "concentration", "solution"));
    app.run(200);
    EXPECT_EQ(textOf(app, "conc-meter"), QStringLiteral("0,000 моль/л"));
    ASSERT_TRUE(app.click("conc-solute-1"));
    ASSERT_TRUE(app.click("conc-water"));
    app.run(100);
    ASSERT_TRUE(app.click("conc-remove"));
    ASSERT_TRUE(app.click("sim-reset"));
    app.run(100);
    backToHome(app, "concentration");

    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-concentration", "concentration", "solution"));
    app.run(200);
    for (const char* key : {"sim-back", "sim-reset", "conc-meter", "conc-water", "conc-drain",
                            "conc-evaporation-slider", "conc-remove", "conc-mode"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    backToHome(app, "concentration");
}

// A learner finds paper chromatography among the matter simulators, runs red food colouring
// through the paper, reads the verdict and Rf, and in small windows still reaches the samples,
// the result and the buttons.
TEST(JourneySolutionSimulators, ChromatographyRunsASampleFromTheList)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-chromatography", "chromatography", "matter"));
    app.run(200);
    EXPECT_EQ(textOf(app, "chroma-primary-label"), QStringLiteral("Бодис сонго"));
    ASSERT_TRUE(app.click("chroma-sample-red"));
    app.run(100);
    ASSERT_TRUE(app.click("chroma-primary"));
    app.run(100);
    ASSERT_TRUE(app.click("chroma-primary"));
    app.run(300);
    EXPECT_EQ(textOf(app, "chroma-primary-label"), QStringLiteral("Явж байна…"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("chroma-verdict"); }, 5000));
    EXPECT_EQ(textOf(app, "chroma-verdict"), QStringLiteral("ЦЭВЭР"));
    EXPECT_EQ(textOf(app, "chroma-rf-0"), QStringLiteral("Rf 0,62"));
    EXPECT_EQ(textOf(app, "chroma-tested-count"), QStringLiteral("Туршсан 1/10"));
    backToHome(app, "chromatography");

    for (const QSize size : {QSize(854, 480), QSize(640, 480)}) {
        app.resizeView(size);
        app.run(200);
        ASSERT_TRUE(app.openSimulator("sim-chromatography", "chromatography", "matter"));
        app.run(300);
        for (const char* key : {"sim-back", "chroma-sample-red", "chroma-stage", "chroma-primary",
                                "chroma-clear", "chroma-result-title", "chroma-caption"})
            EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key << " at " << size.width();
        backToHome(app, "chromatography");
    }
}

// A learner opens the acid-base solutions from the list: water through the lens with the pH
// meter, then a strong acid, their own weak acid, the graph and the conductivity tester; reset
// brings water back. In the smallest window the header, stage and controls stay on screen.
TEST(JourneySolutionSimulators, AcidBaseOpensFromTheList)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-acid-base", "acid-base", "solution"));
    app.run(200);
    auto* screen = qobject_cast<ab::AcidBaseSimulator*>(app.find("acid-base"));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->stagePainter()->data().phLabel(), QStringLiteral("7,00"));
    EXPECT_EQ(screen->equationText(), QStringLiteral("2 H₂O ⇌ H₃O⁺ + OH⁻"));
    ASSERT_TRUE(app.click("ab-solution-1"));
    app.run(100);
    EXPECT_EQ(screen->stagePainter()->data().phLabel(), QStringLiteral("2,00"));
    ASSERT_TRUE(scrollTo(app, "ab-controls", "ab-tool-conductivity"));
    ASSERT_TRUE(app.click("ab-view-graph"));
    ASSERT_TRUE(app.click("ab-tool-conductivity"));
    app.run(100);
    EXPECT_FALSE(screen->jiggling());
    ASSERT_TRUE(app.click("sim-reset"));
    app.run(100);
    EXPECT_EQ(screen->stagePainter()->data().phLabel(), QStringLiteral("7,00"));
    EXPECT_TRUE(screen->jiggling());
    backToHome(app, "acid-base");

    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-acid-base", "acid-base", "solution"));
    app.run(200);
    for (const char* key : {"sim-back", "sim-reset", "ab-stage", "ab-equation", "ab-mode"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    backToHome(app, "acid-base");
}

}  // namespace
}  // namespace zirvel::journey
