#include "platform/storage/app_files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_store.h"
#include "support/run_task.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace platform::storage;

using zirvel::test::runTask;

namespace {
template <typename T>
T await(QCoro::Task<T> task)
{
    return runTask(std::move(task));
}
void awaitVoid(QCoro::Task<void> task)
{
    runTask(std::move(task));
}
}  // namespace

TEST(Preferences, FileRoundTripKeepsTypesAndSurvivesReopen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("prefs/preferences.json");
    {
        FilePreferences prefs(path);
        awaitVoid(prefs.setString("app_locale_v1", "mn"));
        awaitVoid(prefs.setBool("onboarding_seen_v1", true));
        awaitVoid(prefs.setInt("desktop_zoom_level_v1", 110));
        awaitVoid(prefs.setStringList("list", {"a", "б"}));
        awaitVoid(prefs.setString("gone", "x"));
        awaitVoid(prefs.remove("gone"));
    }
    FilePreferences prefs(path);
    EXPECT_EQ(await(prefs.getString("app_locale_v1")), QString("mn"));
    EXPECT_EQ(await(prefs.getBool("onboarding_seen_v1")), true);
    EXPECT_EQ(await(prefs.getInt("desktop_zoom_level_v1")), 110);
    EXPECT_EQ(await(prefs.getStringList("list")), QStringList({"a", "б"}));
    EXPECT_FALSE(await(prefs.getString("gone")).has_value());
    // Another type than stored reads as missing.
    EXPECT_FALSE(await(prefs.getBool("app_locale_v1")).has_value());
}

TEST(Preferences, BrokenFileIsSetAsideAndDefaultsApply)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{not json");
    f.close();
    FilePreferences prefs(path);
    EXPECT_FALSE(await(prefs.getString("k")).has_value());
    EXPECT_TRUE(QFile::exists(path + ".broken"));
    awaitVoid(prefs.setString("k", "v"));
    EXPECT_EQ(await(FilePreferences(path).getString("k")), QString("v"));
}

TEST(Preferences, EachBrokenFileKeepsItsOwnCopy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    const QByteArray breakages[] = {"{first", "[second]", "third"};
    for (const QByteArray& broken : breakages) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(broken);
        f.close();
        EXPECT_FALSE(await(FilePreferences(path).getString("k")).has_value());
    }
    const QStringList copies = {path + ".broken", path + ".broken.2", path + ".broken.3"};
    for (int i = 0; i < 3; ++i) {
        QFile copy(copies[i]);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << copies[i].toStdString();
        EXPECT_EQ(copy.readAll(), breakages[i]);
    }
}

// Two stores on one file (two processes, or a copy loaded before the other wrote): each change
// is made to what is on disk, so neither drops the other's values.
TEST(Preferences, AChangeKeepsWhatAnotherStoreWroteMeanwhile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    FilePreferences first(path);
    FilePreferences second(path);
    EXPECT_FALSE(await(first.getString("queue")).has_value());  // both loaded the empty file
    EXPECT_FALSE(await(second.getString("zoom")).has_value());
    awaitVoid(first.setString("queue", "[entry]"));
    awaitVoid(second.setInt("zoom", 110));
    awaitVoid(second.remove("never-there"));
    FilePreferences reopened(path);
    EXPECT_EQ(await(reopened.getString("queue")), QString("[entry]"));
    EXPECT_EQ(await(reopened.getInt("zoom")), 110);
    // The writer's own copy caught up with the disk, too.
    EXPECT_EQ(await(second.getString("queue")), QString("[entry]"));
    EXPECT_FALSE(QFile::exists(path + ".lock"));
}

TEST(Preferences, FakeFailsOnDemandAndCallersSeeIt)
{
    MemoryPreferences prefs;
    awaitVoid(prefs.setInt("n", 1));
    prefs.failNext(1);
    EXPECT_THROW(await(prefs.getInt("n")), StorageError);
    EXPECT_EQ(await(prefs.getInt("n")), 1);
    prefs.setFailing(true);
    EXPECT_THROW(awaitVoid(prefs.setInt("n", 2)), StorageError);
    prefs.setFailing(false);
    EXPECT_EQ(await(prefs.getInt("n")), 1);
}

TEST(AppFiles, AtomicWriteLeavesOldOrNewFile)
{
    QTemporaryDir dir;
    AppFiles files(dir.path());
    files.write("content/state.json", "old");
    {
        // A crash between writing and renaming: the writer is dropped before commit.
        AtomicFileWriter writer(files.path("content/state.json"));
        writer.write("new but never committed");
    }
    EXPECT_EQ(files.read("content/state.json"), QByteArray("old"));
    EXPECT_EQ(files.list("content"), QStringList({"state.json"}));  // no temporary left behind
    files.write("content/state.json", "new");
    EXPECT_EQ(files.read("content/state.json"), QByteArray("new"));
    EXPECT_TRUE(files.modified("content/state.json").has_value());
    EXPECT_TRUE(files.remove("content/state.json"));
    EXPECT_FALSE(files.read("content/state.json").has_value());
}

