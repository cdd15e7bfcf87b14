#pragma once
// A biology simulator's journey: the learner with the biology pack installed starts the app,
// takes the visit's language and window size, opens the simulator from the list, and at the end
// leaves it both ways, by the back button and by Escape.
#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"
#include "journeys/sim_visit.h"

#include <QGraphicsView>
#include <QTest>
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

// With ZIRVEL_JOURNEY_SHOTS set to a folder, saves the view there as
// <language>_<width>x<height>_<name>.png, for looking at a step of the visit.
inline void saveVisitShot(const JourneyApp& app, const SimVisit& visit, const char* name)
{
    const QByteArray dir = qgetenv("ZIRVEL_JOURNEY_SHOTS");
    if (dir.isEmpty())
        return;
    app.view()->grab().save(QStringLiteral("%1/%2_%3x%4_%5.png")
                                .arg(QString::fromUtf8(dir), QString::fromLatin1(visit.language))
                                .arg(visit.size.width())
                                .arg(visit.size.height())
                                .arg(QLatin1String(name)));
}

// A biology lab's journey: the app with the biology pack on disk, and the lab of type `Screen`
// opened as openBiologySimulatorAt opens it, at the visit's language and size.
template <class Screen>
class BiologyLabJourney : public ::testing::TestWithParam<SimVisit> {
protected:
    JourneyApp app{biologyJourneyOptions()};
    Screen* screen = nullptr;

    // The first run into biology, the visit, and the lab `id` opened from the list (its screen
    // `key`), kept in `screen`.
    ::testing::AssertionResult openLab(const QString& id, const QString& key)
    {
        if (auto opened = openBiologySimulatorAt(app, GetParam(), id, key); !opened)
            return opened;
        screen = qobject_cast<Screen*>(app.find(key));
        if (!screen)
            return ::testing::AssertionFailure() << "the screen shown is not the lab's";
        return ::testing::AssertionSuccess();
    }
};

// Drags a slider's thumb by the mouse from the middle of its track to `fraction` of it and lets
// go.
inline void dragSliderTo(JourneyApp& app, const QString& key, double fraction)
{
    const QRectF track = app.rectInView(key);
    QWidget* viewport = app.view()->viewport();
    const QPoint from(int(track.center().x()), int(track.center().y()));
    const QPoint to(int(track.left() + track.width() * fraction), int(track.center().y()));
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(viewport, from + (to - from) * i / 8);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    app.run(50);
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
