#include "journeys/layout_check.h"

#include "journeys/journey_app.h"

#include "app/core/l10n/app_locale.h"
#include "app/core/services/desktop_zoom.h"
#include "app/shell/zirvel_app.h"
#include "support/ui/open_layout_faults.h"

#include <QGraphicsView>
#include <gtest/gtest.h>
#include <iostream>
#include <vector>

namespace zirvel::journey {

QString shownText(const JourneyApp& app, const QString& key)
{
    const QGraphicsObject* item = app.find(key);
    return item ? drawnText(item) : QString();
}

QString layoutPlace(const JourneyApp& app)
{
    ZirvelApp* root = ZirvelApp::current();
    const QSize size = app.view()->viewport()->size();
    return QStringLiteral("%1 · %2 · %3×%4 ×%5")
        .arg(root ? root->currentLocation() : QStringLiteral("?"),
             platform::state::service(appLocaleProvider).current())
        .arg(size.width())
        .arg(size.height())
        .arg(DesktopZoom::current().value(), 0, 'f', 2);
}

namespace {

// Faults the journeys find that are still open, in one place: a part of the fault's place (the
// location), a part of its line and why it stays. Shown in the output instead of failing.
struct OpenJourneyFault {
    const char* where;
    const char* part;
    const char* why;
};
const std::vector<OpenJourneyFault> kOpenJourneyFaults = {
};

// The faults less those still open, which are printed instead: the journeys' own and those of the
// simulator or lab shown now (the list the sweeps read).
QStringList withoutOpen(QStringList faults)
{
    ZirvelApp* root = ZirvelApp::current();
    const QString unit = ::test_support::layoutUnit(root ? root->currentLocation() : QString());
    faults.removeIf([&unit](const QString& fault) {
        bool open = ::test_support::openLayoutFault(unit, fault) != nullptr;
        for (const OpenJourneyFault& journey : kOpenJourneyFaults)
            open = open
                   || (fault.contains(QString::fromUtf8(journey.where))
                       && fault.contains(QString::fromUtf8(journey.part)));
        if (open)
            std::cout << "[ open     ] " << fault.toStdString() << std::endl;
        return open;
    });
    return faults;
}

// The app's window as the layout check reads it; it runs the app only where it scrolls.
::test_support::LayoutView layoutView(const JourneyApp& app, const LayoutRules& rules,
                                      std::function<void(int)> run = {})
{
    ::test_support::LayoutView view{app.view(), [&app] { return layoutPlace(app); }, std::move(run),
                                    rules.linesCut};
    view.scrollCue = rules.scrollCue;
    // The window keeps 854×480 as its least size, so a view below it is a layout no learner
    // meets: there the journeys still read every rule but the size of the letters.
    const QSize size = app.view()->viewport()->size();
    const bool belowTheLeast = size.width() < 854 || size.height() < 480;
    view.minTextPx = belowTheLeast ? 0.0 : rules.minTextPx;
    view.brokenWords = rules.brokenWords;
    view.partlyCovered = rules.partlyCovered;
    return view;
}

}  // namespace

QStringList textLayoutFaults(const JourneyApp& app, int* checked, const LayoutRules& rules)
{
    return withoutOpen(::test_support::textLayoutFaults(layoutView(app, rules), checked));
}

QStringList scrollLayoutFaults(JourneyApp& app, int* scrolled, const LayoutRules& rules)
{
    return withoutOpen(::test_support::scrollLayoutFaults(
        layoutView(app, rules, [&app](int ms) { app.run(ms); }), scrolled));
}

bool expectReadable(JourneyApp& app, const QString& step, bool scroll)
{
    QStringList faults = textLayoutFaults(app);
    if (scroll)
        faults << scrollLayoutFaults(app);
    faults.removeDuplicates();
    for (const QString& fault : faults)
        ADD_FAILURE() << (step.isEmpty() ? QString() : step + QStringLiteral(" — ")).toStdString()
                      << fault.toStdString();
    return faults.isEmpty();
}

}  // namespace zirvel::journey
