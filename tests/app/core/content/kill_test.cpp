// The program may stop at any moment while it stages or activates content. Each case runs the
// staging and the next start in a child process that ends itself (without clean-up) at the n-th
// file step, for every n, and then checks that a further start serves one whole version.
#include "app/core/content/content_files.h"
#include "app/core/content/content_updater.h"
#include "app/core/content/subject_pack_service.h"
#include "content_fixture.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcessEnvironment>

#include <unistd.h>

using namespace zirvel;
using namespace content_test;

namespace {
const QString kBuiltAt = "2026-01-01T00:00:00Z";
const char* kDirVar = "ZIRVEL_KILL_TEST_DIR";
const char* kAtVar = "ZIRVEL_KILL_TEST_AT";
const char* kScenarioVar = "ZIRVEL_KILL_TEST_SCENARIO";
constexpr int kKilledExit = 77;

// Base content: the old version (active before the run) and the new one (staged by the run).
const std::map<QString, QByteArray> kBuiltIn = {{"assets/data/topics.json", "topics v0"},
                                                {"assets/data/groups.json", "groups v0"}};
const std::map<QString, QByteArray> kBaseOld = {{"assets/data/topics.json", "topics v1"}};
const std::map<QString, QByteArray> kBaseNew = {{"assets/data/topics.json", "topics v2"},
                                                {"assets/data/groups.json", "groups v2"},
                                                {"assets/data/extra.json", "extra v2"},
                                                {"assets/data/more.json", "more v2"}};
// Biology: the first pack (downloaded and activated) and its update (staged, then promoted).
const std::map<QString, QByteArray> kPackOld = {{"assets/data/bio/topics.json", "bio topics p1"},
                                                {"assets/data/bio/groups.json", "bio groups p1"},
                                                {"assets/images/bio/cell.png", "cell p1"}};
const std::map<QString, QByteArray> kPackNew = {{"assets/data/bio/topics.json", "bio topics p2"},
                                                {"assets/data/bio/groups.json", "bio groups p2"},
                                                {"assets/images/bio/cell.png", "cell p1"}};

class ContentKill : public ContentFixture {
protected:
    void prepare(const QString& dir)
    {
        m_root = dir;
        writeBaseline(kBuiltAt, kBuiltIn);
        ContentFileMap old;
        for (const auto& [path, bytes] : kBaseOld)
            old[path] = putBlob(bytes);
        writeState({{"active", versionJson("2026-02-01T00:00:00Z", old)}});
    }
    static boost::json::object versionJson(const QString& at, const ContentFileMap& files)
    {
        boost::json::object map;
        for (const auto& [path, hash] : files)
            map[str(path)] = str(hash);
        return {{"publishedAt", str(at)}, {"files", map}};
    }

    // What a start serves for each path of `versions`; none when the path cannot be read.
    std::map<QString, std::optional<QByteArray>> served(ContentStore& store,
                                                        const std::map<QString, QByteArray>& paths)
    {
        std::map<QString, std::optional<QByteArray>> out;
        for (const auto& [path, bytes] : paths) {
            try {
                out[path] = loadString(store, path).toUtf8();
            } catch (const std::exception&) {
                out[path] = std::nullopt;
            }
        }
        return out;
    }
    static std::map<QString, std::optional<QByteArray>>
    expect(const std::map<QString, QByteArray>& paths, const std::map<QString, QByteArray>& version,
           const std::map<QString, QByteArray>& fallback)
    {
        std::map<QString, std::optional<QByteArray>> out;
        for (const auto& [path, unused] : paths) {
            if (version.count(path))
                out[path] = version.at(path);
            else if (fallback.count(path))
                out[path] = fallback.at(path);
            else
                out[path] = std::nullopt;
        }
        return out;
    }

    // Every blob on disk is whole: its bytes hash to its name.
    void expectBlobsWhole()
    {
        QDirIterator it(contentDir() + "/blobs", QDir::Files);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString name = QFileInfo(file).fileName();
            if (!name.endsWith(".part")) {
                EXPECT_EQ(sha256sum(readFile(file)), name);
            }
        }
    }

    // Runs the child until it completes on its own; checks after every stop.
    void runAllKillPoints(const QString& scenario,
                          const std::function<void(const QString& step)>& check)
    {
        QStringList steps;
        for (int at = 1; at < 80; ++at) {
            QTemporaryDir dir;
            prepare(dir.path());
            QProcess child;
            auto env = QProcessEnvironment::systemEnvironment();
            env.insert(kDirVar, dir.path());
            env.insert(kAtVar, QString::number(at));
            env.insert(kScenarioVar, scenario);
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(),
                        {"--gtest_filter=ContentKillChild.*", "--gtest_also_run_disabled_tests"});
            ASSERT_TRUE(child.waitForFinished(60000));
            const QString err = QString::fromUtf8(child.readAllStandardError());
            if (child.exitCode() == 0) {
                EXPECT_GT(at, 10) << "too few steps: " << err.toStdString();
                std::cout << scenario.toStdString()
                          << " stopped at: " << steps.join(", ").toStdString() << "\n";
                return;
            }
            ASSERT_EQ(child.exitCode(), kKilledExit)
                << err.toStdString() << child.readAllStandardOutput().toStdString();
            const auto killed = QRegularExpression("killed at (\\S+)").match(err);
            steps << killed.captured(1);
            SCOPED_TRACE("stopped at step " + std::to_string(at) + " "
                         + killed.captured(1).toStdString());
            check(killed.captured(1));
            expectBlobsWhole();
        }
        ADD_FAILURE() << "the child never completed";
    }
};

}  // namespace

