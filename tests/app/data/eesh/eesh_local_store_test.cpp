#include "app/core/json/json_fields.h"
#include "app/data/eesh/eesh_local_store.h"
#include "platform/storage/preferences.h"
#include "platform/time/fake_time.h"
#include "support/run_task.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace zirvel::test {
namespace {

namespace json = boost::json;
using platform::storage::MemoryPreferences;

class EeshLocalStoreTest : public ::testing::Test {
protected:
    void SetUp() override { m_previous = platform::storage::setPreferences(prefs); }
    void TearDown() override { platform::storage::setPreferences(m_previous); }

    void putEntry(const char* text)
    {
        runTask(prefs->setString(EeshLocalStore::keyOf("at7"), QString::fromUtf8(text)));
    }
    std::optional<EeshLocalSnapshot> read() { return runTask(store.read("at7")); }

    std::shared_ptr<MemoryPreferences> prefs = std::make_shared<MemoryPreferences>();
    EeshLocalStore store;

private:
    std::shared_ptr<platform::storage::Preferences> m_previous;
};

TEST_F(EeshLocalStoreTest, WritesTheDocumentedKeysAndReadsBackTheSameSnapshot)
{
    EeshLocalSnapshot full;
    full.attempt = json::parse(R"({"_id":"at7","status":"active"})").as_object();
    full.answers = {{"t1", EeshAnswer::ofChoice("B")},
                    {"t2", EeshAnswer::ofSlots({{"x", 4}, {"y", 0}})}};
    full.dirty = {"t2", "t1"};
    full.flagged = {"t3"};
    full.flagsDirty = true;
    full.struck = {{"t1", {"A", "D"}}};
    full.index = 3;
    full.timeMs = {{"t1", 1500}};

    EeshLocalSnapshot bare;
    bare.dirty = {"t1"};

    runTask(store.write("at7", full));
    const QString text = *runTask(prefs->getString("eesh_attempt_v1_at7"));
    EXPECT_EQ(
        text,
        R"({"attempt":{"_id":"at7","status":"active"},"answers":{"t1":"B","t2":{"x":4,"y":0}},)"
        R"("dirty":["t2","t1"],"flagged":["t3"],"flagsDirty":true,"struck":{"t1":["A","D"]},)"
        R"("index":3,"timeMs":{"t1":1500}})");
    EXPECT_EQ(read(), full);

    runTask(store.write("at7", bare));  // replaces the earlier entry
    EXPECT_EQ(
        *runTask(prefs->getString("eesh_attempt_v1_at7")),
        R"({"answers":{},"dirty":["t1"],"flagged":[],"flagsDirty":false,"struck":{},"index":0})");
    EXPECT_EQ(read(), bare);

    runTask(store.clear("at7"));
    EXPECT_EQ(read(), std::nullopt);
}

TEST_F(EeshLocalStoreTest, UnreadableEntriesGiveNoneAndOddFieldsTheirDefaults)
{
    EXPECT_EQ(read(), std::nullopt);  // no entry
    for (const char* text : {"", "not json", "[1,2]", "7"}) {
        putEntry(text);
        EXPECT_EQ(read(), std::nullopt) << text;
    }

    putEntry(R"({"answers":{"t1":" b ","t2":"F","t3":{"a":3,"b":12,"c":"x","d":" 7 ","e":2.6},)"
             R"("t4":{"a":"q"},"t5":5},"attempt":[1],"dirty":"t1","flagged":["t1",2],)"
             R"("flagsDirty":"true","struck":{"t1":"A","t2":["C"]},"index":2.9,)"
             R"("timeMs":{"t1":1500.7,"t2":"9"}})");
    const std::optional<EeshLocalSnapshot> odd = read();
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->answers.size(), 2u);
    EXPECT_EQ(odd->answers.at("t1"), EeshAnswer::ofChoice("B"));
    EXPECT_EQ(odd->answers.at("t3"), EeshAnswer::ofSlots({{"a", 3}, {"d", 7}, {"e", 2}}));
    EXPECT_FALSE(odd->attempt);
    EXPECT_TRUE(odd->dirty.isEmpty());
    EXPECT_EQ(odd->flagged, QStringList({"t1", "2"}));
    EXPECT_FALSE(odd->flagsDirty);
    EXPECT_EQ(odd->struck, (std::map<QString, QStringList>{{"t1", {}}, {"t2", {"C"}}}));
    EXPECT_EQ(odd->index, 2);
    EXPECT_EQ(odd->timeMs, (std::map<QString, int>{{"t1", 1500}}));

    putEntry(R"({"index":"2"})");
    EXPECT_EQ(read()->index, 0);
}

TEST_F(EeshLocalStoreTest, StoreFailuresAreSwallowed)
{
    EeshLocalSnapshot snapshot;
    snapshot.index = 1;
    runTask(store.write("at7", snapshot));

    prefs->setFailing(true);
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_NO_THROW(runTask(store.write("at7", EeshLocalSnapshot{})));
    EXPECT_NO_THROW(runTask(store.clear("at7")));
    prefs->setFailing(false);
    EXPECT_EQ(read(), snapshot);  // the failed write and removal left it as it was
}

