#include "app/shell/app.h"

#include "app/core/content/content_analytics.h"
#include "app/core/services/analytics.h"
#include "app/data/data_analytics.h"
#include "app/features/update/update_screens.h"
#include "app/shell/startup.h"
#include "app/shell/zirvel_app.h"
#include "platform/ui/engine.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/motion/ticker_mode.h"

#include <QPointer>

namespace zirvel {

int appMain(const std::vector<std::string>& arguments)
{
    (void)arguments;
    auto* engine = platform::ui::Engine::instance();
    if (!engine)
        return 1;
    platform::ui::pauseFramesWhileHidden();
    const auto toAnalytics = [](const QString& name, const boost::json::object& params) {
        service(analyticsProvider).log(name, params);
    };
    setContentEventHook(toAnalytics);
    setDataEventHook(toAnalytics);
    setSignedInUserHook([](const AppUser&) { service(analyticsProvider).setUser(); });

    // The frame paints the paper colour until start-up shows the root view in it.
    auto* frame = new AppFrame;
    engine->setRoot(frame);
    QPointer<AppFrame> guard(frame);
    StartupHooks hooks;
    hooks.showRoot = [guard] {
        if (guard)
            guard->start();
    };
    hooks.showUpdating = [guard](const QString& current, const QString& next) {
        if (guard)
            guard->showInstead(new WindowsUpdatingApp(current, next));
    };
    platform::ui::launch([steps = startupSteps(hooks)]() { return runStartup(steps); });
    return 0;
}

}  // namespace zirvel
