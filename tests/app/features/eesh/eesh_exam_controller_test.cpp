#include "eesh_fake_server.h"

#include "app/data/repositories/eesh_repository.h"
#include "app/features/eesh/attempt/eesh_exam_controller.h"
#include "platform/http/http_error.h"
#include "platform/storage/preferences.h"
#include "platform/time/fake_time.h"
#include "support/run_task.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace zirvel::test {
namespace {

namespace json = boost::json;
using platform::state::SharedFuture;
using platform::storage::MemoryPreferences;

std::exception_ptr noNetwork()
{
    return std::make_exception_ptr(platform::http::HttpError(
        platform::http::HttpErrorKind::connectionRefused, "PUT", QUrl("http://127.0.0.1/")));
}

std::exception_ptr serverError()
{
    return std::make_exception_ptr(platform::http::HttpError::fromResponse(
        "PUT", QUrl("http://127.0.0.1/"), 500, {}, R"({"error":"boom"})"));
}

// Three tasks: two choices and an open task with slots a, b, c. Started ten minutes before the
// fake clock's start, 6000 s allowed.
json::object paper(const char* extra = "")
{
    std::string text = R"({"id":"at1","status":"active","mode":"full",)"
                       R"("startedAt":"2026-01-01T11:50:00Z","serverNow":"2026-01-01T12:00:00Z",)"
                       R"("tasks":[{"id":"t1","no":"1","kind":"mc"},{"id":"t2","no":"2","kind":"mc"},)"
                       R"({"id":"t3","no":"2.1","kind":"open","slots":[{"key":"a"},{"key":"b"},{"key":"c"}]}])";
    text += extra;
    text += "}";
    return json::parse(text).as_object();
}

class EeshExamControllerTest : public ::testing::Test {
protected:
    void SetUp() override { m_previous = platform::storage::setPreferences(prefs); }
    void TearDown() override
    {
        renew();
        platform::storage::setPreferences(m_previous);
    }

    // Drops the controller and gives the next one a fresh server.
    void renew()
    {
        if (c)
            c->dispose();
        c.reset();
        server->release();
        server = std::make_shared<FakeServer>();
    }

    // Loads the controller with the given record as the server's reply.
    void open(const json::object& record)
    {
        renew();
        c = EeshExamController::create("at1", server, store);
        c->load();
        ASSERT_EQ(server->fetches.size(), 1u);
        server->fetches.back().complete(EeshAttempt::fromJson(record));
    }
    std::optional<EeshLocalSnapshot> stored() { return runTask(store->read("at1")); }
    void replySave(size_t i) { server->saves.at(i)->reply.complete(); }
    void failSave(size_t i, std::exception_ptr e) { server->saves.at(i)->reply.fail(e); }

