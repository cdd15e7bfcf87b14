#include "app/app.h"

#include "app/core/content/content_analytics.h"
#include "app/core/services/analytics.h"
#include "app/core/services/click_sound.h"
#include "app/core/services/error_reporter.h"
#include "app/core/icons/icon_assets.h"
#include "app/core/theme/app_theme.h"
#include "platform/ui/text/font_fallback.h"
#include "app/data/data_analytics.h"
#include "app/zirvel_app.h"
#include "platform/app/assets.h"
#include "platform/ui/anim/guarded_task.h"
#include "platform/ui/anim/ticker_mode.h"
#include "platform/ui/engine.h"
#include "platform/ui/fonts.h"

namespace zirvel {

namespace {
// The icon-asset list is read in the background; icons show their placeholder until it is in.
QCoro::Task<void> loadIconAssets()
{
    co_await IconAssets::load();
}

void launchIconAssetsLoad()
{
    loadIconAssets();  // runs on by itself
}
}  // namespace

int appMain(const std::vector<std::string>& arguments)
{
    (void)arguments;
    auto* engine = platform::ui::Engine::instance();
    if (!engine)
        return 1;
    ErrorReporter::install();
    // Errors of coroutines started by buttons reach the error reporter; the process lives on.
    platform::ui::setCoroutineErrorHook([](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            ErrorReporter::report(e, QString(), QStringLiteral("coroutine"));
        } catch (...) {
            ErrorReporter::report(QStringLiteral("unknown"), QStringLiteral("non-standard exception"),
                                  QString(), QStringLiteral("coroutine"));
        }
    });
    platform::ui::pauseFramesWhileHidden();
    const auto toAnalytics = [](const QString& name, const boost::json::object& params) {
        Analytics::instance().log(name, params);
    };
    setContentEventHook(toAnalytics);
    setDataEventHook(toAnalytics);
    setSignedInUserHook([](const AppUser&) { Analytics::instance().setUser(); });
    platform::ui::registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    // Symbols the app faces lack (✓ ✕ ↺ ↔ …) come from DejaVu Sans before the colour emoji font.
    platform::ui::installFontFallbackChain({AppText::displayFamily, AppText::bodyFamily});
    applyAppTheme();
    launchIconAssetsLoad();
    ClickSound::instance().init(true);
    engine->setRoot(new ZirvelApp);
    return 0;
}

}  // namespace zirvel
