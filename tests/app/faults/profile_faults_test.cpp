// The profile folder in every state a full disk, a read-only folder, a crash or another program
// may leave it: each row damages the files or injects the fault, plays what the app does (a start,
// a finished activity, a change of a setting), and checks what the learner is told and what is
// kept. File-system faults go through the write seam of app_files (FaultDisk).
#include "app/core/services/api_client.h"
#include "app/data/offline_store.h"
#include "app/data/repositories/progress_repository.h"
#include "app/shell/storage_notice.h"
#include "platform/app/single_instance.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage_health.h"
#include "support/run_task.h"
#include "support/test_env.h"
#include "tests/app/faults/fault_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <functional>
#include <gtest/gtest.h>

namespace zirvel::test {
namespace {

namespace json = boost::json;
using platform::storage::FilePreferences;
using platform::storage::Recovery;
using platform::storage::StorageHealth;
using platform::storage::WriteStep;
using platform::storage::WriteTrouble;

const QString kLanguage = QStringLiteral("app_locale_v1");
const QString kIntro = QStringLiteral("intro_seen_v1");

// One profile folder and the app's view of it: its preferences file, the offline queue in it,
// and the disk under it.
class Profile {
public:
    QString file(const QString& name = QStringLiteral("preferences.json")) const
    {
        return QDir(m_dir.path()).filePath(name);
    }
    QByteArray read(const QString& name = QStringLiteral("preferences.json")) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void write(const QByteArray& bytes, const QString& name = QStringLiteral("preferences.json"))
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QStringList files() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // A start of the app on the folder: a fresh store reads the files again.
    void start()
    {
        m_prefs = std::make_shared<FilePreferences>(file());
        platform::storage::setPreferences(m_prefs);
        m_env.services().invalidate(offlineStoreProvider);
        // The app's start reads its language first.
        (void)runTask(m_prefs->getString(kLanguage));
    }
    platform::storage::Preferences& prefs() { return *m_prefs; }

    // A guest finishes an activity (one star, as every activity gives).
    void finish(const QString& activity)
    {
        json::object data{{"topicId", "t1"}, {"stars", 1}};
        runTask(service(offlineStoreProvider).enqueueCompletion(activity, data, std::nullopt));
    }
    QStringList queued()
    {
        QStringList ids;
        for (const json::object& e : runTask(service(offlineStoreProvider).pendingCompletions()))
            ids << QString::fromStdString(std::string(e.at("activityId").as_string()));
        return ids;
    }
    // The queue as the file on disk holds it now.
    QStringList queuedOnDisk() const
    {
        FilePreferences reader(file());
        QStringList ids;
        const auto text = runTask(reader.getString(OfflineStore::kCompletionsKey));
        if (!text)
            return ids;
        const json::value list = json::parse(text->toStdString());
        for (const json::value& e : list.as_array())
            ids << QString::fromStdString(std::string(e.at("activityId").as_string()));
        return ids;
    }
    std::optional<QString> onDisk(const QString& key) const
    {
        FilePreferences reader(file());
        return runTask(reader.getString(key));
    }
    int starsShown()
    {
        ProgressRepository repo(service(apiClientProvider).http());
        return runTask(repo.cachedWithPending()).starsTotal;
    }

    // What the learner is told: the banner's lines for the trouble and the damaged files.
    QStringList told() const
    {
        QStringList lines;
        const StorageHealth& health = service(platform::storage::storageHealthProvider);
        if (health.trouble() != WriteTrouble::none)
            lines << storageTroubleText(health.trouble());
        for (const auto& damaged : health.damaged())
            lines << damagedFileText(damaged);
        return lines;
    }

