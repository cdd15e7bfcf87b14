#pragma once
// A biology simulator's journey: the learner with the biology pack installed starts the app,
// takes the visit's language and window size, opens the simulator from the list, and at the end
// leaves it both ways, by the back button and by Escape.
#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"
#include "journeys/sim_visit.h"

#include <gtest/gtest.h>

namespace zirvel::journey {

// The app of a biology journey: the pack is on disk before it starts.
inline JourneyOptions biologyJourneyOptions()
{
    JourneyOptions options;
    options.seed = seedInstalledBiology;
    return options;
}

// A visit narrower than 854 is the compact layout: a phone's, or a window that a window system
// lets shrink below the app's own least size.
inline bool compactVisit(const SimVisit& visit)
{
    return visit.size.width() < 854;
}

// The first run into biology, then the visit's language and window size, then the simulator `id`
// opened from the list (its screen `key`).
inline ::testing::AssertionResult openBiologySimulatorAt(JourneyApp& app, const SimVisit& visit,
                                                        const QString& id, const QString& key)
{
    if (!firstRunIntoBiology(app))
        return ::testing::AssertionFailure() << "the first run did not reach home";
    if (inEnglish(visit) && !app.useLanguage(QStringLiteral("en")))
        return ::testing::AssertionFailure() << "English could not be chosen";
    if (compactVisit(visit))
        app.host().window().setMinimumSize(visit.size);
    app.resizeView(visit.size);
    app.run(200);
    if (!app.openSimulator(id, key))
        return ::testing::AssertionFailure()
               << "the simulator did not open; shown: " << app.visibleTexts().join(" | ").toStdString();
    return ::testing::AssertionSuccess();
}

// The learner leaves the simulator by the back button, opens it again from home and leaves by
// Escape, and is home again.
inline ::testing::AssertionResult leaveBiologySimulatorBothWays(JourneyApp& app, const QString& id,
                                                               const QString& key)
{
    if (!app.waitFor(QStringLiteral("bio-back"), 2000) || !app.click(QStringLiteral("bio-back")))
        return ::testing::AssertionFailure() << "no back button";
    if (!app.runUntil([&] { return !app.shown(key); }, 3000))
        return ::testing::AssertionFailure() << "the back button did not leave";
    if (!app.escapeToHome())
        return ::testing::AssertionFailure() << "Escape did not reach home after the back button";
    if (!app.openSimulator(id, key))
        return ::testing::AssertionFailure() << "the simulator did not open again";
    app.pressKey(Qt::Key_Escape);
    if (!app.runUntil([&] { return !app.shown(key); }, 3000))
        return ::testing::AssertionFailure() << "Escape did not leave";
    if (!app.escapeToHome())
        return ::testing::AssertionFailure() << "Escape did not reach home";
    return ::testing::AssertionSuccess();
}

}  // namespace zirvel::journey
