#include "updater_fixture.h"

#include "platform/time/async.h"
#include "platform/time/fake_time.h"

#include <QFileInfo>
#include <boost/json/parse.hpp>

using namespace zirvel;
using namespace zirvel::test;

namespace {

boost::json::object validManifest()
{
    return boost::json::parse(R"({"version":"2.2.0","build":101,"file":"Zirvel-Setup-2.2.0-101.exe",
        "sha256":"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef",
        "size":1234,"notes":"ignored"})")
        .as_object();
}

TEST(WinReleaseTest, EveryRuleRejectsTheWholeManifest)
{
    ASSERT_TRUE(WinRelease::tryParse(validManifest()));
    const std::vector<std::pair<const char*, boost::json::value>> broken{
        {"file", "Other-Setup-2.2.0-101.exe"},
        {"file", "Zirvel-Setup-2.2.0-101.msi"},
        {"file", "sub/Zirvel-Setup-2.2.0-101.exe"},
        {"file", "..\\Zirvel-Setup-2.2.0-101.exe"},
        {"file", "Zirvel-Setup-2.2-101.exe"},
        {"file", "zirvel-setup-2.2.0-101.exe"},
        {"version", "2.2"},
        {"version", 220},
        {"build", 0},
        {"build", -3},
        {"build", "101"},
        {"size", 1234.0},
        {"size", 0},
        {"sha256", "0123"},
        {"sha256", "g123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"},
    };
    for (const auto& [key, value] : broken) {
        auto o = validManifest();
        o[key] = value;
        EXPECT_FALSE(WinRelease::tryParse(o)) << key << " " << boost::json::serialize(value);
    }
    for (const char* key : {"version", "build", "file", "sha256", "size"}) {
        auto o = validManifest();
        o.erase(key);
        EXPECT_FALSE(WinRelease::tryParse(o)) << "missing " << key;
    }
    EXPECT_FALSE(WinRelease::tryParse(boost::json::array{}));

    auto upper = validManifest();
    upper["sha256"] = "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF";
    const auto release = WinRelease::tryParse(upper);
    ASSERT_TRUE(release);
    EXPECT_EQ(release->sha256, validManifest()["sha256"].as_string().c_str());
    EXPECT_EQ(boost::json::serialize(release->toJson()),
              R"({"version":"2.2.0","build":101,"file":"Zirvel-Setup-2.2.0-101.exe",)"
              R"("sha256":"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef",)"
              R"("size":1234})");
}

TEST(WinUpdateStateTest, EqualityByBuildAndProgress)
{
    const auto release = WinRelease::tryParse(validManifest());
    WinRelease renamed = *release;
    renamed.version = "9.9.9";
    const WinUpdateState a{WinUpdatePhase::ready, 0, 0, release};
    EXPECT_EQ(a, (WinUpdateState{WinUpdatePhase::ready, 0, 0, renamed}));
    EXPECT_EQ(qHash(a), qHash(WinUpdateState{WinUpdatePhase::ready, 0, 0, renamed}));
    EXPECT_NE(a, (WinUpdateState{WinUpdatePhase::ready, 0, 0, std::nullopt}));
    EXPECT_EQ((WinUpdateState{WinUpdatePhase::downloading, 5, 0, release}).progress(),
              std::nullopt);
    EXPECT_EQ((WinUpdateState{WinUpdatePhase::downloading, 30, 20, release}).progress(), 1.0);
    EXPECT_EQ((WinUpdateState{WinUpdatePhase::downloading, 5, 20, release}).progress(), 0.25);
}

using WindowsUpdaterTest = UpdaterFixture;

