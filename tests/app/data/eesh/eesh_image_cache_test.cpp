#include "../data_fixture.h"

#include "app/data/eesh/eesh_image_cache.h"
#include "app/data/repositories/eesh_repository.h"
#include "platform/storage/app_files.h"
#include "platform/time/async.h"
#include "platform/time/clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zirvel::test {
namespace {

using platform::storage::appFiles;
using platform::storage::setAppFilesRoot;

struct Outcome {
    std::optional<QByteArray> bytes;
    QString error;
    bool done = false;
};

QCoro::Task<void> take(QCoro::Task<QByteArray> load, Outcome* out)
{
    try {
        out->bytes = co_await std::move(load);
    } catch (const std::exception& e) {
        out->error = QString::fromUtf8(e.what());
    }
    out->done = true;
}

class EeshImageCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        m_previousRoot = appFiles().root();
        setAppFilesRoot(dir.path());
        // Files get the machine's times; the clock has to agree with them.
        time->setWallClock(QDateTime::currentDateTimeUtc());
    }
    void TearDown() override { setAppFilesRoot(m_previousRoot); }

    // The image server: "img:" + the name after 10 ms, or a failure for names in `failing`.
    static QCoro::Task<QByteArray> serve(EeshImageCacheTest* t, QString name)
    {
        t->calls.push_back(name);
        t->maxRunning = std::max(t->maxRunning, ++t->running);
        co_await platform::time::sleepFor(std::chrono::milliseconds(10));
        --t->running;
        if (t->failing.contains(name))
            throw std::runtime_error("offline");
        const QByteArray bytes = "img:" + name.toUtf8();
        co_return bytes;
    }
    std::unique_ptr<EeshImageCache> makeCache()
    {
        return std::make_unique<EeshImageCache>(
            nullptr, [this](QString name) { return serve(this, std::move(name)); });
    }

    // Runs a load to its end, letting the fake clock pass and deferred work run.
    Outcome loadNow(EeshImageCache& cache, const QString& name)
    {
        Outcome out;
        auto task = take(cache.load(name), &out);
        time.advanceMs(10);
        QCoreApplication::processEvents();
        EXPECT_TRUE(out.done);
        return out;
    }

    QString diskPath(const QString& name) const
    {
        return EeshImageCache::folder() + u'/' + EeshImageCache::fileNameOf(name);
    }
    void putOnDisk(const QString& name, const QByteArray& bytes, double ageDays)
    {
        platform::storage::makePath(EeshImageCache::folder());
        QFile file(diskPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.flush();  // a later flush would set the time again
        const auto age = qint64(ageDays * 24 * 3600 * 1000);
        ASSERT_TRUE(file.setFileTime(platform::time::now().addMSecs(-age),
                                     QFileDevice::FileModificationTime));
    }
    QByteArray onDisk(const QString& name) const
    {
        QFile file(diskPath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    platform::time::FakeTime time;
    QTemporaryDir dir;
    QStringList calls;
    QSet<QString> failing;
    int running = 0;
    int maxRunning = 0;

private:
    QString m_previousRoot;
};

TEST_F(EeshImageCacheTest, CallersShareOneLoadThatLeavesADiskCopy)
{
    const QString name = "/eesh-img/a b.png";
    auto cache = makeCache();
    Outcome first, second;
    auto t1 = take(cache->load(name), &first);
    auto t2 = take(cache->load(name), &second);
    time.advanceMs(10);
    EXPECT_EQ(calls.size(), 1);
    EXPECT_EQ(first.bytes, "img:" + name.toUtf8());
    EXPECT_EQ(second.bytes, first.bytes);
    EXPECT_EQ(onDisk(name), *first.bytes);
    EXPECT_FALSE(QFile::exists(diskPath(name) + ".part"));

    // Another cache starts with an empty memory and finds the disk copy.
    auto next = makeCache();
    EXPECT_FALSE(next->inMemory(name));
    EXPECT_EQ(loadNow(*next, name).bytes, first.bytes);
    EXPECT_EQ(calls.size(), 1);
}

TEST_F(EeshImageCacheTest, DiskCopiesAreTrustedForThreeDaysAndBackADownloadThatFails)
{
    struct Case {
        const char* label;
        std::optional<double> ageDays;  // none: no disk copy
        QByteArray copy;
        bool fetchFails;
        bool fetches;
        QByteArray result;  // empty: the load fails
    };
    const QByteArray fresh = "img:/p.png";
    const Case cases[] = {
        {"two days old", 2.0, "old", false, false, "old"},
        {"three days old", 3.0, "old", false, true, fresh},
        {"dated tomorrow", -1.0, "old", false, true, fresh},
        // A disk clock a minute ahead of ours: the copy was just written, not put back.
        {"a minute ahead", -1.0 / (24 * 60), "old", false, false, "old"},
        {"stale and offline", 5.0, "old", true, true, "old"},
        {"empty and offline", 0.0, "", true, true, ""},
        {"none and offline", std::nullopt, "", true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QDir(EeshImageCache::folder()).removeRecursively();
        calls.clear();
        failing = c.fetchFails ? QSet<QString>{"/p.png"} : QSet<QString>{};
        if (c.ageDays)
            putOnDisk("/p.png", c.copy, *c.ageDays);
        auto cache = makeCache();
        const Outcome out = loadNow(*cache, "/p.png");
        EXPECT_EQ(calls.size(), c.fetches ? 1 : 0);
        if (c.result.isEmpty()) {
            EXPECT_EQ(out.error, "offline");
            // The failed load is forgotten: the next one downloads again.
            loadNow(*cache, "/p.png");
            EXPECT_EQ(calls.size(), 2);
            continue;
        }
        EXPECT_EQ(out.bytes, c.result);
        EXPECT_EQ(onDisk("/p.png"), c.fetchFails ? c.copy : c.result);
        // From now on it comes from memory.
        EXPECT_TRUE(cache->inMemory("/p.png"));
        EXPECT_EQ(loadNow(*cache, "/p.png").bytes, c.result);
        EXPECT_EQ(calls.size(), c.fetches ? 1 : 0);
    }
}

TEST_F(EeshImageCacheTest, NamesThatLookAlikeKeepTheirOwnShortFiles)
{
    const QString spaced = "/eesh-img/a b.png";
    const QString underscored = "/eesh-img/a_b.png";
    const QString longName = "/eesh-img/" + QString(300, u'x') + ".PNG";
    const QString query = "https://cdn.example/img/q?v=1&x=../../evil";
    EXPECT_NE(EeshImageCache::fileNameOf(spaced), EeshImageCache::fileNameOf(underscored));
    EXPECT_TRUE(EeshImageCache::fileNameOf(longName).endsWith(".png"));
    EXPECT_EQ(EeshImageCache::fileNameOf(longName).size(), 64 + 4);
    EXPECT_FALSE(EeshImageCache::fileNameOf(query).contains(u'/'));

    auto cache = makeCache();
    for (const QString& name : {spaced, underscored, longName, query})
        EXPECT_EQ(loadNow(*cache, name).bytes, "img:" + name.toUtf8());
    for (const QString& name : {spaced, underscored, longName, query})
        EXPECT_EQ(onDisk(name), "img:" + name.toUtf8()) << name.toStdString();
}

// The disk is a helper, never a reason to lose an image: a copy that cannot be read counts as
// absent, and a download the disk will not take is still returned and kept in memory.
TEST_F(EeshImageCacheTest, ADiskThatFailsStillGivesTheDownload)
{
    struct Case {
        const char* label;
        const char* blockedSuffix;  // a folder put where the cache wants a file
    };
    const Case cases[] = {
        {"copy unreadable, rename refused", ""},
        {"temporary file cannot be written", ".part"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QDir(EeshImageCache::folder()).removeRecursively();
        calls.clear();
        const QString name = "/blocked.png";
        ASSERT_TRUE(QDir().mkpath(diskPath(name) + QString::fromUtf8(c.blockedSuffix)));
        auto cache = makeCache();
        const Outcome out = loadNow(*cache, name);
        EXPECT_EQ(out.bytes, "img:/blocked.png");
        EXPECT_EQ(calls.size(), 1);
        EXPECT_TRUE(cache->inMemory(name));
    }
}

TEST_F(EeshImageCacheTest, FirstLookAtTheFolderDeletesWhatAMonthLeftUntouched)
{
    putOnDisk("/old.png", "old", 31);
    putOnDisk("/kept.png", "kept", 29);
    putOnDisk("/future.png", "future", -2);
    // A leftover of an interrupted write and a file of the earlier naming.
    const QString part = diskPath("/gone.png") + ".part";
    const QString oldStyle = EeshImageCache::folder() + "/_eesh-img_a.png";
    for (const QString& path : {part, oldStyle}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.flush();
        ASSERT_TRUE(file.setFileTime(platform::time::now().addDays(-40),
                                     QFileDevice::FileModificationTime));
    }
    auto cache = makeCache();
    loadNow(*cache, "/other.png");
    EXPECT_FALSE(QFile::exists(diskPath("/old.png")));
    EXPECT_FALSE(QFile::exists(part));
    EXPECT_FALSE(QFile::exists(oldStyle));
    EXPECT_EQ(onDisk("/kept.png"), "kept");
    EXPECT_EQ(onDisk("/future.png"), "future");
}

TEST_F(EeshImageCacheTest, MemoryKeepsThe48MostRecentlyUsed)
{
    auto cache = makeCache();
    for (int i = 0; i < 48; ++i)
        loadNow(*cache, QString("/%1.png").arg(i));
    loadNow(*cache, "/0.png");  // a use: now the most recent
    EXPECT_EQ(calls.size(), 48);
    loadNow(*cache, "/48.png");
    EXPECT_TRUE(cache->inMemory("/0.png"));
    EXPECT_FALSE(cache->inMemory("/1.png"));
    EXPECT_TRUE(cache->inMemory("/2.png"));
}

TEST_F(EeshImageCacheTest, PrefetchLoadsInThreeLanesAndSwallowsFailures)
{
    auto cache = makeCache();
    loadNow(*cache, "/held.png");
    calls.clear();
    cache->prefetch({});
    cache->prefetch({"", "/held.png"});
    QCoreApplication::processEvents();
    EXPECT_TRUE(calls.isEmpty());

    failing = {"/3.png"};
    QStringList names{"/held.png", ""};
    for (int i = 0; i < 8; ++i)
        names << QString("/%1.png").arg(i);
    names << "/0.png";  // meets the first one's load or memory entry
    cache->prefetch(names);
    for (int step = 0; step < 5; ++step) {
        time.advanceMs(10);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(maxRunning, 3);
    EXPECT_EQ(calls.size(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(cache->inMemory(QString("/%1.png").arg(i)), i != 3) << i;
}

TEST_F(EeshImageCacheTest, WithoutAFolderImagesComeFromTheNetworkOnly)
{
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    setAppFilesRoot(dir.filePath("blocker/support"));
    auto cache = makeCache();
    EXPECT_EQ(loadNow(*cache, "/x.png").bytes, "img:/x.png");
    auto next = makeCache();
    EXPECT_EQ(loadNow(*next, "/x.png").bytes, "img:/x.png");
    EXPECT_EQ(calls.size(), 2);
}

// The real download path: API paths through the app's client, "empty image" for no bytes.
class EeshImageDownloadTest : public DataTest {};

TEST_F(EeshImageDownloadTest, DownloadsThroughTheRepository)
{
    QTemporaryDir folder;
    const QString previousRoot = appFiles().root();
    setAppFilesRoot(folder.path());
    api.handler = [](const ApiCall& call) {
        return call.path == "/eesh-img/ok.png" ? ApiReply{200, "PNGDATA"} : ApiReply{200, ""};
    };
    EeshImageCache cache(std::make_shared<EeshRepository>("chem"));
    EXPECT_EQ(runTask(cache.load("/eesh-img/ok.png")), "PNGDATA");
    try {
        runTask(cache.load("/eesh-img/none.png"));
        ADD_FAILURE() << "an empty reply gave an image";
    } catch (const EeshEmptyImageError&) {
    }
    EXPECT_EQ(api.callsTo("/eesh-img/").size(), 2u);
    setAppFilesRoot(previousRoot);
}

}  // namespace
}  // namespace zirvel::test
