// Reading the preferences file whatever state it is in: bounded, forgiving of one bad member,
// falling back to the last good copy, and keeping what it does not understand.
#include "platform/storage/app_files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage_health.h"
#include "support/run_task.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::storage;
using zirvel::test::runTask;

namespace {

struct TextCase {
    const char* name;
    std::string text;
    // The typed members read, as "key=value" in key order; then the others' keys.
    QStringList values;
    QStringList others;
    bool damaged = false;
    bool trimmed = false;
};

QStringList described(const PreferencesDocument& doc, QStringList& others)
{
    QStringList values;
    for (const auto& [key, value] : doc.values) {
        QString text;
        if (auto s = std::get_if<QString>(&value))
            text = *s;
        else if (auto b = std::get_if<bool>(&value))
            text = *b ? "true" : "false";
        else if (auto i = std::get_if<qint64>(&value))
            text = QString::number(*i);
        else if (auto l = std::get_if<QStringList>(&value))
            text = "[" + l->join('|') + "]";
        values << key + "=" + text;
    }
    for (const auto& [key, raw] : doc.others)
        others << key + "=" + QString::fromStdString(raw);
    return values;
}

class ReadText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReadText, KeepsWhatCanBeRead)
{
    const TextCase& c = GetParam();
    const PreferencesDocument doc = readPreferencesText(c.text);
    QStringList others;
    EXPECT_EQ(described(doc, others), c.values);
    EXPECT_EQ(others, c.others);
    EXPECT_EQ(doc.damaged, c.damaged);
    EXPECT_EQ(doc.trimmed, c.trimmed);
}

const std::string kDeep = std::string(100000, '[') + std::string(100000, ']');

