#include "app/core/update/windows_updater.h"

#include "app/core/json/json_fields.h"
#include "app/core/services/app_config.h"
#include "platform/app/hashing.h"
#include "platform/app/system.h"
#include "platform/http/http_client.h"
#include "platform/storage/app_files.h"
#include "platform/time/async.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace zirvel {

namespace {

const QRegularExpression& versionRe()
{
    static const QRegularExpression re(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"));
    return re;
}
const QRegularExpression& fileRe()
{
    static const QRegularExpression re(
        QStringLiteral("^Zirvel-Setup-\\d+\\.\\d+\\.\\d+-\\d+\\.exe$"));
    return re;
}
const QRegularExpression& shaRe()
{
    static const QRegularExpression re(QStringLiteral("^[0-9a-f]{64}$"));
    return re;
}

const QString kPending = QStringLiteral("pending.json");

// A whole JSON number above 0; a fraction is refused even when it has no remainder.
std::optional<qint64> positiveIntAt(const boost::json::object& o, const char* key)
{
    const auto* v = o.if_contains(key);
    if (!v)
        return std::nullopt;
    if (v->is_int64() && v->get_int64() > 0)
        return v->get_int64();
    if (v->is_uint64() && v->get_uint64() > 0
        && v->get_uint64() <= quint64(std::numeric_limits<qint64>::max()))
        return qint64(v->get_uint64());
    return std::nullopt;
}

std::function<void(int)>& exitHandler()
{
    static std::function<void(int)> handler;
    return handler;
}

}  // namespace

// ---- release and state ----

std::optional<WinRelease> WinRelease::tryParse(const boost::json::value& value)
{
    if (!value.is_object())
        return std::nullopt;
    const auto& o = value.get_object();
    const auto version = jsonf::lenient::string(o, "version");
    const auto build = positiveIntAt(o, "build");
    const auto file = jsonf::lenient::string(o, "file");
    const auto sha = jsonf::lenient::string(o, "sha256");
    const auto size = positiveIntAt(o, "size");
    if (!version || !build || !file || !sha || !size)
        return std::nullopt;
    const QString digest = sha->toLower();
    if (!versionRe().match(*version).hasMatch() || !fileRe().match(*file).hasMatch()
        || !shaRe().match(digest).hasMatch())
        return std::nullopt;
    return WinRelease{*version, *build, *file, digest, *size};
}

boost::json::object WinRelease::toJson() const
{
    boost::json::object o;
    o["version"] = version.toStdString();
    o["build"] = build;
    o["file"] = file.toStdString();
    o["sha256"] = sha256.toLower().toStdString();
    o["size"] = size;
    return o;
}

std::optional<double> WinUpdateState::progress() const
{
    if (total < 1)
        return std::nullopt;
    return std::clamp(double(received) / double(total), 0.0, 1.0);
}

bool WinUpdateState::operator==(const WinUpdateState& other) const
{
    const auto buildOf = [](const std::optional<WinRelease>& r) {
        return r ? std::optional<qint64>(r->build) : std::nullopt;
    };
    return phase == other.phase && received == other.received && total == other.total
           && buildOf(release) == buildOf(other.release);
}

size_t qHash(const WinUpdateState& state, size_t seed)
{
    return qHashMulti(seed, int(state.phase), state.received, state.total,
                      state.release ? state.release->build : qint64(-1));
}

bool isStorePackagePath(const QString& path)
{
    return path.toLower().contains(QStringLiteral("\\windowsapps\\"));
}

// ---- operations ----

const QStringList WindowsUpdater::installerArguments{
    QStringLiteral("/SILENT"), QStringLiteral("/SUPPRESSMSGBOXES"), QStringLiteral("/NORESTART"),
    QStringLiteral("/CLOSEAPPLICATIONS"), QStringLiteral("/RELAUNCH=1")};

WindowsUpdater::Operations WindowsUpdater::defaultOperations()
{
    return Operations{&WindowsUpdater::fetchJson, &WindowsUpdater::downloadFile,
                      &WindowsUpdater::launchSetupAndExit};
}

WindowsUpdater::Host WindowsUpdater::defaultHost()
{
    return Host{
        [] { return QFileInfo(platform::app::executablePath()).canonicalFilePath(); },
        [](const QString& path) { return QFileInfo(path).isFile(); },
        [] { return QString::number(platform::app::appBuildNumber()); },
        [] { return platform::storage::appFiles().root(); },
    };
}

QCoro::Task<std::optional<boost::json::value>> WindowsUpdater::fetchJson(QUrl address)
{
    platform::http::HttpClientOptions options;
    options.connectLimit = std::chrono::seconds(15);
    options.receiveLimit = std::chrono::seconds(15);
    platform::http::HttpClient client(options);
    platform::http::HttpRequest request;
    request.setResponseType(platform::http::ResponseType::text);
    request.setHeader("cache-control", "no-cache");
    const platform::http::HttpResponse response =
        co_await client.get(address.toString(), std::move(request));
    if (response.body.trimmed().isEmpty())
        co_return std::nullopt;
    // Throws on a body that is not JSON; the caller counts that as a failed fetch.
    const boost::json::value decoded = boost::json::parse(
        std::string_view(response.body.constData(), size_t(response.body.size())));
    co_return decoded;
}

QCoro::Task<void> WindowsUpdater::downloadFile(QUrl address, QString path, ProgressFn onProgress)
{
    platform::http::HttpClientOptions options;
    options.connectLimit = std::chrono::seconds(20);
    options.receiveLimit = std::chrono::seconds(60);
    platform::http::HttpClient client(options);
    co_await client.download(address.toString(), path, std::move(onProgress));
}

QCoro::Task<bool> WindowsUpdater::launchSetupAndExit(QString path)
{
    if (!platform::app::startDetached(path, installerArguments))
        co_return false;
    co_await platform::time::sleepFor(std::chrono::milliseconds(400));
    if (exitHandler())
        exitHandler()(0);
    else
        platform::app::exitApp(0);
    co_return true;
}

void WindowsUpdater::setExitHandler(std::function<void(int)> handler)
{
    exitHandler() = std::move(handler);
}

// ---- updater ----

WindowsUpdater::WindowsUpdater(Operations operations, Host host)
    : m_ops(std::move(operations))
    , m_host(std::move(host))
{
}

WindowsUpdater::~WindowsUpdater()
{
    *m_alive = false;
}

const platform::state::ServiceProvider<WindowsUpdater> windowsUpdaterProvider(
    "windowsUpdater", [](platform::state::Ref&) { return std::make_shared<WindowsUpdater>(); });

QUrl WindowsUpdater::manifestUrl()
{
    QUrl origin(AppConfig::backendBaseUrl());
    origin.setPath(QStringLiteral("/download/windows/latest.json"));
    origin.setQuery(QString());
    origin.setFragment(QString());
    return origin;
}

QString WindowsUpdater::pathOf(const QString& name) const
{
    return QDir(m_updatesDir).filePath(name);
}

void WindowsUpdater::publish(WinUpdatePhase phase, std::optional<WinRelease> release,
                             qint64 received, qint64 total)
{
    state.setValue(WinUpdateState{phase, received, total, std::move(release)});
}

QCoro::Task<std::optional<WinRelease>> WindowsUpdater::init()
{
    const QString exe = m_host.executablePath();
    if (exe.isEmpty() || isStorePackagePath(exe))
        co_return std::nullopt;
    if (!m_host.fileExists(QFileInfo(exe).dir().filePath(QStringLiteral("unins000.exe"))))
        co_return std::nullopt;
    bool ok = false;
    const qint64 build = m_host.buildNumber().trimmed().toLongLong(&ok, 10);
    if (!ok || build <= 0)
        co_return std::nullopt;
    const QString support = m_host.appSupportDir();
    if (support.isEmpty())
        co_return std::nullopt;
    m_currentBuild = build;
    m_updatesDir = QDir(support).filePath(QStringLiteral("updates"));
    m_enabled = true;
    const std::optional<WinRelease> pending = co_await pendingInstall();
    co_return pending;
}

QCoro::Task<std::optional<WinRelease>> WindowsUpdater::pendingInstall()
{
    if (!m_enabled)
        co_return std::nullopt;
    std::optional<WinRelease> record;
    try {
        QFile file(pathOf(kPending));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            boost::system::error_code ec;
            const boost::json::value json =
                boost::json::parse(std::string_view(bytes.constData(), size_t(bytes.size())), ec);
            if (!ec)
                record = WinRelease::tryParse(json);
        }
    } catch (...) {
        record.reset();
    }
    if (record && record->build > m_currentBuild && fileMatches(pathOf(record->file), *record)) {
        publish(WinUpdatePhase::ready, record);
        const std::optional<WinRelease> found = record;
        co_return found;
    }
    cleanUp();
    co_return std::nullopt;
}

