#include "journeys/layout_check.h"

#include "journeys/journey_app.h"

#include "app/core/l10n/app_locale.h"
#include "app/core/services/desktop_zoom.h"
#include "app/shell/zirvel_app.h"

#include <QGraphicsView>
#include <gtest/gtest.h>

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

// The app's window as the layout check reads it; it runs the app only where it scrolls.
::test_support::LayoutView layoutView(const JourneyApp& app, bool linesCut, std::function<void(int)> run = {})
{
    return {app.view(), [&app] { return layoutPlace(app); }, std::move(run), linesCut};
}

}  // namespace

QStringList textLayoutFaults(const JourneyApp& app, int* checked, bool linesCut)
{
    return ::test_support::textLayoutFaults(layoutView(app, linesCut), checked);
}

QStringList scrollLayoutFaults(JourneyApp& app, int* scrolled, bool linesCut)
{
    return ::test_support::scrollLayoutFaults(layoutView(app, linesCut, [&app](int ms) { app.run(ms); }),
                                              scrolled);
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