INSTANTIATE_TEST_SUITE_P(
    Table, ReadText,
    ::testing::Values(
        TextCase{"Whole",
                 R"( {"b":true, "i":-3, "l":["x","y"], "s":"t\"ü"} )",
                 {"b=true", "i=-3", "l=[x|y]", "s=t\"ü"},
                 {}},
        TextCase{"Empty", "", {}, {}, true}, TextCase{"EmptyObject", "{}", {}, {}},
        TextCase{"NotAnObject", "[1,2]", {}, {}, true},
        TextCase{"CutClosingBrace", R"({"a":"1","b":"2")", {"a=1", "b=2"}, {}, true},
        TextCase{"CutInsideAValue", R"({"a":"1","b":"2)", {"a=1"}, {}, true},
        TextCase{"GarbageAfter", R"({"a":"1"}xyz)", {"a=1"}, {}, true},
        TextCase{"OneBadMember", R"({"a":"1","b":tru,"c":"3"})", {"a=1", "c=3"}, {}, true},
        TextCase{"OtherShapesKeptAsWritten",
                 R"({"f":1.50,"o":{"k":[1]},"n":null,"m":["x",2],"u":18446744073709551615})",
                 {},
                 {"f=1.50", "m=[\"x\",2]", "n=null", "o={\"k\":[1]}", "u=18446744073709551615"}},
        TextCase{"TooDeepMemberAlone",
                 R"({"a":"1","deep":)" + kDeep + R"(,"z":"2"})",
                 {"a=1", "z=2"},
                 {},
                 false,
                 true},
        TextCase{"DeepWithinTheLimit",
                 R"({"d":)" + std::string(60, '[') + std::string(60, ']') + "}",
                 {},
                 {"d=" + QString(60, '[') + QString(60, ']')}},
        TextCase{"LaterDuplicateWins", R"({"a":"1","a":2})", {"a=2"}, {}},
        TextCase{"BracketsInsideStrings", R"({"a":"}]{[\\","b":"2"})", {"a=}]{[\\", "b=2"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreferencesText, ACutReadKeepsTheMembersBeforeTheCut)
{
    const PreferencesDocument doc = readPreferencesText(R"({"a":"1","big":"xxxx)", true);
    ASSERT_EQ(doc.values.size(), 1u);
    EXPECT_FALSE(doc.damaged);
    EXPECT_TRUE(doc.trimmed);
}

TEST(PreferencesText, WrittenTextReadsBackTheSame)
{
    std::map<QString, PrefValue> values{
        {"b", true}, {"i", qint64(-7)}, {"l", QStringList{"é"}}, {"s", QString("\"\n")}};
    std::map<QString, std::string> others{{"a", "1.50"}, {"z", "{\"k\":null}"}};
    const std::string text = writePreferencesText(values, others);
    EXPECT_EQ(text, R"({"a":1.50,"b":true,"i":-7,"l":["é"],"s":"\"\n","z":{"k":null}})");
    const PreferencesDocument doc = readPreferencesText(text);
    EXPECT_EQ(doc.values, values);
    EXPECT_EQ(doc.others, others);
}

class FilePreferencesFaults : public ::testing::Test {
protected:
    void TearDown() override { setWriteFaultHook({}); }
    // What the stores made in this test reported.
    StorageHealth& health() { return service(storageHealthProvider); }
    const platform::state::ServiceScope run;
    QByteArray contents(const QString& name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void put(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
};

TEST_F(FilePreferencesFaults, MembersOfAnotherShapeStayAndAreKeptAsideWhenReplaced)
{
    put("preferences.json", R"({"zoom":1.25,"lang":[1],"n":1})");
    FilePreferences prefs(path);
    EXPECT_FALSE(runTask(prefs.getString("lang")).has_value());
    runTask(prefs.setInt("n", 2));
    EXPECT_EQ(contents("preferences.json"), R"({"lang":[1],"n":2,"zoom":1.25})");
    runTask(prefs.setString("lang", "mn"));
    runTask(prefs.remove("zoom"));
    EXPECT_EQ(contents("preferences.json"),
              R"({"lang":"mn","lang_unreadable":[1],"n":2,"zoom_unreadable":1.25})");
}

TEST_F(FilePreferencesFaults, AChangeThatChangesNothingWritesNothing)
{
    FilePreferences prefs(path);
    runTask(prefs.setString("k", "v"));
    int made = 0;
    setWriteFaultHook([&](WriteStep step, const QString&, qint64) {
        made += step == WriteStep::Create;
        return 0;
    });
    runTask(prefs.setString("k", "v"));
    runTask(prefs.remove("missing"));
    EXPECT_EQ(made, 0);
    runTask(prefs.setString("k", "w"));
    EXPECT_EQ(made, 1);
}

TEST_F(FilePreferencesFaults, AFailedWriteWaitsInMemoryUntilOneGoesThrough)
{
    FilePreferences prefs(path);
    runTask(prefs.setString("a", "1"));
    setWriteFaultHook([](WriteStep step, const QString&, qint64) {
        return step == WriteStep::Write ? ENOSPC : 0;
    });
    EXPECT_NO_THROW(runTask(prefs.setString("b", "2")));
    EXPECT_NO_THROW(runTask(prefs.remove("a")));
    EXPECT_EQ(runTask(prefs.getString("b")), QString("2"));
    EXPECT_FALSE(runTask(prefs.getString("a")).has_value());
    EXPECT_TRUE(prefs.hasUnsavedChanges());
    EXPECT_EQ(health().trouble(), WriteTrouble::full);
    EXPECT_FALSE(prefs.retryUnsaved());
    EXPECT_EQ(contents("preferences.json"), R"({"a":"1"})");

    // Another process writes meanwhile; the changes waiting here go on top of its file.
    setWriteFaultHook({});
    {
        FilePreferences other(path);
        runTask(other.setString("c", "3"));
    }
    EXPECT_TRUE(prefs.retryUnsaved());
    EXPECT_EQ(contents("preferences.json"), R"({"b":"2","c":"3"})");
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    EXPECT_EQ(health().trouble(), WriteTrouble::none);
}

TEST_F(FilePreferencesFaults, AMissingFileWithABackupReadsTheBackup)
{
    {
        FilePreferences prefs(path);
        runTask(prefs.setString("a", "1"));
        runTask(prefs.setString("b", "2"));
    }
    ASSERT_TRUE(QFile::remove(path));
    FilePreferences prefs(path);
    EXPECT_EQ(runTask(prefs.getString("a")), QString("1"));
    EXPECT_FALSE(runTask(prefs.getString("b")).has_value());
    ASSERT_EQ(health().damaged().size(), 1u);
    EXPECT_EQ(health().damaged()[0].recovery, Recovery::backup);
}

TEST_F(FilePreferencesFaults, ADamagedBackupIsNotTrusted)
{
    put("preferences.json", R"({"a":"1")");
    put("preferences.json.bak", R"({"a":"old","b")");
    FilePreferences prefs(path);
    EXPECT_EQ(runTask(prefs.getString("a")), QString("1"));
    EXPECT_FALSE(runTask(prefs.getString("b")).has_value());
    EXPECT_EQ(health().damaged().at(0).recovery, Recovery::salvaged);
    EXPECT_EQ(contents("preferences.json.broken"), R"({"a":"1")");
}

}  // namespace