    FaultDisk disk;

private:
    test_support::TestEnv m_env;
    QTemporaryDir m_dir;
    std::shared_ptr<FilePreferences> m_prefs;
};

std::string entry(std::string_view activity, std::string_view stars)
{
    return R"({"activityId":")" + std::string(activity)
           + R"(","queuedAt":"2026-01-01T00:00:00.000","idempotencyKey":"k-)"
           + std::string(activity) + R"(","data":{"topicId":"t1","stars":)" + std::string(stars)
           + "}}";
}

// A learner's file as the current version writes it: language, intro seen, two guest stars,
// and a progress copy that makes it some 10 KB.
QByteArray goodFile(const std::string& queue = "[" + entry("a1", "1") + "," + entry("a2", "1")
                                               + "]")
{
    json::object prefs;
    prefs["app_locale_v1"] = "en";
    prefs["intro_seen_v1"] = "1";
    prefs["offline_pending_completions"] = queue;
    prefs["offline_progress_cache"] = std::string(10000, 'x');
    return QByteArray::fromStdString(json::serialize(prefs));
}

QString fullText()
{
    return storageTroubleText(WriteTrouble::full);
}
QString readOnlyText()
{
    return storageTroubleText(WriteTrouble::readOnly);
}
QString restoredText()
{
    return damagedFileText({QString(), Recovery::backup, QString()});
}
QString salvagedText()
{
    return damagedFileText({QString(), Recovery::salvaged, QString()});
}

struct ProfileFault {
    const char* name;
    // What the issue found ("Where it stands"), for the reader of a failure.
    const char* found;
    // The damage or fault, and what the app does with it.
    std::function<void(Profile&)> play;
    // What the learner is told.
    std::function<QStringList()> told;
    // What is kept, checked after play.
    std::function<void(Profile&)> kept;
};

const ProfileFault kFaults[] = {
    {"EightKilobytesFreeAtStart",
     "with about 8 KB free at start, a good preferences.json is replaced by an empty file and "
     "then set aside as a 0-byte .broken: the language, the intro flag and every guest star gone",
     [](Profile& p) {
         p.write(goodFile());
         p.disk.setFree(8 * 1024);
         p.start();
         runTask(p.prefs().setString(kLanguage, "de"));  // the start changes a setting
         p.finish("a3");
     },
     [] { return QStringList{fullText()}; },
     [](Profile& p) {
         EXPECT_EQ(p.read(), goodFile()) << "the good file is as it was";
         EXPECT_EQ(p.files(), QStringList{"preferences.json"}) << "nothing set aside or left";
         // The session goes on with everything, the new answer included.
         EXPECT_EQ(runTask(p.prefs().getString(kLanguage)), QString("de"));
         EXPECT_EQ(runTask(p.prefs().getString(kIntro)), QString("1"));
         EXPECT_EQ(p.queued(), (QStringList{"a1", "a2", "a3"}));
         EXPECT_EQ(p.starsShown(), 3);
         EXPECT_TRUE(p.prefs().hasUnsavedChanges());
     }},
    {"DiskFillsWhileTheAppRuns",
     "the disk filling while the app runs: the next finished activity is not queued, and the "
     "bar says \"preferences locked\"",
     [](Profile& p) {
         p.start();
         p.finish("a1");
         p.disk.setFree(0);
         p.finish("a2");  // no error for the learner's answer: it waits in memory
     },
     [] { return QStringList{fullText()}; },
     [](Profile& p) {
         EXPECT_EQ(p.queued(), (QStringList{"a1", "a2"}));
         EXPECT_EQ(p.queuedOnDisk(), QStringList{"a1"});
         // Space is freed: the next try writes what waited, and the banner goes.
         p.disk.heal();
         EXPECT_TRUE(p.prefs().retryUnsaved());
         EXPECT_EQ(p.queuedOnDisk(), (QStringList{"a1", "a2"}));
         EXPECT_EQ(service(platform::storage::storageHealthProvider).trouble(), WriteTrouble::none);
         EXPECT_FALSE(p.prefs().hasUnsavedChanges());
     }},
    {"CutClosingBraceWithALastGoodCopy",
     "one damaged byte in preferences.json (a cut closing brace) loses every setting and all "
     "guest progress, silently",
     [](Profile& p) {
         p.start();
         runTask(p.prefs().setString(kLanguage, "en"));
         runTask(p.prefs().setString(kIntro, "1"));
         p.finish("a1");  // the newest change: in the damaged file only
         QByteArray bytes = p.read();
         bytes.chop(1);
         p.write(bytes);
         p.start();
     },
     [] { return QStringList{restoredText()}; },
     [](Profile& p) {
         EXPECT_EQ(runTask(p.prefs().getString(kLanguage)), QString("en"));
         EXPECT_EQ(runTask(p.prefs().getString(kIntro)), QString("1"));
         EXPECT_EQ(p.queued(), QStringList{"a1"});
         EXPECT_TRUE(p.files().contains("preferences.json.broken"));
         EXPECT_FALSE(p.read("preferences.json.broken").endsWith('}'));
         // The next change writes a whole file again.
         p.finish("a2");
         EXPECT_EQ(p.queuedOnDisk(), (QStringList{"a1", "a2"}));
     }},
    {"CutClosingBraceInAnOldProfile",
     "there is no last good copy to fall back to (a profile written before copies were kept)",
     [](Profile& p) {
         QByteArray bytes = goodFile();
         bytes.chop(1);
         p.write(bytes);
         p.start();
     },
     [] { return QStringList{salvagedText()}; },
     [](Profile& p) {
         EXPECT_EQ(runTask(p.prefs().getString(kLanguage)), QString("en"));
         EXPECT_EQ(runTask(p.prefs().getString(kIntro)), QString("1"));
         EXPECT_EQ(p.queued(), (QStringList{"a1", "a2"}));
         EXPECT_EQ(p.starsShown(), 2);
         QByteArray damaged = goodFile();
         damaged.chop(1);
         EXPECT_EQ(p.read("preferences.json.broken"), damaged);
     }},
    {"OneMemberNestedTwoHundredThousandDeep",
     "one member nested 200,000 deep loses every setting and all guest progress",
     [](Profile& p) {
         QByteArray bytes = goodFile();
         bytes.chop(1);
         bytes += ",\"deep\":" + QByteArray(200000, '[') + QByteArray(200000, ']') + "}";
         p.write(bytes);
         p.start();
         runTask(p.prefs().setString(kLanguage, "fr"));
     },
     [] { return QStringList{salvagedText()}; },
     [](Profile& p) {
         EXPECT_EQ(runTask(p.prefs().getString(kIntro)), QString("1"));
         EXPECT_EQ(p.queued(), (QStringList{"a1", "a2"}));
         EXPECT_EQ(p.onDisk(kLanguage), QString("fr"));
         // The whole original stays aside; the file written since is without the deep member.
         EXPECT_TRUE(p.read("preferences.json.broken").contains(QByteArray(200000, '[')));
         EXPECT_FALSE(p.read().contains("deep"));
     }},
    {"QueueMemberOfTheWrongType",
     "a queue member of the wrong type is dropped without a copy at the next write",
     [](Profile& p) {
         p.write(goodFile("[" + entry("a1", "1") + R"(,42,{"activityId":7},"text"])"));
         p.start();
         p.finish("a2");
     },
     [] { return QStringList{}; },
     [](Profile& p) {
         EXPECT_EQ(p.queued(), (QStringList{"a1", "a2"}));
         EXPECT_EQ(p.queuedOnDisk(), (QStringList{"a1", "a2"}));
         EXPECT_EQ(p.onDisk(OfflineStore::kCompletionsKey + "_unreadable"),
                   QString(R"([42,{"activityId":7},"text"])"));
     }},
    {"StarsThatNoActivityGives", "star sums take 1e300 and negative stars from damaged queue items",
     [](Profile& p) {
         p.write(goodFile("[" + entry("a1", "1e300") + "," + entry("a2", "-5") + ","
                          + entry("a3", "\"3\"") + "," + entry("a4", "2") + "," + entry("a5", "0.5")
                          + "," + entry("a6", "1") + "]"));
         p.start();
     },
     [] { return QStringList{}; },
     [](Profile& p) {
         EXPECT_EQ(p.queued(), QStringList{"a6"});
         EXPECT_EQ(p.starsShown(), 1);
         // Kept aside at the next change of the queue, not dropped.
         p.finish("a7");
         const auto aside = p.onDisk(OfflineStore::kCompletionsKey + "_unreadable");
         ASSERT_TRUE(aside.has_value());
         for (const char* id : {"a1", "a2", "a3", "a4", "a5"})
             EXPECT_TRUE(aside->contains(QString("\"activityId\":\"%1\"").arg(id))) << id;
     }},
    {"ReadOnlyProfileFolder",
     "with the profile folder read-only the app shows no window and exits with status 0 after "
     "3.4 s, printing nothing (a lock file that cannot be created is taken for \"already "
     "running\")",
     [](Profile& p) {
         p.write(goodFile());
         // A folder no lock file can be made in (root may write anywhere, so the folder's
         // place is a file here); the start runs, alone.
         p.write("", "not-a-folder");
         platform::app::SingleInstance instance(p.file("not-a-folder/profile"));
         EXPECT_TRUE(instance.claim());
         EXPECT_FALSE(instance.locked());
         p.disk.setReadOnly(true);
         p.start();
         p.finish("a3");
     },
     [] { return QStringList{readOnlyText()}; },
     [](Profile& p) {
         EXPECT_EQ(p.read(), goodFile());
         EXPECT_EQ(runTask(p.prefs().getString(kLanguage)), QString("en"));
         EXPECT_EQ(p.queued(), (QStringList{"a1", "a2", "a3"}));
     }},
    {"DiskFullBeforeTheStart",
     "with the disk full before the start, the app shows no window and exits with status 0",
     [](Profile& p) {
         p.write(goodFile());
         p.disk.setFree(0);
         p.start();
         runTask(p.prefs().setString(kIntro, "2"));
         p.finish("a3");
     },
     [] { return QStringList{fullText()}; },
     [](Profile& p) {
         EXPECT_EQ(p.read(), goodFile());
         EXPECT_EQ(runTask(p.prefs().getString(kIntro)), QString("2"));
         EXPECT_EQ(p.queued(), (QStringList{"a1", "a2", "a3"}));
     }},
    {"HugeFileRewrittenAtEveryChange",
     "a 200 MB preferences.json (valid) is rewritten whole at every setting change",
     [](Profile& p) {
         QByteArray bytes = goodFile();
         bytes.chop(1);
         bytes += ",\"zz_junk\":\"" + QByteArray(66 << 20, 'j') + "\"}";
         p.write(bytes);
         p.start();
         runTask(p.prefs().setString(kLanguage, "sv"));
         p.disk.resetCount();
         runTask(p.prefs().setString(kLanguage, "sv"));
         runTask(p.prefs().setString(kIntro, "1"));
     },
     [] { return QStringList{salvagedText()}; },
     [](Profile& p) {
         EXPECT_EQ(p.disk.filesMade(), 0) << "a change that changes nothing writes nothing";
         EXPECT_LT(QFileInfo(p.file()).size(), 64 * 1024);
         EXPECT_EQ(p.onDisk(kLanguage), QString("sv"));
         EXPECT_EQ(p.queued(), (QStringList{"a1", "a2"}));
         EXPECT_GT(QFileInfo(p.file("preferences.json.broken")).size(), 66 << 20);
     }},
    {"WriteErrorOfTheDisk", "write errors are ignored in platform/storage/app_files.cpp",
     [](Profile& p) {
         p.start();
         p.finish("a1");
         p.disk.failStep(WriteStep::Sync, EIO);
         p.finish("a2");
     },
     [] { return QStringList{storageTroubleText(WriteTrouble::failing)}; },
     [](Profile& p) {
         EXPECT_EQ(p.queuedOnDisk(), QStringList{"a1"});
         EXPECT_EQ(p.queued(), (QStringList{"a1", "a2"}));
         EXPECT_EQ(p.files(), (QStringList{"preferences.json"}));
     }},
    {"SymlinkedFile", "a symlink is renamed, its target untouched (holds)",
     [](Profile& p) {
         p.write(goodFile(), "elsewhere.json");
         ASSERT_TRUE(QFile::link(p.file("elsewhere.json"), p.file()));
         p.start();
         runTask(p.prefs().setString(kLanguage, "pl"));
     },
     [] { return QStringList{}; },
     [](Profile& p) {
         EXPECT_EQ(p.read("elsewhere.json"), goodFile());
         EXPECT_FALSE(QFileInfo(p.file()).isSymLink());
         EXPECT_EQ(p.onDisk(kLanguage), QString("pl"));
         EXPECT_EQ(p.queued(), (QStringList{"a1", "a2"}));
     }},
};

void PrintTo(const ProfileFault& fault, std::ostream* out)
{
    *out << fault.name;
}

class ProfileFaults : public ::testing::TestWithParam<ProfileFault> {};

TEST_P(ProfileFaults, TheLearnerIsToldAndNothingIsLost)
{
    const ProfileFault& fault = GetParam();
    SCOPED_TRACE(fault.found);
    Profile profile;
    fault.play(profile);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(profile.told(), fault.told());
    fault.kept(profile);
    // No temporary file is ever left behind.
    for (const QString& name : profile.files())
        EXPECT_FALSE(name.contains(".tmp-")) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zirvel::test
