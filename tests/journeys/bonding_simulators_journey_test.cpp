#include "app/features/simulators/sims/bond_assembler/model/bond_assembler.h"
#include "journeys/journey_app.h"

#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

bool inside(const JourneyApp& app, const QString& key)
{
    return QRectF(app.view()->viewport()->rect()).contains(app.rectInView(key));
}

void escapeToHome(JourneyApp& app)
{
    for (int i = 0; i < 4 && !app.shown("home"); ++i) {
        app.pressKey(Qt::Key_Escape);
        app.run(300);
    }
    ASSERT_TRUE(app.waitFor("home", 3000));
}

// A learner grows the chain to propane and leaves by the lone back button; then, in the
// smallest window, picks the amine group and leaves by Escape.
TEST(JourneyBondingSimulators, ChainsAndGroupsOpenStepAndLeave)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-hydrocarbon-chain", "hydrocarbon-chain", "reaction"));
    app.run(200);
    ASSERT_TRUE(app.click("hc-carbons-plus"));
    ASSERT_TRUE(app.click("hc-carbons-plus"));
    app.run(100);
    for (const char* key : {"sim-back", "hc-picture", "hc-carbons-minus", "hc-carbons-plus"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    ASSERT_TRUE(app.click("sim-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("hydrocarbon-chain"); }, 3000));
    escapeToHome(app);

    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-functional-group", "functional-group", "reaction"));
    app.run(200);
    ASSERT_TRUE(app.click("fg-group-2"));
    app.run(200);
    for (const char* key : {"sim-back", "fg-picture", "fg-group-0", "fg-group-3"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("functional-group"); }, 3000));
    escapeToHome(app);
}

// A learner picks magnesium oxide, runs the transfer to its end, and leaves by the back button;
// in the smallest window the list, the stage and the start button stay on screen.
TEST(JourneyBondingSimulators, ElectronTransferRunsToTheEnd)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-electron-transfer", "electron-transfer", "reaction"));
    app.run(200);
    ASSERT_TRUE(app.click("et-pair-0"));
    ASSERT_TRUE(app.click("et-start"));
    app.run(2300);
    for (const char* key : {"sim-back", "sim-reset", "et-stage", "et-start", "et-panel"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    ASSERT_TRUE(app.click("sim-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("electron-transfer"); }, 3000));
    escapeToHome(app);

    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-electron-transfer", "electron-transfer", "reaction"));
    app.run(200);
    for (const char* key : {"sim-back", "et-pair-0", "et-stage", "et-start"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("electron-transfer"); }, 3000));
    escapeToHome(app);
}

// A learner builds water atom by atom, by a tap and by drags, tidies the bench and leaves; in
// the smallest window the atom bar, the clear button and the collection stay on screen.
TEST(JourneyBondingSimulators, BuildAMoleculeBuildsWater)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-build-a-molecule", "build-a-molecule", "atom"));
    app.run(200);
    // Hydrogen tapped, the second hydrogen and the oxygen dragged onto the bench.
    ASSERT_TRUE(app.click("bam-atom-H"));
    app.run(100);
    QWidget* viewport = app.view()->viewport();
    for (const char* atom : {"bam-atom-H", "bam-atom-O"}) {
        const QPoint from = app.rectInView(QString::fromUtf8(atom)).center().toPoint();
        const QPoint to = app.rectInView("bam-bench-drop").center().toPoint();
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 8; ++i) {
            QTest::mouseMove(viewport, from + (to - from) * i / 8);
            app.run(16);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        app.run(300);
    }
    EXPECT_TRUE(app.shown("bam-molecule"));
    EXPECT_TRUE(inside(app, "bam-match"));
    ASSERT_TRUE(app.click("bam-clear"));
    app.run(100);
    EXPECT_FALSE(app.shown("bam-molecule"));
    ASSERT_TRUE(app.click("sim-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("build-a-molecule"); }, 3000));
    escapeToHome(app);

    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-build-a-molecule", "build-a-molecule", "atom"));
    app.run(200);
    for (const char* key : {"sim-back", "sim-reset", "bam-atom-H", "bam-atom-Ca", "bam-clear",
                            "bam-count"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("build-a-molecule"); }, 3000));
    escapeToHome(app);
}

// A learner drags a hydrogen atom onto the other one, sees the bond form, and leaves; in the
// smallest window the chips, the canvas and the caption stay on screen.
TEST(JourneyBondingSimulators, BondAssemblerBondsHydrogenByDragging)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-bond-assembler", "bond-assembler", "atom"));
    app.run(300);
    const QRectF canvas = app.rectInView("ba-canvas");
    ASSERT_FALSE(canvas.isEmpty());
    const auto at = [&](double u, double v) {
        return (canvas.topLeft() + QPointF(u * canvas.width(), v * canvas.height())).toPoint();
    };
    // The waiting hydrogen stands at 20 % of the width; its place is left of the anchor.
    const double s = std::min(canvas.width(), canvas.height());
    const double placeU = 0.63 - 0.82 * 0.2 * s / canvas.width();
    const QPoint from = at(0.2, 0.5), to = at(placeU, 0.5);
    QWidget* viewport = app.view()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(viewport, from + (to - from) * i / 8);
    app.run(50);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    app.run(1200);
    EXPECT_TRUE(app.visibleTexts().contains(
        QStringLiteral("H–H: 1 хос (2 электрон) яг голдоо — туйлгүй дан холбоо!")));
    ASSERT_TRUE(app.click("ba-section-3"));
    app.run(200);
    EXPECT_FALSE(app.shown("ba-preset-0"));
    ASSERT_TRUE(app.click("sim-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("bond-assembler"); }, 3000));
    escapeToHome(app);

    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-bond-assembler", "bond-assembler", "atom"));
    app.run(200);
    for (const char* key : {"sim-back", "sim-reset", "ba-section-0", "ba-section-3", "ba-preset-3",
                            "ba-canvas", "ba-caption"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("bond-assembler"); }, 3000));
    escapeToHome(app);
}

// In the smallest window a learner picks the polar section and water, drags both hydrogens onto
// the oxygen and sees water's caption.
TEST(JourneyBondingSimulators, BondAssemblerBuildsWaterByDraggingBothHydrogens)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-bond-assembler", "bond-assembler", "atom"));
    app.run(300);
    ASSERT_TRUE(app.click("ba-section-1"));
    app.run(100);
    const auto& polar = ba::presetsOf(ba::BaSection::polar);
    int water = -1;
    for (size_t i = 0; i < polar.size(); ++i)
        if (QString::fromLatin1(polar[i].id) == QLatin1String("h2o"))
            water = int(i);
    ASSERT_GE(water, 0);
    ASSERT_TRUE(app.click(QStringLiteral("ba-preset-%1").arg(water)));
    app.run(200);
    const QRectF canvas = app.rectInView("ba-canvas");
    ASSERT_FALSE(canvas.isEmpty());
    // Where the screen's scene puts the atoms on a canvas of this size.
    ba::BondScene scene(ba::BaSection::polar);
    scene.selectPreset(water);
    QWidget* viewport = app.view()->viewport();
    for (int i = 0; i < scene.satellites(); ++i) {
        const QPointF start = scene.satCenterPx(i, canvas.size());
        const QPointF t = scene.targetFor(i, canvas.size());
        const QPoint from = (canvas.topLeft() + start).toPoint();
        const QPoint to =
            (canvas.topLeft() + QPointF(t.x() * canvas.width(), t.y() * canvas.height())).toPoint();
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        for (int k = 1; k <= 8; ++k)
            QTest::mouseMove(viewport, from + (to - from) * k / 8);
        app.run(50);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        app.run(1000);
    }
    const QString done = QString::fromUtf8(polar[size_t(water)].doneText);
    EXPECT_TRUE(app.visibleTexts().contains(done)) << app.visibleTexts().join('\n').toStdString();
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("bond-assembler"); }, 3000));
    escapeToHome(app);
}

}  // namespace
}  // namespace zirvel::journey
