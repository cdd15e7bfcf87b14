#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/mixture_separate/view/mx_screen.h"
#include "app/features/simulators/sims/separation/view/sep_screen.h"
#include "app/features/simulators/sims/substance_intro/view/lens_screen.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QGraphicsObject>
#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// The walk through the three mixture simulators in small steps.

bool inView(const JourneyApp& app, const QString& key)
{
    const QRectF r = app.rectInView(key);
    return !r.isEmpty() && QRectF(app.view()->viewport()->rect()).contains(r);
}

bool toHome(JourneyApp& app)
{
    for (int i = 0; i < 4 && !app.shown(QStringLiteral("home")); ++i) {
        app.pressKey(Qt::Key_Escape);
        app.runUntil([&] { return app.shown(QStringLiteral("home")); }, 1000);
    }
    return app.waitFor(QStringLiteral("home"), 3000);
}

// From home through the simulator list until the screen's back button is there.
bool openFromList(JourneyApp& app, const QString& id, const QString& screen)
{
    return app.openSimulator(id, screen, QStringLiteral("matter")) && app.waitFor(QStringLiteral("sim-back"), 3000);
}

const mx::MixtureSeparateSimulator* mixtureLab(const JourneyApp& app)
{
    return qobject_cast<const mx::MixtureSeparateSimulator*>(app.find(QStringLiteral("mixture-separate")));
}

// The mixture lab: every substance and method button in the window; water and oil picked,
// mixed, classified and separated by the funnel to the end.
void separateWaterAndOil(JourneyApp& app)
{
    ASSERT_TRUE(openFromList(app, QStringLiteral("sim-mixture-separate"), QStringLiteral("mixture-separate")));
    for (const char* key : {"sim-back", "mx-sub-water", "mx-sub-iron", "mx-mix", "mx-reset", "mx-m-filter",
                            "mx-m-dissolve", "mx-phase"})
        EXPECT_TRUE(inView(app, QString::fromUtf8(key))) << key;
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the mixture lab before a pick")));
    ASSERT_TRUE(app.click(QStringLiteral("mx-sub-water")));
    ASSERT_TRUE(app.click(QStringLiteral("mx-sub-oil")));
    ASSERT_TRUE(app.click(QStringLiteral("mx-mix")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("mx-hetero")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the classification question")));
    ASSERT_TRUE(app.click(QStringLiteral("mx-homo")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("mx-hint")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the hint after a wrong answer")));
    ASSERT_TRUE(app.click(QStringLiteral("mx-hetero")));
    ASSERT_TRUE(app.runUntil([&] { return mixtureLab(app) && mixtureLab(app)->lab().phase() == mx::MxPhase::separate; },
                             3000));
    ASSERT_TRUE(app.click(QStringLiteral("mx-m-filter")));
    ASSERT_TRUE(app.runUntil([&] { return mixtureLab(app)->lab().lastBad(); }, 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("a refused method")));
    ASSERT_TRUE(app.click(QStringLiteral("mx-m-funnel")));
    ASSERT_TRUE(app.runUntil([&] { return shownText(app, QStringLiteral("mx-phase")) == tr(QStringLiteral("Дууслаа")); },
                             3000))
        << shownText(app, QStringLiteral("mx-phase")).toStdString() << " / "
        << shownText(app, QStringLiteral("mx-message")).toStdString();
    EXPECT_TRUE(app.shown(QStringLiteral("mx-rec-1")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the separated mixture")));
    ASSERT_TRUE(app.click(QStringLiteral("sim-back")));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(QStringLiteral("mixture-separate")); }, 3000));
    ASSERT_TRUE(toHome(app));
}

// The separation techniques open on filtering; evaporating is tapped; Escape leaves.
void watchATechnique(JourneyApp& app)
{
    ASSERT_TRUE(openFromList(app, QStringLiteral("sim-separation-lab"), QStringLiteral("separation")));
    EXPECT_EQ(shownText(app, QStringLiteral("sep-title")),
              trArgs(QStringLiteral("Бодис гарган авах — {0}"), {tr(QStringLiteral("Шүүх"))}));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("filtering")));
    ASSERT_TRUE(app.click(QStringLiteral("sep-evaporate")));
    ASSERT_TRUE(app.runUntil([&] {
        return shownText(app, QStringLiteral("sep-title"))
               == trArgs(QStringLiteral("Бодис гарган авах — {0}"), {tr(QStringLiteral("Ууршуулах"))});
    }, 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("evaporating")));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(QStringLiteral("separation")); }, 3000));
    ASSERT_TRUE(toHome(app));
}

// The lens shows the stone, then water; the back button leaves.
void lookThroughTheLens(JourneyApp& app)
{
    ASSERT_TRUE(openFromList(app, QStringLiteral("sim-substance-intro"), QStringLiteral("substance-intro")));
    const auto* screen = qobject_cast<const si::SubstanceIntroSimulator*>(app.find(QStringLiteral("substance-intro")));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->lens().positions().size(), 105u);
    for (const char* key : {"sim-back", "si-solid", "si-liquid", "si-gas", "si-lens"})
        EXPECT_TRUE(inView(app, QString::fromUtf8(key))) << key;
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the stone under the lens")));
    ASSERT_TRUE(app.click(QStringLiteral("si-liquid")));
    ASSERT_TRUE(app.runUntil([&] { return screen->lens().selected() == 1; }, 3000));
    EXPECT_LE(screen->lens().positions().size(), 44u);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("water under the lens")));
    ASSERT_TRUE(app.click(QStringLiteral("sim-back")));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(QStringLiteral("substance-intro")); }, 3000));
    ASSERT_TRUE(toHome(app));
}

void mixtureJourney(const QString& language)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(QStringLiteral("%1 %2×%3").arg(language).arg(size.width()).arg(size.height()).toStdString());
        app.resizeView(size);
        ASSERT_TRUE(app.waitFor(QStringLiteral("home"), 3000));
        separateWaterAndOil(app);
        watchATechnique(app);
        lookThroughTheLens(app);
    }
}

TEST(JourneyMixtureLabs, MongolianLearnerSeparatesWaterAndOilAndWatchesTheParticles)
{
    mixtureJourney(QStringLiteral("mn"));
}

TEST(JourneyMixtureLabs, EnglishLearnerSeparatesWaterAndOilAndWatchesTheParticles)
{
    mixtureJourney(QStringLiteral("en"));
}

}  // namespace
}  // namespace zirvel::journey