    platform::time::FakeTime time;
    std::shared_ptr<MemoryPreferences> prefs = std::make_shared<MemoryPreferences>();
    std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
    std::shared_ptr<EeshLocalStore> store = std::make_shared<EeshLocalStore>();
    std::shared_ptr<EeshExamController> c;

private:
    std::shared_ptr<platform::storage::Preferences> m_previous;
};

TEST_F(EeshExamControllerTest, ABurstOfChangesIsOneSaveAfterTheLastOne)
{
    open(paper());
    c->choose("A");
    time.advanceMs(500);
    c->choose("B");
    time.advanceMs(500);
    c->toggleFlag();
    time.advanceMs(699);
    EXPECT_TRUE(server->saves.empty());
    EXPECT_EQ(c->saveState(), EeshSaveState::saved);
    time.advanceMs(1);
    ASSERT_EQ(server->saves.size(), 1u);
    EXPECT_EQ(server->saves[0]->answers, (std::map<QString, EeshAnswer>{{"t1", EeshAnswer::ofChoice("B")}}));
    EXPECT_EQ(server->saves[0]->flagged, QStringList{"t1"});
    EXPECT_EQ(c->saveState(), EeshSaveState::saving);
    replySave(0);
    EXPECT_EQ(c->saveState(), EeshSaveState::saved);
    EXPECT_FALSE(c->hasUnsaved());
    time.advanceMs(10000);
    EXPECT_EQ(server->saves.size(), 1u);
}

TEST_F(EeshExamControllerTest, ChangesDuringASlowSaveGoInTheFollowUpAndOnlyThenSaved)
{
    open(paper());
    c->choose("A");
    time.advanceMs(700);
    ASSERT_EQ(server->saves.size(), 1u);
    c->choose("C");    // the answer changes while the first save is on its way
    c->toggleFlag();   // and so does a flag
    time.advanceMs(3000);  // longer than the pause: folded, not sent beside the first
    EXPECT_EQ(server->saves.size(), 1u);
    replySave(0);
    EXPECT_EQ(c->saveState(), EeshSaveState::saving);
    EXPECT_TRUE(c->hasUnsaved());
    ASSERT_EQ(server->saves.size(), 2u);  // at once, without another pause
    EXPECT_EQ(server->saves[1]->answers.at("t1"), EeshAnswer::ofChoice("C"));
    EXPECT_EQ(server->saves[1]->flagged, QStringList{"t1"});
    replySave(1);
    EXPECT_EQ(c->saveState(), EeshSaveState::saved);
    EXPECT_FALSE(c->hasUnsaved());
    EXPECT_TRUE(stored()->dirty.isEmpty());
    EXPECT_FALSE(stored()->flagsDirty);
}

TEST_F(EeshExamControllerTest, AFlagToggledMidSaveStaysUnsaved)
{
    open(paper());
    c->toggleFlag();
    time.advanceMs(700);
    c->toggleFlag();  // unflagged again while the save runs
    const SharedFuture<bool> first = c->flush();
    replySave(0);
    ASSERT_EQ(server->saves.size(), 2u);
    EXPECT_TRUE(c->hasUnsaved());
    EXPECT_TRUE(server->saves[1]->flagged.isEmpty());
    EXPECT_FALSE(first.isDone());  // the shared flush answers for the follow-up
    replySave(1);
    ASSERT_TRUE(first.isDone());
    EXPECT_TRUE(first.value());
    EXPECT_FALSE(c->hasUnsaved());
}

TEST_F(EeshExamControllerTest, AFailedSaveGoesOfflineAndRetriesOnlyWhileAnswersOrFlagsAreUnsaved)
{
    open(paper());
    c->choose("A");
    time.advanceMs(700);
    failSave(0, noNetwork());
    EXPECT_EQ(c->saveState(), EeshSaveState::offline);
    EXPECT_TRUE(stored()->dirty.contains("t1"));  // the device keeps the change
    time.advanceMs(5999);
    EXPECT_EQ(server->saves.size(), 1u);
    time.advanceMs(1);
    ASSERT_EQ(server->saves.size(), 2u);
    failSave(1, serverError());
    EXPECT_EQ(c->saveState(), EeshSaveState::offline);
    time.advanceMs(6000);
    ASSERT_EQ(server->saves.size(), 3u);
    replySave(2);
    EXPECT_EQ(c->saveState(), EeshSaveState::saved);

    // Time alone is not unsaved work: a failed save with only time left is not retried.
    time.advanceMs(3000);
    c->next();
    c->flush();
    ASSERT_EQ(server->saves.size(), 4u);
    failSave(3, noNetwork());
    EXPECT_FALSE(c->hasUnsaved());
    time.advanceMs(60000);
    EXPECT_EQ(server->saves.size(), 4u);
}

TEST_F(EeshExamControllerTest, ASaveThatMeetsAFinishedAttemptEndsWithTheServersResult)
{
    open(paper());
    c->choose("A");
    ASSERT_TRUE(stored().has_value());
    time.advanceMs(700);
    failSave(0, std::make_exception_ptr(EeshFinishedException()));
    ASSERT_EQ(server->fetches.size(), 2u);
    server->fetches[1].complete(EeshAttempt::fromJson(paper(R"(,"percent":64,"status":"finished")")));
    ASSERT_TRUE(c->result().has_value());
    EXPECT_EQ(c->result()->percent, 64);
    EXPECT_FALSE(stored().has_value());
    EXPECT_TRUE(c->locked());
    c->choose("B");
    EXPECT_EQ(c->answers().at("t1"), EeshAnswer::ofChoice("A"));
    EXPECT_FALSE(stored().has_value());
}

TEST_F(EeshExamControllerTest, TimeIsBookedInMillisecondsAndSentInRoundedWholeSeconds)
{
    open(paper());
    time.advanceMs(1200);
    c->next();  // books 1200 ms on t1: a new whole second
    c->flush();
    ASSERT_EQ(server->saves.size(), 1u);
    EXPECT_EQ(server->saves[0]->timeSpent, (std::map<QString, int>{{"t1", 1}}));
    replySave(0);
    c->prev();  // 0 ms on t2
    time.advanceMs(700);
    c->next();  // 1900 ms on t1: the same whole second, not unsaved time
    EXPECT_EQ(c->timeMs("t1"), 1900);
    c->flush();
    EXPECT_EQ(server->saves.size(), 1u);  // nothing to send
    c->choose("A");
    c->flush();
    ASSERT_EQ(server->saves.size(), 2u);
    EXPECT_EQ(server->saves[1]->timeSpent.at("t1"), 2);  // but it travels with the next save

    const std::pair<int, std::optional<int>> rounding[] = {
        {0, std::nullopt}, {499, std::nullopt}, {500, 1}, {1499, 1}, {1500, 2}, {61499, 61}};
    for (const auto& [ms, seconds] : rounding)
        EXPECT_EQ(EeshExamController::sentSeconds(ms), seconds) << ms;
}

TEST_F(EeshExamControllerTest, ATasksTimeNeverExceedsThePapersLimit)
{
    // Without a deadline the attempt never ends by itself, so only the cap stops the time.
    const std::pair<const char*, int> papers[] = {
        {R"({"id":"at1","mode":"mini","tasks":[{"id":"t1","kind":"mc"}]})", 1200},
        {R"({"id":"at1","tasks":[{"id":"bio-2021-A-1","kind":"mc"}]})", 4800},
        {R"({"id":"at1","tasks":[{"id":"t1","kind":"mc"}]})", 6000},
    };
    for (const auto& [record, limitSec] : papers) {
        open(json::parse(record).as_object());
        EXPECT_FALSE(c->remaining().has_value());
        time.advanceMs(qint64(limitSec) * 1000 + 90000);
        c->pauseTiming();
        EXPECT_EQ(c->timeMs(c->task()->id), limitSec * 1000) << record;
        c->checkTime();
        EXPECT_TRUE(server->finishes.empty());
    }
}

TEST_F(EeshExamControllerTest, NothingIsBookedOrTypedAfterTheTimeIsUpAndTheFinishStartsItself)
{
    open(paper(R"(,"timeLimitSec":660)"));  // 11 minutes from 11:50: one minute left
    c->choose("A");
    time.advanceMs(700);
    replySave(0);
    time.advanceMs(60000);
    EXPECT_TRUE(c->timeUp());
    EXPECT_TRUE(c->locked());
    c->choose("B");
    c->toggleFlag();
    EXPECT_EQ(c->answers().at("t1"), EeshAnswer::ofChoice("A"));
    EXPECT_TRUE(c->flagged().isEmpty());
    const int booked = c->timeMs("t1");
    EXPECT_LT(booked, 61000);

    c->checkTime();
    EXPECT_TRUE(c->finishing());
    // The save before the finish has only the time of before the end to send.
    if (!server->saves.empty() && !server->saves.back()->reply.isDone())
        replySave(server->saves.size() - 1);
    ASSERT_EQ(server->finishes.size(), 1u);
    c->checkTime();  // a running finish is not started twice
    EXPECT_EQ(server->finishes.size(), 1u);
    EXPECT_EQ(c->timeMs("t1"), booked);
    server->finishes[0].complete(EeshAttempt::fromJson(paper(R"(,"status":"finished")")));
    EXPECT_TRUE(c->result().has_value());
    EXPECT_FALSE(stored().has_value());
    EXPECT_FALSE(c->finishing());
    EXPECT_TRUE(c->finish().isDone());  // after the end: the result, without a request
    EXPECT_EQ(server->finishes.size(), 1u);
}

TEST_F(EeshExamControllerTest, AFailedFinishWaitsAndRetriesEverySixSeconds)
{
    open(paper());
    c->goTo(2);
    EeshExamController::Finished f = c->finish();
    EXPECT_TRUE(c->finishing());
    EXPECT_TRUE(c->finish().isDone());  // a second call answers at once with no result
    ASSERT_EQ(server->saves.size(), 0u);  // only 0 ms booked: nothing to save
    ASSERT_EQ(server->finishes.size(), 1u);
    server->finishes[0].fail(noNetwork());
    ASSERT_TRUE(f.isDone());
    EXPECT_FALSE(f.value().has_value());
    EXPECT_TRUE(c->finishPending());
    EXPECT_TRUE(c->locked());
    time.advanceMs(6000);
    // The retry saves the six seconds booked meanwhile, then asks again.
    ASSERT_EQ(server->saves.size(), 1u);
    EXPECT_EQ(server->saves[0]->timeSpent.at("t3"), 6);
    replySave(0);
    ASSERT_EQ(server->finishes.size(), 2u);
    server->finishes[1].complete(EeshAttempt::fromJson(paper(R"(,"status":"finished")")));
    EXPECT_TRUE(c->result().has_value());
    EXPECT_FALSE(c->finishPending());
}

TEST_F(EeshExamControllerTest, MergeKeepsTheServersWorkExceptWhatTheDeviceNeverSaw)
{
    EeshLocalSnapshot device;
    device.answers = {{"t1", EeshAnswer::ofChoice("D")}, {"t2", EeshAnswer::ofChoice("E")}};
    device.dirty = {"t2", "t9"};  // t1 was confirmed; t9 has no stored answer
    device.flagged = {"t3"};
    device.flagsDirty = false;
    device.struck = {{"t1", {"B"}}};
    device.index = 7;
    device.timeMs = {{"t1", 9000}, {"t2", 1000}};
    runTask(store->write("at1", device));

    open(paper(R"(,"answers":{"t1":"A","t2":"B"},"flagged":["t1"],"timeSpent":{"t1":4,"t2":3})"));
    EXPECT_EQ(c->answers().at("t1"), EeshAnswer::ofChoice("A"));  // the server's
    EXPECT_EQ(c->answers().at("t2"), EeshAnswer::ofChoice("E"));  // never confirmed
    EXPECT_EQ(c->flagged(), QStringList{"t1"});
    EXPECT_EQ(c->struck().at("t1"), QStringList{"B"});
    EXPECT_EQ(c->index(), 2);  // clamped to the paper
    EXPECT_EQ(c->timeMs("t1"), 9000);
    EXPECT_EQ(c->timeMs("t2"), 3000);
    // The unconfirmed answer is sent at once, without waiting for a change.
    ASSERT_EQ(server->saves.size(), 1u);
    EXPECT_EQ(server->saves[0]->answers, (std::map<QString, EeshAnswer>{{"t2", EeshAnswer::ofChoice("E")}}));

    // Unconfirmed flags win too.
    renew();
    device.dirty.clear();
    device.flagsDirty = true;
    runTask(store->write("at1", device));
    open(paper(R"(,"flagged":["t1"])"));
    EXPECT_EQ(c->flagged(), QStringList{"t3"});
}

TEST_F(EeshExamControllerTest, AnOfflineResumeMeasuresTheClockFromTheLastOnlineLoad)
{
    // Online: the server runs 30 s ahead of the device.
    open(paper(R"(,"serverNow":"2026-01-01T12:00:30Z")"));
    c->choose("B");
    const auto online = *c->remaining();
    EXPECT_EQ(online.count(), (6000 - 600 - 30) * 1000LL);
    renew();

    time.advanceMs(10 * 60 * 1000);
    c = EeshExamController::create("at1", server, store);
    c->load();
    server->fetches.back().fail(noNetwork());
    ASSERT_TRUE(c->attempt().has_value());
    EXPECT_EQ(c->saveState(), EeshSaveState::offline);
    EXPECT_EQ(c->answers().at("t1"), EeshAnswer::ofChoice("B"));
    EXPECT_EQ(c->remaining()->count(), online.count() - 10 * 60 * 1000);
    EXPECT_TRUE(server->saves.empty());
    time.advanceMs(6000);  // the retry sends the unsaved answer
    EXPECT_EQ(server->saves.size(), 1u);

    // An entry written before the offset was kept measures with none.
    renew();
    EeshLocalSnapshot old = *stored();
    old.clockOffsetMs.reset();
    runTask(store->write("at1", old));
    c = EeshExamController::create("at1", server, store);
    c->load();
    server->fetches.back().fail(noNetwork());
    EXPECT_EQ(c->remaining()->count(),
              c->now().msecsTo(QDateTime(QDate(2026, 1, 1), QTime(11, 50), Qt::UTC).addSecs(6000)));
}

TEST_F(EeshExamControllerTest, LoadFailuresAndFinishedAttempts)
{
    // A server error, and no network without a device record: the error is kept.
    for (auto error : {serverError(), noNetwork()}) {
        renew();
        c = EeshExamController::create("at1", server, store);
        c->load();
        server->fetches.back().fail(error);
        EXPECT_TRUE(c->loadError());
        EXPECT_FALSE(c->attempt().has_value());
    }
    runTask(store->write("at1", EeshLocalSnapshot{}));
    open(paper(R"(,"status":"finished")"));
    EXPECT_FALSE(c->attempt().has_value());
    EXPECT_TRUE(c->result().has_value());
    EXPECT_FALSE(stored().has_value());
}

TEST_F(EeshExamControllerTest, ChoicesStrikesAndTheSlotCursor)
{
    open(paper());
    c->toggleStrike("A");
    c->toggleStrike("C");
    EXPECT_TRUE(server->saves.empty());
    time.advanceMs(5000);
    EXPECT_TRUE(server->saves.empty());  // strikes stay on the device
    EXPECT_EQ(stored()->struck.at("t1"), (QStringList{"A", "C"}));

    c->choose("A");
    EXPECT_EQ(c->struck().at("t1"), QStringList{"C"});
    time.advanceMs(700);
    replySave(0);
    c->toggleStrike("A");
    c->choose("A");  // the chosen letter again: only its strike goes
    EXPECT_EQ(c->struck().at("t1"), QStringList{"C"});
    EXPECT_FALSE(c->hasUnsaved());
    EXPECT_EQ(stored()->struck.at("t1"), QStringList{"C"});
    time.advanceMs(5000);
    EXPECT_EQ(server->saves.size(), 1u);

    c->digit(5);  // ignored on a choice task
    c->goTo(2);
    EXPECT_EQ(c->slotFor(*c->task()), "a");
    c->choose("B");  // ignored on an open task
    EXPECT_FALSE(c->answers().count("t3"));

    struct Case {
        const char* name;
        EeshAnswer::Slots filled;
        const char* cursorBefore;
        const char* cursorAfter;
    };
    const Case cases[] = {
        {"others filled: stays", {{"a", 1}, {"c", 3}}, "b", "b"},
        {"next empty: moves on", {{"a", 1}}, "b", "c"},
        {"only the first empty: wraps", {{"c", 3}}, "b", "a"},
    };
    for (const Case& k : cases) {
        // Build the answer through the controller, then place the cursor.
        renew();
        runTask(store->clear("at1"));
        open(paper());
        c->goTo(2);
        for (const auto& [key, d] : k.filled) {
            c->selectSlot(key);
            c->digit(d);
        }
        c->selectSlot(k.cursorBefore);
        c->digit(7);
        EXPECT_EQ(c->slotFor(*c->task()), k.cursorAfter) << k.name;
        EXPECT_EQ(c->answers().at("t3").slot(k.cursorBefore), 7) << k.name;
    }

    // A digit on a task whose answer is a letter starts a slot answer.
    renew();
    runTask(store->clear("at1"));
    open(paper(R"(,"answers":{"t3":"A"})"));
    c->goTo(2);
    c->digit(4);
    EXPECT_EQ(c->answers().at("t3"), EeshAnswer::ofSlots({{"a", 4}}));
}

TEST_F(EeshExamControllerTest, GoToClampsAndStandingStillBooksAndWritesNothing)
{
    open(paper());
    time.advanceMs(2000);
    c->goTo(-5);  // already on the first task
    EXPECT_EQ(c->index(), 0);
    EXPECT_EQ(c->timeMs("t1"), 0);
    EXPECT_EQ(stored()->index, 0);
    c->goTo(3 + 3);
    EXPECT_EQ(c->index(), 2);
    EXPECT_EQ(c->timeMs("t1"), 2000);
    EXPECT_TRUE(c->isLast());
    EXPECT_EQ(stored()->index, 2);
    time.advanceMs(1000);
    c->goTo(3 + 3);
    EXPECT_EQ(c->timeMs("t3"), 0);
    c->goTo(-5);
    EXPECT_EQ(c->index(), 0);
    EXPECT_EQ(c->timeMs("t3"), 1000);
}

TEST_F(EeshExamControllerTest, APaperWithoutTasksIgnoresEveryInput)
{
    open(json::parse(R"({"id":"at1","tasks":[]})").as_object());
    EXPECT_EQ(c->task(), nullptr);
    EXPECT_TRUE(c->isLast());
    c->goTo(3);
    c->choose("A");
    c->digit(1);
    c->toggleFlag();
    c->toggleStrike("A");
    EXPECT_EQ(c->index(), 0);
    EXPECT_TRUE(c->answers().empty());
    EXPECT_TRUE(c->flagged().isEmpty());
    EXPECT_TRUE(c->struck().empty());
}

TEST_F(EeshExamControllerTest, NoNotificationOrRetryAfterDispose)
{
    open(paper());
    int calls = 0;
    auto sub = c->listen([&] { ++calls; });
    c->choose("A");
    EXPECT_EQ(calls, 1);
    time.advanceMs(700);
    failSave(0, noNetwork());
    const int before = calls;
    c->dispose();
    time.advanceMs(60000);
    EXPECT_EQ(server->saves.size(), 1u);
    EXPECT_EQ(calls, before);
}

}  // namespace
}  // namespace zirvel::test