// --- The child: the staging and the next start, stopped by the step hook. ---

class ContentKillChild : public ContentKill {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kDirVar))
            GTEST_SKIP() << "runs as a child of ContentKill";
        m_root = qEnvironmentVariable(kDirVar);
        // The child works in its parent's folder and is stopped with _exit, which
        // runs no destructor: drop its own empty folder now so none is left behind.
        m_dir.remove();
        const int at = qEnvironmentVariableIntValue(kAtVar);
        setContentStepHook([at, n = 0](const char* step) mutable {
            if (++n == at) {
                fprintf(stderr, "killed at %s\n", step);
                fflush(stderr);
                _exit(kKilledExit);
            }
        });
    }
    void TearDown() override { setContentStepHook({}); }
};

// Disabled so that the suite never lists it: only its parent runs it, in a process of its own.
TEST_F(ContentKillChild, DISABLED_Run)
{
    ContentServer server;
    if (qEnvironmentVariable(kScenarioVar) == "base") {
        auto store = start();
        boost::json::object files;
        int n = 0;
        for (const auto& [path, bytes] : kBaseNew) {
            files[str(path)] = server.addFile(QString("b%1").arg(n), bytes, n % 2 == 0);
            ++n;
        }
        boost::json::object doc{{"schema", 3},
                                {"publishedAt", "2026-03-01T00:00:00Z"},
                                {"base", str(server.cdnBase())},
                                {"files", files}};
        server.manifestBody = QByteArray::fromStdString(boost::json::serialize(doc));
        server.etag = "\"v2\"";
        ContentUpdater updater(kSubjects, store.get());
        ASSERT_EQ(test_support::runTask(updater.run("mn")), ContentUpdateOutcome::staged);
        start();  // activation
        return;
    }
    const Subject bio = subjectById("bio");
    auto servePack = [&](const QString& at, const std::map<QString, QByteArray>& pack) {
        boost::json::object files;
        int n = 0;
        for (const auto& [path, bytes] : pack)
            files[str(path)] = server.addFile(QString("p%1-%2").arg(at.left(7)).arg(n++), bytes);
        boost::json::object doc{{"subject", "bio"},
                                {"schema", 3},
                                {"publishedAt", str(at)},
                                {"base", str(server.cdnBase())},
                                {"files", files}};
        server.manifestBody = QByteArray::fromStdString(boost::json::serialize(doc));
    };
    auto store = start();
    SubjectPackService service(store.get());
    service.language = [] { return QStringLiteral("mn"); };
    servePack("2026-03-01T00:00:00Z", kPackOld);
    ASSERT_TRUE(test_support::runTask(service.ensure(bio)->completion().wait()).done);
    servePack("2026-04-01T00:00:00Z", kPackNew);
    test_support::runTask(service.updateInstalled(kSubjects));
    ASSERT_NE(store->pendingOf("bio"), nullptr);
    start();  // promotion of the staged pack
}

TEST_F(ContentKill, BaseContentIsOldOrNewNeverAMix)
{
    std::map<QString, QByteArray> paths = kBaseNew;
    const auto oldView = expect(paths, kBaseOld, kBuiltIn);
    const auto newView = expect(paths, kBaseNew, kBuiltIn);
    runAllKillPoints("base", [&](const QString&) {
        auto store = start();
        const auto now = served(*store, paths);
        EXPECT_TRUE(now == oldView || now == newView);
    });
}

TEST_F(ContentKill, PackIsAbsentOrWholeNeverAMix)
{
    std::map<QString, QByteArray> paths = kPackOld;
    const auto oldView = expect(paths, kPackOld, {});
    const auto newView = expect(paths, kPackNew, {});
    const Subject bio = subjectById("bio");
    runAllKillPoints("pack", [&](const QString&) {
        auto store = start();
        if (!store->packOf("bio")) {
            EXPECT_FALSE(store->isReady(bio));
            for (const auto& [path, bytes] : paths)
                EXPECT_FALSE(store->has(path)) << path.toStdString();
            return;
        }
        EXPECT_TRUE(store->isReady(bio));
        const auto now = served(*store, paths);
        EXPECT_TRUE(now == oldView || now == newView);
    });
}
