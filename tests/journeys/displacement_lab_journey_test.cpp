#include "app/core/l10n/l10n_string.h"
#include "app/core/services/desktop_zoom.h"
#include "app/features/simulators/sims/displacement_lab/view/displacement_lab_screen.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QGraphicsObject>
#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

const disp::DisplacementLabSimulator* displacementLab(const JourneyApp& app)
{
    return qobject_cast<const disp::DisplacementLabSimulator*>(app.find(QStringLiteral("displacement-lab")));
}

bool inView(const JourneyApp& app, const QString& key)
{
    const QRectF r = app.rectInView(key);
    return !r.isEmpty() && QRectF(app.view()->viewport()->rect()).contains(r);
}

// From home to the lab through the simulator list; both ladders' ends, the first and last
// solution and the result are all in the window.
bool openDisplacementLab(JourneyApp& app)
{
    if (!app.openSimulator(QStringLiteral("sim-displacement-lab"), QStringLiteral("displacement-lab"),
                           QStringLiteral("reaction")))
        return false;
    bool all = app.waitFor(QStringLiteral("dl-status"), 3000);
    for (const char* key : {"sim-back", "dl-mode-metal", "dl-mode-halogen", "dl-el-K", "dl-el-Au", "dl-hydrogen",
                            "dl-tg-HCl", "dl-tg-MgCl2", "dl-status", "dl-stage", "dl-rule"}) {
        const bool ok = inView(app, QString::fromUtf8(key));
        EXPECT_TRUE(ok) << key;
        all &= ok;
    }
    return all;
}

bool pick(JourneyApp& app, const char* key)
{
    return app.waitFor(QString::fromUtf8(key), 3000) && app.click(QString::fromUtf8(key));
}

// Copper in zinc sulfate: no reaction, no equations, the engine's reason.
void copperInZincSulfate(JourneyApp& app)
{
    const auto* lab = displacementLab(app);
    ASSERT_TRUE(lab);
    EXPECT_EQ(shownText(app, QStringLiteral("dl-status")), tr(QStringLiteral("✓ Урвал явагдана")));
    ASSERT_TRUE(pick(app, "dl-el-Cu"));
    ASSERT_TRUE(pick(app, "dl-tg-ZnSO4"));
    ASSERT_TRUE(app.runUntil([&] { return lab->lab().target() == QLatin1String("ZnSO4"); }, 3000));
    EXPECT_EQ(shownText(app, QStringLiteral("dl-status")), tr(QStringLiteral("✕ Урвал явагдахгүй")));
    EXPECT_FALSE(app.shown(QStringLiteral("dl-equation")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("copper in zinc sulfate"), true));
}

// The halogen mode, then chlorine in potassium iodide: iodine is set free and the liquid ends
// brown.
void chlorineInPotassiumIodide(JourneyApp& app)
{
    const auto* lab = displacementLab(app);
    ASSERT_TRUE(lab);
    ASSERT_TRUE(pick(app, "dl-mode-halogen"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("dl-el-F2"), 3000));
    for (const char* key : {"dl-el-F2", "dl-el-I2", "dl-tg-NaF", "dl-tg-KI", "dl-status", "dl-rule"})
        EXPECT_TRUE(inView(app, QString::fromUtf8(key))) << key;
    ASSERT_TRUE(pick(app, "dl-tg-KI"));
    ASSERT_TRUE(app.runUntil([&] { return lab->liquid().rgba() == 0xFFB5652Au; }, 3000));
    EXPECT_EQ(shownText(app, QStringLiteral("dl-status")), tr(QStringLiteral("✓ Урвал явагдана")));
    EXPECT_TRUE(shownText(app, QStringLiteral("dl-equation")).contains(QStringLiteral("I₂")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("chlorine in potassium iodide"), true));
}

// The window zoomed in while the lab is open, by the keys a learner presses, then back to 100 %:
// every text stays inside its card at each step.
void zoomedIn(JourneyApp& app)
{
    for (const int level : {120, 150}) {
        while (DesktopZoom::level().value() < level && DesktopZoom::canZoomIn())
            app.pressKey(Qt::Key_Equal, Qt::ControlModifier);
        ASSERT_TRUE(app.runUntil(
            [] {
                return DesktopZoom::current().value()
                       == desktopZoomFor(DesktopZoom::windowSize(), DesktopZoom::level().value());
            },
            3000));
        app.runUntil([&] { return !app.shown(QStringLiteral("desktop-zoom-flash")); }, 3000);
        ASSERT_TRUE(app.waitFor(QStringLiteral("dl-status"), 3000));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("zoomed to %1 %").arg(DesktopZoom::level().value()), true));
    }
    app.pressKey(Qt::Key_0, Qt::ControlModifier);
    ASSERT_TRUE(app.runUntil([] { return DesktopZoom::level().value() == 100; }, 3000));
}

bool toHome(JourneyApp& app)
{
    for (int i = 0; i < 4 && !app.shown(QStringLiteral("home")); ++i) {
        app.pressKey(Qt::Key_Escape);
        app.runUntil([&] { return app.shown(QStringLiteral("home")); }, 600);
    }
    return app.waitFor(QStringLiteral("home"), 3000);
}

void leaveByButtonAndEscape(JourneyApp& app)
{
    ASSERT_TRUE(app.click(QStringLiteral("sim-back")));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(QStringLiteral("displacement-lab")); }, 3000));
    ASSERT_TRUE(toHome(app));
    ASSERT_TRUE(app.openSimulator(QStringLiteral("sim-displacement-lab"), QStringLiteral("displacement-lab"),
                                  QStringLiteral("reaction")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("dl-status"), 3000));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(QStringLiteral("displacement-lab")); }, 3000));
    ASSERT_TRUE(toHome(app));
}

// A learner opens the lab from the list, drops copper into zinc sulfate, switches to the
// halogens and pours chlorine into potassium iodide, and leaves by the back button and by
// Escape; in both window sizes, zoomed in and not, with every text readable.
void displacementJourney(const QString& language)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(QStringLiteral("%1 %2×%3").arg(language).arg(size.width()).arg(size.height()).toStdString());
        app.resizeView(size);
        ASSERT_TRUE(openDisplacementLab(app));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the lab as it opens"), true));
        zoomedIn(app);
        copperInZincSulfate(app);
        chlorineInPotassiumIodide(app);
        leaveByButtonAndEscape(app);
    }
}

TEST(JourneyDisplacementLab, MongolianLearnerDisplacesMetalsAndHalogens)
{
    displacementJourney(QStringLiteral("mn"));
}

TEST(JourneyDisplacementLab, EnglishLearnerDisplacesMetalsAndHalogens)
{
    displacementJourney(QStringLiteral("en"));
}

}  // namespace
}  // namespace zirvel::journey