QCoro::Task<std::optional<WinRelease>> WindowsUpdater::check()
{
    if (!m_enabled || state.value().phase == WinUpdatePhase::installing)
        co_return std::nullopt;
    if (state.value().phase == WinUpdatePhase::ready) {
        const std::optional<WinRelease> ready = state.value().release;
        co_return ready;
    }
    const auto run = m_checkRun.run([this] { return runCheck(); });
    const std::optional<WinRelease> result = co_await run.wait();
    co_return result;
}

QCoro::Task<std::optional<WinRelease>> WindowsUpdater::runCheck()
{
    const std::weak_ptr<bool> alive = m_alive;
    std::optional<WinRelease> release;
    try {
        const std::optional<boost::json::value> manifest = co_await m_ops.fetchJson(manifestUrl());
        if (manifest)
            release = WinRelease::tryParse(*manifest);
    } catch (...) {
        release.reset();
    }
    if (!alive.lock())
        co_return std::nullopt;
    if (!release) {
        publish(WinUpdatePhase::failed, std::nullopt);
        co_return std::nullopt;
    }
    if (release->build <= m_currentBuild) {
        publish(WinUpdatePhase::idle, std::nullopt);
        co_return std::nullopt;
    }

    const WinRelease target = *release;
    const QString targetPath = pathOf(target.file);
    const QString partPath = platform::storage::partPathOf(targetPath);
    bool failed = false;
    try {
        platform::storage::makePath(m_updatesDir);
        if (!fileMatches(targetPath, target)) {
            QFile::remove(partPath);
            publish(WinUpdatePhase::downloading, target, 0, target.size);
            auto lastPercent = std::make_shared<qint64>(-1);
            const QUrl address = manifestUrl().resolved(QUrl(target.file));
            ProgressFn onProgress = [this, alive, target, lastPercent](qint64 received,
                                                                       qint64 total) {
                if (!alive.lock())
                    return;
                const qint64 whole = total < 1 ? target.size : total;
                const qint64 percent = received * 100 / whole;
                if (percent == *lastPercent)
                    return;
                *lastPercent = percent;
                publish(WinUpdatePhase::downloading, target, received, whole);
            };
            co_await m_ops.downloadFile(address, partPath, std::move(onProgress));
            if (!alive.lock())
                co_return std::nullopt;
            // A downloaded file is never kept, let alone run, unless it proves to be the release.
            if (!fileMatches(partPath, target)) {
                QFile::remove(partPath);
                publish(WinUpdatePhase::failed, target);
                co_return std::nullopt;
            }
            platform::storage::renameReplacing(partPath, targetPath);
        }
        const boost::json::value record = target.toJson();
        const std::string text = boost::json::serialize(record);
        platform::storage::writeFileAtomically(pathOf(kPending),
                                               QByteArray(text.data(), qsizetype(text.size())));
        cleanUp(target.file);
    } catch (...) {
        failed = true;
    }
    if (!alive.lock())
        co_return std::nullopt;
    if (failed) {
        QFile::remove(partPath);
        publish(WinUpdatePhase::failed, target);
        co_return std::nullopt;
    }
    publish(WinUpdatePhase::ready, target);
    co_return target;
}

