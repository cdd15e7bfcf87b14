#pragma once
// Keeps an installed Windows copy current without a store: reads the feed's latest.json,
// downloads a newer installer into the updates folder, proves it by size and SHA-256, records it
// in pending.json and finally starts it silently and ends the app. Off on copies that the app's
// own installer did not install; every failure becomes a state that the screens word.
#include "platform/state/notifier.h"
#include "platform/state/services.h"
#include "platform/state/shared_future.h"
#include "platform/time/clock.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <functional>
#include <optional>

namespace zirvel {

struct WinRelease {
    QString version;
    qint64 build = 0;
    QString file;
    QString sha256;  // lower case
    qint64 size = 0;

    // None unless a JSON object that satisfies every rule of the feed.
    static std::optional<WinRelease> tryParse(const boost::json::value& value);
    boost::json::object toJson() const;
    bool operator==(const WinRelease&) const = default;
};

enum class WinUpdatePhase { idle, downloading, ready, installing, failed };

struct WinUpdateState {
    WinUpdatePhase phase = WinUpdatePhase::idle;
    qint64 received = 0;
    qint64 total = 0;
    std::optional<WinRelease> release;

    // received / total in 0…1; none while the total is unknown.
    std::optional<double> progress() const;
    // Releases count as equal by build.
    bool operator==(const WinUpdateState& other) const;
};

size_t qHash(const WinUpdateState& state, size_t seed = 0);

// True for a copy installed by the store (its packages live under "\WindowsApps\").
bool isStorePackagePath(const QString& path);

class WindowsUpdater {
public:
    using ProgressFn = std::function<void(qint64 received, qint64 total)>;
    // The network and process steps.
    struct Operations {
        std::function<QCoro::Task<std::optional<boost::json::value>>(QUrl)> fetchJson;
        std::function<QCoro::Task<void>(QUrl, QString, ProgressFn)> downloadFile;
        // Returns only when the installer did not start (false); otherwise the process ends.
        std::function<QCoro::Task<bool>(QString)> launchSetupAndExit;
    };
    // What the updater asks of the host system.
    struct Host {
        std::function<QString()> executablePath;
        std::function<bool(const QString& path)> fileExists;
        std::function<QString()> buildNumber;
        std::function<QString()> appSupportDir;
    };

    static Operations defaultOperations();
    static Host defaultHost();
    static const QStringList installerArguments;

    explicit WindowsUpdater(Operations operations = defaultOperations(), Host host = defaultHost());
    ~WindowsUpdater();
    WindowsUpdater(const WindowsUpdater&) = delete;
    WindowsUpdater& operator=(const WindowsUpdater&) = delete;

    platform::state::Notifier<WinUpdateState> state;
    bool enabled() const { return m_enabled; }
    qint64 currentBuild() const { return m_currentBuild; }
    const QString& updatesDir() const { return m_updatesDir; }
    // `/download/windows/latest.json` on the API server's origin.
    static QUrl manifestUrl();

    QCoro::Task<std::optional<WinRelease>> init();
    QCoro::Task<std::optional<WinRelease>> pendingInstall();
    QCoro::Task<std::optional<WinRelease>> check();
    QCoro::Task<bool> forceUpdate();
    QCoro::Task<void> install(WinRelease release);
    void installNow();
    void startBackgroundChecks();

    // The default steps.
    static QCoro::Task<std::optional<boost::json::value>> fetchJson(QUrl address);
    static QCoro::Task<void> downloadFile(QUrl address, QString path, ProgressFn onProgress);
    static QCoro::Task<bool> launchSetupAndExit(QString path);
    // What launchSetupAndExit calls to end the process (tests replace it); empty restores it.
    static void setExitHandler(std::function<void(int)> handler);

private:
    QCoro::Task<std::optional<WinRelease>> runCheck();
    QString pathOf(const QString& name) const;
    bool fileMatches(const QString& path, const WinRelease& release) const;
    void cleanUp(const QString& keep = {});
    void publish(WinUpdatePhase phase, std::optional<WinRelease> release, qint64 received = 0,
                 qint64 total = 0);

    Operations m_ops;
    Host m_host;
    bool m_enabled = false;
    qint64 m_currentBuild = 0;
    QString m_updatesDir;
    platform::state::SharedRun<std::optional<WinRelease>> m_checkRun;
    std::optional<platform::time::Timer> m_firstCheck;
    std::optional<platform::time::Timer> m_periodicCheck;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The app's updater, made with the default steps; a test hands its own to the service container
// with an override.
extern const platform::state::ServiceProvider<WindowsUpdater> windowsUpdaterProvider;

}  // namespace zirvel