TEST_F(WindowsUpdaterTest, StaysOffOnCopiesNotInstalledByTheInstaller)
{
    struct Case {
        QString exe;
        bool uninstaller;
        QString build;
    };
    const QString installed = dir.filePath("Program/Zirvel/zirvel.exe");
    const std::vector<Case> cases{
        {"C:\\Program Files\\WindowsApps\\Zirvel_1.0\\zirvel.exe", true, "100"},
        {installed, false, "100"},
        {installed, true, "0"},
        {installed, true, ""},
        {installed, true, "12a"},
    };
    for (const auto& c : cases) {
        auto h = host();
        h.executablePath = [&] { return c.exe; };
        h.fileExists = [&](const QString&) { return c.uninstaller; };
        h.buildNumber = [&] { return c.build; };
        WindowsUpdater updater(WindowsUpdater::defaultOperations(), h);
        EXPECT_FALSE(runTask(updater.init()));
        EXPECT_FALSE(updater.enabled()) << c.exe.toStdString() << " " << c.build.toStdString();
        EXPECT_FALSE(runTask(updater.check()));
        EXPECT_FALSE(runTask(updater.forceUpdate()));
    }
    EXPECT_EQ(manifestHits, 0);
    EXPECT_TRUE(isStorePackagePath("c:\\program files\\WINDOWSAPPS\\x\\zirvel.exe"));
}

TEST_F(WindowsUpdaterTest, DownloadsVerifiesAndRecordsANewerBuild)
{
    writeFile(updates() + "/stray.tmp", "old");
    writeFile(updates() + "/Zirvel-Setup-2.1.0-90.exe", "older installer");
    QDir().mkpath(updates() + "/keep-me");
    auto updater = enabledUpdater();
    std::vector<WinUpdateState> seen;
    auto sub = updater->state.listen([&](const WinUpdateState& s) { seen.push_back(s); });

    servedSha = servedSha.toUpper();
    const auto release = runTask(updater->check());
    ASSERT_TRUE(release);
    EXPECT_EQ(release->build, 101);
    EXPECT_EQ(updater->state.value().phase, WinUpdatePhase::ready);
    EXPECT_EQ(updateFiles(), (QStringList{installerName, "pending.json"}));
    EXPECT_TRUE(QDir(updates() + "/keep-me").exists());
    EXPECT_EQ(readFile(updates() + "/" + installerName), installer);
    const auto pending = boost::json::parse(readFile(updates() + "/pending.json").toStdString());
    EXPECT_EQ(boost::json::serialize(pending), boost::json::serialize(release->toJson()));
    EXPECT_EQ(release->sha256, servedSha.toLower());

    // Progress: downloading from 0, then at most once per whole percent, ending ready.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front().phase, WinUpdatePhase::downloading);
    EXPECT_EQ(seen.front().received, 0);
    EXPECT_EQ(seen.front().total, installer.size());
    qint64 lastPercent = -1;
    for (size_t i = 1; i + 1 < seen.size(); ++i) {
        ASSERT_EQ(seen[i].phase, WinUpdatePhase::downloading);
        const qint64 percent = seen[i].received * 100 / seen[i].total;
        EXPECT_GT(percent, lastPercent);
        lastPercent = percent;
    }
    EXPECT_EQ(lastPercent, 100);
    EXPECT_EQ(seen.back().phase, WinUpdatePhase::ready);

    // Once ready, checks answer without asking the server.
    EXPECT_EQ(runTask(updater->check()), release);
    EXPECT_EQ(manifestHits, 1);
    EXPECT_EQ(installerHits, 1);

    // The next start finds it pending.
    auto restarted = enabledUpdater();
    EXPECT_EQ(restarted->state.value().phase, WinUpdatePhase::ready);
    EXPECT_EQ(restarted->state.value().release, release);
}

TEST_F(WindowsUpdaterTest, AWrongDigestFailsAndLeavesNothing)
{
    servedSha = QString(64, QChar('a'));
    auto updater = enabledUpdater();
    EXPECT_FALSE(runTask(updater->check()));
    EXPECT_EQ(updater->state.value().phase, WinUpdatePhase::failed);
    ASSERT_TRUE(updater->state.value().release);
    EXPECT_EQ(updater->state.value().release->build, 101);
    EXPECT_TRUE(updateFiles().isEmpty()) << updateFiles().join(",").toStdString();
}

