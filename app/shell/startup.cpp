#include "app/shell/startup.h"

#include "app/core/content/content_store.h"
#include "app/core/icons/icon_assets.h"
#include "app/core/l10n/app_locale.h"
#include "app/core/services/analytics.h"
#include "app/core/services/built_pages.h"
#include "app/core/services/click_sound.h"
#include "app/core/services/desktop_zoom.h"
#include "app/core/services/error_reporter.h"
#include "app/core/services/geo_country.h"
#include "app/core/services/invite_links.h"
#include "app/core/services/push_messaging.h"
#include "app/core/services/remote_config.h"
#include "app/core/services/store_review.h"
#include "app/core/services/trusted_roots.h"
#include "app/core/theme/app_theme.h"
#include "app/core/update/windows_updater.h"
#include "app/core/winter/winter_theme.h"
#include "app/data/catalogue/static_data.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/bio_figures/bio_figures.h"
#include "app/shell/routes.h"
#include "app/shell/storage_notice.h"
#include "app/state/catalogue/subject_pick_gate.h"
#include "platform/app/assets.h"
#include "platform/app/system.h"
#include "platform/state/providers.h"
#include "platform/storage/preferences.h"
#include "platform/time/async.h"
#include "platform/time/clock.h"
#include "platform/ui/fonts.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/text/font_fallback.h"

namespace zirvel {

using namespace std::chrono_literals;

namespace {

QCoro::Task<bool> finished(QCoro::Task<void> task)
{
    co_await std::move(task);
    co_return true;
}

QCoro::Task<void> ready()
{
    co_return;
}

StartupWork direct(std::function<void()> fn)
{
    return [fn = std::move(fn)]() -> QCoro::Task<void> {
        fn();
        return ready();
    };
}

void installCoroutineErrorHook()
{
    // Errors of coroutines started by controls reach the error reporter; the process lives on.
    platform::ui::setCoroutineErrorHook([](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            ErrorReporter::report(e, QString(), QStringLiteral("coroutine"));
        } catch (...) {
            ErrorReporter::report(QStringLiteral("unknown"),
                                  QStringLiteral("non-standard exception"), QString(),
                                  QStringLiteral("coroutine"));
        }
    });
}

void useBuiltInFonts()
{
    platform::ui::registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    // Symbols the app faces lack (✓ ✕ ↺ ↔ …) come from DejaVu Sans before the colour emoji font.
    platform::ui::installFontFallbackChain({AppText::displayFamily, AppText::bodyFamily});
}

QCoro::Task<void> startAnalytics()
{
    QString version;
    try {
        version = platform::app::appVersion();
    } catch (...) {
    }
    co_await service(analyticsProvider).init(version);
}

// Binds the season's switches to the remote configuration once per service container.
struct SeasonBinding {
    std::vector<platform::state::Subscription> subscriptions;
};
const platform::state::ServiceProvider<SeasonBinding>
    seasonBindingProvider("seasonBinding",
                          [](platform::state::Ref&) { return std::make_shared<SeasonBinding>(); });

// The season is the server's: the theme's remote switches follow the remote configuration, from
// the values it restored at start-up on.
void bindSeasonToRemoteConfig()
{
    std::vector<platform::state::Subscription>& binding =
        service(seasonBindingProvider).subscriptions;
    if (!binding.empty())
        return;
    RemoteConfig& config = service(remoteConfigProvider);
    WinterTheme::remoteWinter().setValue(config.winterTheme.value());
    WinterTheme::remoteNewYear().setValue(config.newYearTheme.value());
    binding.push_back(config.winterTheme.listen(
        [](const bool& on) { WinterTheme::remoteWinter().setValue(on); }));
    binding.push_back(config.newYearTheme.listen(
        [](const bool& on) { WinterTheme::remoteNewYear().setValue(on); }));
}

// The pending release found by the update step, while start-up runs.
struct PendingUpdate {
    std::optional<WinRelease> release;
};

QCoro::Task<void> askPendingRelease(std::shared_ptr<PendingUpdate> pending)
{
    const auto updater = platform::state::services().read(windowsUpdaterProvider);
    const std::optional<WinRelease> release = co_await updater->init();
    pending->release = release;
}

QCoro::Task<void> pendingUpdatePath(std::shared_ptr<PendingUpdate> pending, StartupHooks hooks)
{
    if (!pending->release)
        co_return;
    useBuiltInFonts();
    co_await guarded([] { return service(appLocaleProvider).init(); }, 3s);
    QString version;
    try {
        version = platform::app::appVersion();
    } catch (...) {
    }
    if (hooks.showUpdating)
        hooks.showUpdating(version, pending->release->version);
    co_await platform::time::sleepFor(900ms);
    const WinRelease release = *pending->release;
    // Ends the process; when the installer cannot start, start-up goes on below.
    co_await platform::state::services().read(windowsUpdaterProvider)->install(release);
}

}  // namespace

namespace {
QString whatOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    } catch (...) {
        return QStringLiteral("non-standard exception");
    }
}
}  // namespace

QCoro::Task<void> guarded(StartupWork step, std::chrono::milliseconds limit)
{
    std::optional<QCoro::Task<void>> task;
    try {
        task.emplace(step());
    } catch (...) {
        qWarning("start-up: a step failed at once: %s",
                 qPrintable(whatOf(std::current_exception())));
        co_return;
    }
    try {
        const std::optional<bool> done =
            co_await platform::time::waitWithLimit(finished(std::move(*task)), limit);
        if (!done)
            qWarning("start-up: a step took longer than %lld ms and goes on by itself",
                     static_cast<long long>(limit.count()));
    } catch (...) {
        qWarning("start-up: a step failed: %s", qPrintable(whatOf(std::current_exception())));
    }
}