TEST(AppFiles, RefusesPathsOutsideTheFolder)
{
    QTemporaryDir dir;
    AppFiles files(dir.filePath("root"));
    for (const char* bad : {"../escape", "a/../../escape", "/etc/passwd"})
        EXPECT_THROW(files.path(bad), StorageError) << bad;
    EXPECT_NO_THROW(files.path("a/../b"));
}

TEST(SecureStore, FakeRoundTrip)
{
    FakeSecureStore store;
    EXPECT_FALSE(await(store.read("auth_token")).has_value());
    awaitVoid(store.write("auth_token", "secret"));
    EXPECT_EQ(await(store.read("auth_token")), QString("secret"));
    awaitVoid(store.remove("auth_token"));
    awaitVoid(store.remove("auth_token"));  // removing a missing key succeeds
    EXPECT_FALSE(await(store.read("auth_token")).has_value());
    store.setFailing(true);
    EXPECT_THROW(await(store.read("auth_token")), StorageError);
}

namespace {
// A store that fails every call with one kind of error and counts the calls that reach it.
class FailingStore final : public SecureStore {
public:
    explicit FailingStore(StorageError::Kind kind) : m_kind(kind) {}
    int calls = 0;
    QCoro::Task<std::optional<QString>> read(const QString&) override
    {
        fail();
        co_return std::nullopt;
    }
    QCoro::Task<void> write(const QString&, const QString&) override
    {
        fail();
        co_return;
    }
    QCoro::Task<void> remove(const QString&) override
    {
        fail();
        co_return;
    }

private:
    void fail()
    {
        ++calls;
        throw StorageError(m_kind, QStringLiteral("failed"));
    }
    StorageError::Kind m_kind;
};

StorageError::Kind kindOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const StorageError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "the call did not fail";
    return StorageError::Kind::Io;
}
}  // namespace

// A keyring that is missing, hangs or refuses is asked once; one that failed otherwise is asked
// again. The kind of the first failure is what every later call reports.
TEST(SecureStore, LatchingStoreStopsAskingAKeyringThatIsNotThere)
{
    using Kind = StorageError::Kind;
    const struct {
        Kind kind;
        bool kept;
    } cases[] = {{Kind::Unavailable, true}, {Kind::Timeout, true}, {Kind::Denied, true}, {Kind::Io, false}};
    for (const auto& c : cases) {
        auto inner = std::make_shared<FailingStore>(c.kind);
        LatchingSecureStore store(inner);
        EXPECT_EQ(kindOf([&] { (void)await(store.read("auth_token")); }), c.kind);
        EXPECT_EQ(kindOf([&] { awaitVoid(store.write("auth_token", "t")); }), c.kind);
        EXPECT_EQ(kindOf([&] { (void)await(store.read("auth_user_cache")); }), c.kind);
        EXPECT_EQ(kindOf([&] { awaitVoid(store.remove("device_id")); }), c.kind);
        EXPECT_EQ(inner->calls, c.kept ? 1 : 4) << int(c.kind);
        EXPECT_EQ(store.latched(), c.kept) << int(c.kind);
    }

    // In front of a store that works, it is the store.
    auto working = std::make_shared<FakeSecureStore>();
    LatchingSecureStore store(working);
    awaitVoid(store.write("auth_token", "secret"));
    EXPECT_EQ(await(store.read("auth_token")), QString("secret"));
    awaitVoid(store.remove("auth_token"));
    EXPECT_FALSE(await(store.read("auth_token")).has_value());
    EXPECT_FALSE(store.latched());
}

// Without a keyring service the store fails clearly and writes nothing anywhere in plain text.
TEST(SecureStore, NoKeyringServiceGivesUnavailableNotPlainText)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("HOME", home.path().toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.path().toUtf8() + "/no-bus");
    KeyringSecureStore store("zirvel-test", 5000);
    try {
        runTask(store.write("auth_token", "very-secret-token"), 20000);
        ADD_FAILURE() << "write succeeded without a keyring";
    } catch (const StorageError& e) {
        EXPECT_NE(e.kind(), StorageError::Kind::Io);
        EXPECT_EQ(std::string(e.what()).find("very-secret-token"), std::string::npos);
    }
    // Nothing under the home folder holds the secret.
    QStringList found;
    for (const QFileInfo& info : QDir(home.path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile f(info.filePath());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains("very-secret-token"))
            found << info.filePath();
    }
    EXPECT_TRUE(found.isEmpty());
    qputenv("HOME", oldHome);
    if (oldBus.isEmpty())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", oldBus);
}