TEST_F(WindowsUpdaterTest, FeedOutcomesWithoutADownload)
{
    struct Case {
        const char* name;
        QByteArray manifest;
        qint64 build;
        WinUpdatePhase phase;
    };
    const std::vector<Case> cases{
        {"same build", {}, 100, WinUpdatePhase::idle},
        {"older build", {}, 99, WinUpdatePhase::idle},
        {"not json", "<html>", 101, WinUpdatePhase::failed},
        {"invalid", R"({"version":"2.2.0"})", 101, WinUpdatePhase::failed},
    };
    for (const auto& c : cases) {
        manifestOverride = c.manifest;
        feedBuild = c.build;
        auto updater = enabledUpdater();
        EXPECT_FALSE(runTask(updater->check())) << c.name;
        EXPECT_EQ(updater->state.value().phase, c.phase) << c.name;
        EXPECT_FALSE(updater->state.value().release) << c.name;
    }
    EXPECT_EQ(installerHits, 0);

    // An unreachable feed fails the same way.
    AppConfig::setBackendBaseUrl("http://127.0.0.1:1");
    auto updater = enabledUpdater();
    EXPECT_FALSE(runTask(updater->check(), 20000));
    EXPECT_EQ(updater->state.value().phase, WinUpdatePhase::failed);
}

TEST_F(WindowsUpdaterTest, AVerifiedInstallerAlreadyThereIsNotFetchedAgain)
{
    writeFile(updates() + "/" + installerName, installer);
    writeFile(updates() + "/other.bin", "x");
    auto updater = enabledUpdater();  // no pending.json: the folder is emptied at start
    writeFile(updates() + "/" + installerName, installer);
    writeFile(updates() + "/other.bin", "x");
    ASSERT_TRUE(runTask(updater->check()));
    EXPECT_EQ(installerHits, 0);
    EXPECT_EQ(updateFiles(), (QStringList{installerName, "pending.json"}));
}

TEST_F(WindowsUpdaterTest, ConcurrentChecksShareOneRun)
{
    auto updater = enabledUpdater();
    auto a = updater->check();
    auto b = updater->check();
    auto c = updater->forceUpdate();  // launches nothing here: the handler refuses
    platform::app::setStartDetachedHandler(
        [](const QString&, const QStringList&) { return false; });
    EXPECT_TRUE(runTask(std::move(a)));
    EXPECT_TRUE(runTask(std::move(b)));
    EXPECT_TRUE(runTask(std::move(c)));
    EXPECT_EQ(manifestHits, 1);
    EXPECT_EQ(installerHits, 1);
}

TEST_F(WindowsUpdaterTest, MissingLengthMeasuresAgainstTheManifestSize)
{
    auto ops = WindowsUpdater::defaultOperations();
    ops.downloadFile = [this](QUrl, QString path,
                              WindowsUpdater::ProgressFn progress) -> QCoro::Task<void> {
        writeFile(path, installer);
        for (qint64 got :
             {qint64(0), installer.size() / 3, installer.size() / 3 + 1, installer.size()})
            progress(got, -1);
        co_return;
    };
    auto updater = enabledUpdater(ops);
    std::vector<WinUpdateState> seen;
    auto sub = updater->state.listen([&](const WinUpdateState& s) { seen.push_back(s); });
    ASSERT_TRUE(runTask(updater->check()));
    // downloading 0 (start), 0 % is not new, 33 %, 33 % again is dropped, 100 %, ready.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].received, installer.size() / 3);
    EXPECT_EQ(seen[1].total, installer.size());
    EXPECT_EQ(seen[2].received, installer.size());
    EXPECT_EQ(seen[3].phase, WinUpdatePhase::ready);
}