std::vector<StartupStep> startupSteps(StartupHooks hooks)
{
    auto pending = std::make_shared<PendingUpdate>();
    std::vector<StartupStep> steps;
    const auto add = [&](const char* name, std::chrono::milliseconds limit, StartupWork run) {
        steps.push_back({QString::fromLatin1(name), limit, std::move(run)});
    };
    // Before anything paints: see raster_threads.h.
    add("rasterThreads", 0ms, direct([] { platform::ui::keepRasterFillsOnOneThread(); }));
    add("errorReporter", 0ms, direct([] {
            ErrorReporter::install();
            installCoroutineErrorHook();
        }));
    // A full, read-only or damaged profile is said in the root view once it shows.
    add("storageHealth", 0ms, direct([] {
            watchStorageHealth();
            checkProfileFolder();
        }));
    add("trustedRoots", 0ms, direct([] { installTrustedRoots(); }));
    add("pendingUpdate", 10s, [pending] { return askPendingRelease(pending); });
    add("updatePath", 0ms, [pending, hooks] { return pendingUpdatePath(pending, hooks); });
    add("contentStore", 3s, [] { return service(contentStoreServiceProvider).init(); });
    add("sealContentStore", 0ms, direct([] { service(contentStoreServiceProvider).seal(); }));
    add("builtInFonts", 0ms, direct([] {
            useBuiltInFonts();
            applyAppTheme();
        }));
    // The desktop window has no orientation or system bars to ask for.
    add("orientation", 0ms, direct([] {}));
    add("geoCountry", 3s, [] { return GeoCountry::init(); });
    add("appLocale", 3s, [] { return service(appLocaleProvider).init(); });
    add("catalogueFollowsLanguage", 0ms, direct([] {
            QObject::connect(&service(appLocaleProvider), &AppLocale::codeChanged,
                             &service(appLocaleProvider),
                             [] { service(staticDataServiceProvider).invalidate(); });
        }));
    add("remoteConfig", 4s, [] { return service(remoteConfigProvider).load(); });
    add("subjectPickGate", 2s, [] { return SubjectPickGate::initAtLaunch(); });
    add("winterTheme", 2s, [] {
        bindSeasonToRemoteConfig();
        return WinterTheme::init();
    });
    add("desktopZoom", 2s, [] { return DesktopZoom::init(); });
    add("bioFigures", 0ms, direct([] { installBioFigureRegistry(); }));
    add("builtPages", 0ms, direct([] { setBuiltPageCheck(opensBuiltScreen); }));
    add("iconAssets", 5s, [] { return IconAssets::load(); });
    add("analytics", 4s, [] { return startAnalytics(); });
    add("push", 5s, [] { return Push::init(); });
    add("inviteLinks", 3s, [] { return InviteLinks::init(); });
    add("clickSoundAndFirstSeen", 0ms, direct([] {
            service(clickSoundProvider).init(true);
            platform::ui::launch([] { return ReviewPrompt::markFirstSeen(); });
        }));
    add("root", 0ms, direct([hooks] {
            if (hooks.showRoot)
                hooks.showRoot();
        }));
    add("updateChecks", 0ms,
        direct([] { service(windowsUpdaterProvider).startBackgroundChecks(); }));
    return steps;
}

bool replaceStartupStep(std::vector<StartupStep>& steps, const QString& name, StartupWork run)
{
    for (StartupStep& step : steps) {
        if (step.name == name) {
            step.run = std::move(run);
            return true;
        }
    }
    return false;
}

namespace {
std::vector<StartupStepTime>& stepTimes()
{
    static std::vector<StartupStepTime> times;
    return times;
}
}  // namespace

const std::vector<StartupStepTime>& lastStartupTimes()
{
    return stepTimes();
}

static std::vector<StartupFailure>& startupFailures()
{
    static std::vector<StartupFailure> failures;
    return failures;
}

const std::vector<StartupFailure>& lastStartupFailures()
{
    return startupFailures();
}

QCoro::Task<void> runStartup(std::vector<StartupStep> steps)
{
    stepTimes().clear();
    startupFailures().clear();
    const auto begun = platform::time::monotonicUs();
    for (const StartupStep& step : steps) {
        const auto started = platform::time::monotonicUs();
        if (step.limit.count() > 0) {
            co_await guarded(step.run, step.limit);
        } else {
            // A step that fails is logged and the next one runs: the root view must come.
            std::exception_ptr error;
            try {
                co_await step.run();
            } catch (...) {
                error = std::current_exception();
            }
            if (error) {
                const QString what = whatOf(error);
                qCritical("start-up: step %s failed: %s", qPrintable(step.name), qPrintable(what));
                startupFailures().push_back({step.name, what});
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    ErrorReporter::report(e, QString(), QStringLiteral("startup"));
                } catch (...) {
                    ErrorReporter::report(QStringLiteral("unknown"), what, QString(),
                                          QStringLiteral("startup"));
                }
            }
        }
        stepTimes().push_back(
            {step.name, double(platform::time::monotonicUs() - started) / 1000.0});
    }
    // The line a watcher of the process (a test, a support person) waits for.
    qInfo("start-up: done in %.0f ms, %d of %d steps failed",
          double(platform::time::monotonicUs() - begun) / 1000.0, int(startupFailures().size()),
          int(steps.size()));
}

}  // namespace zirvel