TEST_F(EeshLocalStoreTest, TheClockOffsetIsAnOptionalKeyAtTheEnd)
{
    EeshLocalSnapshot s;
    s.clockOffsetMs = -30500;
    runTask(store.write("at7", s));
    EXPECT_EQ(*runTask(prefs->getString("eesh_attempt_v1_at7")),
              R"({"answers":{},"dirty":[],"flagged":[],"flagsDirty":false,"struck":{},"index":0,)"
              R"("clockOffsetMs":-30500})");
    EXPECT_EQ(read(), s);
    const std::pair<const char*, std::optional<qint64>> offsets[] = {
        {R"({"clockOffsetMs":1200.9})", 1200}, {R"({"clockOffsetMs":"5"})", std::nullopt},
        {R"({"clockOffsetMs":1e300})", std::nullopt}, {R"({})", std::nullopt}};
    for (const auto& [text, offset] : offsets) {
        putEntry(text);
        EXPECT_EQ(read()->clockOffsetMs, offset) << text;
    }
}

class EeshLocalStoreAgeTest : public EeshLocalStoreTest {
protected:
    platform::time::FakeTime time;
    static constexpr qint64 dayMs = 24 * 3600 * 1000LL;
    bool has(const char* id) { return runTask(prefs->getString(EeshLocalStore::keyOf(id))).has_value(); }
};

TEST_F(EeshLocalStoreAgeTest, EntriesUnwrittenForAWeekGoAtTheFirstRead)
{
    {
        EeshLocalStore earlier;
        runTask(earlier.write("old", EeshLocalSnapshot{}));
        time.advanceMs(2 * dayMs);
        runTask(earlier.write("recent", EeshLocalSnapshot{}));
        runTask(earlier.write("gone", EeshLocalSnapshot{}));
        runTask(earlier.clear("gone"));  // a cleared entry leaves the index too
    }
    time.advanceMs(7 * dayMs - 1);  // "old" is a week and a millisecond unwritten
    EeshLocalStore later;
    EXPECT_EQ(runTask(later.read("recent")), EeshLocalSnapshot{});
    EXPECT_FALSE(has("old"));
    EXPECT_TRUE(has("recent"));
    const QString index = *runTask(prefs->getString(EeshLocalStore::indexKey()));
    EXPECT_EQ(index, QString(R"({"recent":%1})").arg(time->nowMs() - 7 * dayMs + 1));

    // Only the first read prunes; after that an entry lives as long as the app runs.
    time.advanceMs(8 * dayMs);
    EXPECT_TRUE(runTask(later.read("recent")).has_value());
}

TEST_F(EeshLocalStoreAgeTest, ClearAllRemovesEveryAttemptAndTheIndex)
{
    runTask(store.write("a", EeshLocalSnapshot{}));
    runTask(store.write("b", EeshLocalSnapshot{}));
    runTask(prefs->setString("subject_v1", "bio"));
    runTask(store.clearAll());
    EXPECT_FALSE(has("a"));
    EXPECT_FALSE(has("b"));
    EXPECT_FALSE(runTask(prefs->getString(EeshLocalStore::indexKey())).has_value());
    EXPECT_EQ(*runTask(prefs->getString("subject_v1")), "bio");  // nothing else goes
}

TEST_F(EeshLocalStoreAgeTest, SigningOutOrAnotherUserClearsTheCopies)
{
    runTask(store.write("a", EeshLocalSnapshot{}));
    runTask(store.keepOnlyFor("u1"));  // the first owner keeps what is there
    EXPECT_TRUE(has("a"));
    runTask(store.keepOnlyFor("u1"));
    EXPECT_TRUE(has("a"));
    runTask(store.keepOnlyFor(""));  // signed out
    EXPECT_FALSE(has("a"));
    runTask(store.write("b", EeshLocalSnapshot{}));
    runTask(store.keepOnlyFor("u2"));  // another user
    EXPECT_FALSE(has("b"));
    runTask(store.write("c", EeshLocalSnapshot{}));
    runTask(store.keepOnlyFor("u2"));
    EXPECT_TRUE(has("c"));
}

// A start signed out (no kept token) is not a sign-out: the learner signing in again keeps the
// answers made offline. A sign-out within the run still clears them.
TEST(EeshLocalStoreOwner, OnlyASignOutInThisRunCountsAsNobody)
{
    struct Case {
        std::optional<QString> before;
        QString now;
        std::optional<QString> keep;
    };
    const Case cases[] = {
        {std::nullopt, "", std::nullopt},  // started signed out
        {QString(), "", std::nullopt},
        {std::nullopt, "u1", "u1"},
        {QString(), "u1", "u1"},  // signed in after a start without a token
        {"u1", "u1", "u1"},
        {"u1", "", QString()},  // signed out in this run
        {"u1", "u2", "u2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.value_or("<none>").toStdString() + " -> " + c.now.toStdString());
        EXPECT_EQ(EeshLocalStore::ownerToKeep(c.before, c.now), c.keep);
    }
}

}  // namespace
}  // namespace zirvel::test