TEST_F(WindowsUpdaterTest, PendingRecordsThatNoLongerHoldEmptyTheFolder)
{
    auto updater = enabledUpdater();
    ASSERT_TRUE(runTask(updater->check()));
    QDir().mkpath(updates() + "/sub");

    buildNumber = "101";  // the pending build is now installed
    auto upgraded = enabledUpdater();
    EXPECT_EQ(upgraded->state.value().phase, WinUpdatePhase::idle);
    EXPECT_TRUE(updateFiles().isEmpty());
    EXPECT_TRUE(QDir(updates() + "/sub").exists());

    buildNumber = "100";
    ASSERT_TRUE(runTask(enabledUpdater()->check()));
    writeFile(updates() + "/" + installerName, "tampered");
    EXPECT_FALSE(runTask(enabledUpdater()->pendingInstall()));
    EXPECT_TRUE(updateFiles().isEmpty());

    writeFile(updates() + "/pending.json", "{not json");
    EXPECT_FALSE(runTask(enabledUpdater()->init()));
    EXPECT_TRUE(updateFiles().isEmpty());
}

TEST_F(WindowsUpdaterTest, InstallStartsTheInstallerSilentlyThenExits)
{
    auto updater = enabledUpdater();
    ASSERT_TRUE(runTask(updater->check()));
    QString program;
    QStringList args;
    std::vector<int> exits;
    platform::app::setStartDetachedHandler([&](const QString& p, const QStringList& a) {
        program = p;
        args = a;
        EXPECT_EQ(updater->state.value().phase, WinUpdatePhase::installing);
        return true;
    });
    WindowsUpdater::setExitHandler([&](int code) { exits.push_back(code); });
    EXPECT_TRUE(runTask(updater->forceUpdate()));
    EXPECT_EQ(program, QDir(updates()).filePath(installerName));
    EXPECT_EQ(args, (QStringList{"/SILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/CLOSEAPPLICATIONS",
                                 "/RELAUNCH=1"}));
    EXPECT_EQ(exits, std::vector<int>{0});
}

TEST_F(WindowsUpdaterTest, AnInstallerThatDoesNotStartFailsAndEmptiesTheFolder)
{
    auto updater = enabledUpdater();
    ASSERT_TRUE(runTask(updater->check()));
    platform::app::setStartDetachedHandler(
        [](const QString&, const QStringList&) { return false; });
    updater->installNow();
    EXPECT_EQ(updater->state.value().phase, WinUpdatePhase::failed);
    ASSERT_TRUE(updater->state.value().release);
    EXPECT_TRUE(updateFiles().isEmpty());
    updater->installNow();  // not ready: nothing
    EXPECT_EQ(updater->state.value().phase, WinUpdatePhase::failed);
}

TEST_F(WindowsUpdaterTest, AnInstallerChangedWhileWaitingIsNeverStarted)
{
    auto updater = enabledUpdater();
    ASSERT_TRUE(runTask(updater->check()));
    const QString path = QDir(updates()).filePath(installerName);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    file.seek(0);
    file.write(QByteArray(1, 'X'));  // same size, other bytes
    file.close();
    ASSERT_EQ(QFileInfo(path).size(), size);
    bool started = false;
    platform::app::setStartDetachedHandler([&](const QString&, const QStringList&) {
        started = true;
        return true;
    });
    updater->installNow();
    EXPECT_FALSE(started);
    EXPECT_EQ(updater->state.value().phase, WinUpdatePhase::failed);
    EXPECT_TRUE(updateFiles().isEmpty());
}

TEST_F(WindowsUpdaterTest, BackgroundChecksAfter20SecondsThenEverySixHours)
{
    platform::time::FakeTime time;
    int fetches = 0;
    auto ops = WindowsUpdater::defaultOperations();
    ops.fetchJson = [&fetches](QUrl) -> QCoro::Task<std::optional<boost::json::value>> {
        ++fetches;
        co_return std::nullopt;
    };
    auto updater = enabledUpdater(ops);
    updater->startBackgroundChecks();
    updater->startBackgroundChecks();
    time.advanceMs(19999);
    EXPECT_EQ(fetches, 0);
    time.advanceMs(1);
    EXPECT_EQ(fetches, 1);
    time.advanceMs(21600LL * 1000 - 1);
    EXPECT_EQ(fetches, 1);
    time.advanceMs(1);
    EXPECT_EQ(fetches, 2);
    time.advanceMs(21600LL * 1000);
    EXPECT_EQ(fetches, 3);
}

}  // namespace
