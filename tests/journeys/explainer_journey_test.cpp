#include "journeys/journey_app.h"

#include "app/shell/zirvel_app.h"
#include "platform/router/router.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <cctype>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

void openActivity(JourneyApp& app, const QString& location)
{
    ASSERT_TRUE(app.openRoute(location)) << "no app";
}

struct Row {
    const char* id;
    const char* key;
    int steps;
};

class JourneyExplainer : public ::testing::TestWithParam<Row> {};

// A guest opens a sample explainer, presses DONE early (a reminder and a step on) until the
// last step, and DONE once more brings the success banner and the star.
TEST_P(JourneyExplainer, TheSampleWalksToItsSuccess)
{
    const Row& row = GetParam();
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openActivity(app, QStringLiteral("/activity/") + QString::fromLatin1(row.id));
    const QString done = QString::fromLatin1(row.key) + QStringLiteral("-done");
    ASSERT_TRUE(app.waitFor(done));
    for (int i = 1; i < row.steps; ++i) {
        app.click(done);
        app.run(200);
    }
    app.click(done);
    app.run(300);
    // The discovery story has a success text of its own.
    const QString shown = app.visibleTexts().join(' ');
    EXPECT_TRUE(shown.contains("Гоё!") || shown.contains("Гайхалтай нээлт!"))
        << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Samples, JourneyExplainer,
    ::testing::Values(Row{"act-particles-explainer", "explainer", 3},
                      Row{"act-particles-intro", "concept-intro", 3},
                      Row{"act-particles-atom-build", "atom-build", 6},
                      Row{"act-particles-covalent-build", "covalent-build", 5},
                      Row{"act-particles-metallic-build", "metallic-build", 5},
                      Row{"act-particles-bond-build", "bond-build", 5},
                      Row{"act-particles-phase-build", "phase-build", 5},
                      Row{"act-shells-neutralize-build", "neutralize-build", 5},
                      Row{"act-shells-isotope-build", "isotope-build", 5},
                      Row{"act-shells-valence-build", "valence-build", 5},
                      Row{"act-shells-ion-build", "ion-build", 5},
                      Row{"act-shells-diffuse-build", "diffuse-build", 5},
                      Row{"act-shells-mass-build", "mass-build", 5},
                      Row{"act-shells-reaction-build", "reaction-build", 5},
                      Row{"act-shells-crystal-build", "crystal-build", 5},
                      Row{"act-shells-electrolysis-build", "electrolysis-build", 5},
                      Row{"act-shells-energy-build", "energy-build", 5},
                      Row{"act-shells-discovery-build", "discovery-build", 6}),
    [](const ::testing::TestParamInfo<Row>& info) {
        // "act-shells-crystal-build" → "ShellsCrystalBuild"
        std::string name;
        bool upper = true;
        for (const char* c = info.param.id + 4; *c; ++c) {
            if (*c == '-') {
                upper = true;
                continue;
            }
            name += upper ? char(std::toupper(*c)) : *c;
            upper = false;
        }
        return name;
    });

}  // namespace
}  // namespace zirvel::journey
