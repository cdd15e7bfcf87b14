#include "journeys/journey_app.h"

#include "app/features/activities/content/colour/ion_colour_quiz.h"
#include "app/features/activities/content/colour/ph_ladder.h"
#include "app/features/activities/content/colour/precip_gallery.h"
#include "app/shell/zirvel_app.h"
#include "platform/router/router.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

void openTopicPage(JourneyApp& app);

// The topic page, scrolled by the wheel until its tile shows.
void openTopic(JourneyApp& app, const QString& tile)
{
    openTopicPage(app);
    ASSERT_TRUE(app.waitFor("topic-screen"));
    QWidget* viewport = app.view()->viewport();
    const QPointF at = QPointF(viewport->rect().center());
    for (int i = 0; i < 20 && !app.reachable(tile); ++i) {
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        app.run(200);
    }
}

void openTopicPage(JourneyApp& app)
{
    ASSERT_TRUE(app.openRoute(QStringLiteral("/topic/tsever-bodis-holits"))) << "no app";
}

// A guest opens the colour quiz from its topic, is told a wrong pick, and answers all eleven.
TEST(JourneyColourExplorations, AGuestAnswersTheIonColourQuizToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openTopic(app, "activity-tile:act-mixtures-ion-quiz");
    ASSERT_TRUE(app.reachable("activity-tile:act-mixtures-ion-quiz"))
        << app.visibleTexts().join(" | ").toStdString();
    app.click("activity-tile:act-mixtures-ion-quiz");
    ASSERT_TRUE(app.waitFor("ion-colour-quiz"));
    app.resizeView(QSize(1280, 720));
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains("Ионы өнгийг таа"));
    auto* quiz = qobject_cast<IonColourQuiz*>(app.find("ion-colour-quiz"));
    ASSERT_TRUE(quiz);

    app.click("ion-quiz-option/0");  // Co²⁺ is pink, not blue
    app.click("ion-quiz-done");
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains("Буруу байна. Дахин үзээрэй."));
    for (int round = 0; round < IonColourQuizModel::kRounds; ++round) {
        ASSERT_TRUE(
            app.click(QStringLiteral("ion-quiz-option/%1").arg(quiz->model().current().right)));
        app.click("ion-quiz-done");
        app.run(3100);
    }
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
}

// A guest opens every rack of the gallery, reads a tube's caption, and finishes it.
TEST(JourneyColourExplorations, AGuestOpensEveryGalleryRackToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openTopic(app, "activity-tile:act-mixtures-precip-colors");
    ASSERT_TRUE(app.reachable("activity-tile:act-mixtures-precip-colors"));
    app.click("activity-tile:act-mixtures-precip-colors");
    ASSERT_TRUE(app.waitFor("precip-gallery"));
    app.resizeView(QSize(854, 480));
    app.run(300);
    app.click("gallery-tube/1");
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains("Fe²⁺ — цайвар ногоон"));
    app.click("gallery-done");
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains("3 хуудсыг бүгдийг нь үзээрэй 🎨"));
    app.click("gallery-tab/1");
    app.click("gallery-tab/2");
    app.run(300);
    EXPECT_TRUE(app.shown("gallery-tube/11"));
    app.click("gallery-done");
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
}

// A guest climbs the pH ladder: pure water from its picture, four more cells, to the star.
TEST(JourneyColourExplorations, AGuestViewsFivePhValuesToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openTopic(app, "activity-tile:act-mixtures-ph-ladder");
    ASSERT_TRUE(app.reachable("activity-tile:act-mixtures-ph-ladder"));
    app.click("activity-tile:act-mixtures-ph-ladder");
    ASSERT_TRUE(app.waitFor("ph-ladder"));
    app.click("ph-item/7");
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains("Үзсэн: 1/5"));
    app.click("ph-done");
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains("Дор хаяж 5 бүтээгдэхүүн дээр дараарай 👆"));
    for (int ph : {0, 3, 11, 14})
        ASSERT_TRUE(app.click(QStringLiteral("ph-cell/%1").arg(ph)));
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains("Хангалттай үзлээ — ✓ товчийг дараарай!"));
    app.click("ph-done");
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
}