bool WindowsUpdater::fileMatches(const QString& path, const WinRelease& release) const
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != release.size)
        return false;
    const QString digest = platform::app::sha256FileHex(path);
    return !digest.isEmpty() && digest == release.sha256;
}

void WindowsUpdater::cleanUp(const QString& keep)
{
    if (m_updatesDir.isEmpty())
        return;
    const QDir dir(m_updatesDir);
    if (!dir.exists())
        return;
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : files) {
        if (!keep.isEmpty() && (name == keep || name == kPending))
            continue;
        QFile::remove(dir.filePath(name));
    }
}

QCoro::Task<void> WindowsUpdater::install(WinRelease release)
{
    const std::weak_ptr<bool> alive = m_alive;
    publish(WinUpdatePhase::installing, release);
    bool started = false;
    // Proven again right before it runs: the installer may have waited for hours in a folder the
    // user (or anything running as the user) can write to.
    const QString path = pathOf(release.file);
    if (fileMatches(path, release)) {
        try {
            started = co_await m_ops.launchSetupAndExit(path);
        } catch (...) {
            started = false;
        }
    }
    if (started || !alive.lock())
        co_return;
    cleanUp();
    publish(WinUpdatePhase::failed, release);
}

void WindowsUpdater::installNow()
{
    const WinUpdateState now = state.value();
    if (now.phase != WinUpdatePhase::ready || !now.release)
        return;
    install(*now.release);
}

QCoro::Task<bool> WindowsUpdater::forceUpdate()
{
    const std::weak_ptr<bool> alive = m_alive;
    const std::optional<WinRelease> release = co_await check();
    if (!release || !alive.lock())
        co_return false;
    co_await install(*release);
    co_return true;
}

void WindowsUpdater::startBackgroundChecks()
{
    if (!m_enabled || m_firstCheck)
        return;
    m_firstCheck = platform::time::after(std::chrono::seconds(20), [this] {
        check();
        m_periodicCheck = platform::time::every(std::chrono::seconds(21600), [this] { check(); });
    });
}

}  // namespace zirvel
