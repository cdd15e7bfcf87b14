#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"
#include "app/features/simulators/sims/organic_nomenclature/view/on_screen.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// A learner opens the organic naming lab from the simulator list, reads a compound's card, builds
// 2-methylpropan-1-ol, answers a quiz question and leaves by the back button; opened again,
// Escape leaves too. Every text reads whole, at both window sizes and in both languages.
void walkTheLab(const QString& language, QSize window)
{
    SCOPED_TRACE(language.toStdString() + " " + std::to_string(window.width()));
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    app.resizeView(window);
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-organic-names", "organic-nomenclature", "reaction"));
    ASSERT_TRUE(app.waitFor("on-props"));
    auto* screen = qobject_cast<on::OrganicNomenclatureSimulator*>(app.find("organic-nomenclature"));
    ASSERT_TRUE(screen);
    expectReadable(app, QStringLiteral("the study card"), true);

    ASSERT_TRUE(app.click("on-mode-build"));
    ASSERT_TRUE(app.waitFor("on-len-plus"));
    ASSERT_TRUE(app.click("on-group-hydroxyl"));
    ASSERT_TRUE(app.waitFor("on-sub0-methyl"));
    ASSERT_TRUE(app.click("on-sub0-methyl"));
    ASSERT_TRUE(app.runUntil([&] { return screen->recipe().subs[0].kind == on::OnSubst::methyl; }, 3000));
    ASSERT_TRUE(app.waitFor("on-build-catalogue"));
    EXPECT_EQ(screen->recipe().n, 3);
    expectReadable(app, QStringLiteral("2-methylpropan-1-ol built"), true);

    ASSERT_TRUE(app.click("on-mode-quiz"));
    ASSERT_TRUE(app.waitFor("on-option-0"));
    const int right = screen->questions()[0].correctIndex;
    ASSERT_TRUE(app.click(QStringLiteral("on-option-%1").arg(right)));
    ASSERT_TRUE(app.runUntil([&] { return screen->questionIndex() == 1; }, 4000));
    EXPECT_EQ(screen->score(), 1);
    expectReadable(app, QStringLiteral("a question answered"), true);

    EXPECT_TRUE(app.leavesSimulatorBothWays("sim-organic-names", "organic-nomenclature", "reaction"));
}

TEST(JourneyOrganicNomenclature, StudyBuildAndAQuestionInMongolianAndEnglishAtBothSizes)
{
    for (const QString& language : {QStringLiteral("mn"), QStringLiteral("en")})
        for (const QSize window : {QSize(1280, 720), QSize(854, 480)})
            walkTheLab(language, window);
}

}  // namespace
}  // namespace zirvel::journey