// A guest tests five substances with four indicators on the bench, to the star.
TEST(JourneyColourExplorations, AGuestTestsSubstancesWithIndicatorsToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openTopic(app, "activity-tile:act-mixtures-indicator-lab");
    ASSERT_TRUE(app.reachable("activity-tile:act-mixtures-indicator-lab"));
    app.click("activity-tile:act-mixtures-indicator-lab");
    ASSERT_TRUE(app.waitFor("indicator-lab"));
    EXPECT_TRUE(app.visibleTexts().contains("Баруун талаас индикатор сонгоорой 👉"));
    ASSERT_TRUE(app.click("lab-indicator/5"));  // phenolphthalein in lemon juice
    app.run(2100);
    EXPECT_TRUE(app.visibleTexts().contains("Хүчиллэг орчин"));
    for (int s : {3, 7, 9, 11})
        ASSERT_TRUE(app.click(QStringLiteral("lab-substance/%1").arg(s)));
    for (int i : {0, 2, 7})
        ASSERT_TRUE(app.click(QStringLiteral("lab-indicator/%1").arg(i)));
    app.run(2100);
    EXPECT_TRUE(app.visibleTexts().contains("Судалгаа хийгдлээ — ✓ товчийг дараарай!"));
    app.click("indicator-done");
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
}

// A guest mixes cations with anions until two precipitates show among four pairs, to the star.
TEST(JourneyColourExplorations, AGuestMixesIonPairsToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openTopic(app, "activity-tile:act-mixtures-precip-mix");
    ASSERT_TRUE(app.reachable("activity-tile:act-mixtures-precip-mix"));
    app.click("activity-tile:act-mixtures-precip-mix");
    ASSERT_TRUE(app.waitFor("precip-mix"));
    EXPECT_TRUE(app.visibleTexts().contains("Ba²⁺ + SO₄²⁻ → BaSO₄↓"));
    app.click("precip-mix-done");
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains(
        "Өөр өөр хослол туршаад үзээрэй ⚗️"));
    for (int c : {0, 5, 2})
        ASSERT_TRUE(app.click(QStringLiteral("precip-cation/%1").arg(c)));
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains("Хангалттай туршлаа — ✓ товчийг дараарай!"));
    app.click("precip-mix-done");
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
}

// A guest mixes bottle pairs until three of six precipitate, to the star.
TEST(JourneyColourExplorations, AGuestMixesSolutionsToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openTopic(app, "activity-tile:act-mixtures-solution-mix");
    ASSERT_TRUE(app.reachable("activity-tile:act-mixtures-solution-mix"));
    app.click("activity-tile:act-mixtures-solution-mix");
    ASSERT_TRUE(app.waitFor("solution-mix"));
    // Precipitates: AgNO₃ + NaCl, CuSO₄ + NaOH, BaCl₂ + Na₂CO₃; clear: three with NaCl.
    for (auto [a, b] : {std::pair{0, 11}, {3, 6}, {2, 7}, {6, 11}, {9, 11}, {8, 11}}) {
        ASSERT_TRUE(app.click(QStringLiteral("mix-bottle/%1").arg(a)));
        ASSERT_TRUE(app.click(QStringLiteral("mix-bottle/%1").arg(b)));
        ASSERT_TRUE(app.click("mix-button"));
        app.run(1500);
    }
    EXPECT_TRUE(app.visibleTexts().contains("Тунадас үүсэхгүй — ионууд уусмалдаа үлдэнэ"));
    EXPECT_TRUE(app.visibleTexts().contains("Судалгаа хийгдлээ — ✓ товчийг дараарай!"));
    app.click("solution-mix-done");
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
}

}  // namespace
}  // namespace zirvel::journey
