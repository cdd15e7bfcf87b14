// The steps behind the people screens' buttons: what is sent, told and reloaded, that a second
// press on a row in flight sends nothing, and that nothing reaches a view closed meanwhile.
#include "app/features/people/people_flows.h"

#include "platform/http/http_error.h"
#include "support/run_task.h"

#include <QCoroTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace zirvel {
namespace {

using platform::ui::AliveToken;
using zirvel::test::runTask;
using namespace std::chrono_literals;

// Ports that record every step. Requests wait a little (so a second press can come while one is
// out); `fail` makes them throw `error`, `dropView` closes the view while a request is out.
struct Recorder {
    bool fail = false;
    bool dropView = false;
    std::exception_ptr error = std::make_exception_ptr(std::runtime_error("offline"));
    QString addResult = QStringLiteral("pending");
    QString friendship = QStringLiteral("none");
    std::unique_ptr<AliveToken> view = std::make_unique<AliveToken>();
    QStringList steps;
    std::vector<std::pair<QString, bool>> snacks;

    QCoro::Task<void> request(QString what)
    {
        steps << what;
        co_await QCoro::sleepFor(5ms);
        if (dropView)
            view.reset();
        if (fail)
            std::rethrow_exception(error);
    }

    PeoplePorts ports()
    {
        PeoplePorts p;
        p.requestByCode = [this](QString code) { return request("code " + code); };
        p.requestByUserId = [this](QString id) -> QCoro::Task<QString> {
            co_await request("add " + id);
            co_return addResult;
        };
        p.respond = [this](QString id, bool accept) {
            return request((accept ? "accept " : "decline ") + id);
        };
        p.cancelRequest = [this](QString id) { return request("cancel " + id); };
        p.unblock = [this](QString id) { return request("unblock " + id); };
        p.profile = [this](QString id) -> QCoro::Task<UserProfile> {
            co_await request("profile " + id);
            UserProfile u;
            u.id = id;
            u.friendship = friendship;
            co_return u;
        };
        p.log = [this](QString event, boost::json::object props) {
            steps << "log " + event
                         + (props.contains("friendship")
                                ? " " + QString::fromStdString(std::string(props["friendship"].as_string()))
                                : QString());
        };
        p.reloadFriends = [this] { steps << "reload"; };
        p.snack = [this](QString text, bool bad) {
            steps << "snack";
            snacks.push_back({text, bad});
        };
        return p;
    }
};

const QString kOwn = QStringLiteral("ZRV-AB12CD");

TEST(AddFriendByCode, TheOwnCodeIsRefusedAndAnotherIsSentClearedToldAndReloaded)
{
    for (const char* own : {"zrv-ab12cd", "AB12CD", "  ab12cd  "}) {
        Recorder r;
        AddByCodeState field{QString::fromUtf8(own)};
        EXPECT_FALSE(runTask(addFriendByCode(r.ports(), r.view->guard(), &field, kOwn)));
        EXPECT_EQ(r.steps, QStringList{"snack"}) << own << ": nothing sent";
        EXPECT_EQ(r.snacks[0].first, QString::fromUtf8("Өөрийгөө нэмэх боломжгүй 😄"));
        EXPECT_TRUE(r.snacks[0].second);
    }
    Recorder r;
    AddByCodeState field{QStringLiteral("  ZRVAB12CD ")};
    EXPECT_TRUE(runTask(addFriendByCode(r.ports(), r.view->guard(), &field, kOwn)));
    EXPECT_EQ(r.steps, (QStringList{"code ZRVAB12CD", "snack", "log friend_request", "reload"}));
    EXPECT_TRUE(field.text.isEmpty());
    EXPECT_FALSE(field.busy);
}

TEST(AddFriendByCode, BusySendsNothingAndAFailureKeepsTheTextAndTellsTheServersError)
{
    Recorder r;
    AddByCodeState field{QStringLiteral("XY99ZZ")};
    auto first = addFriendByCode(r.ports(), r.view->guard(), &field, kOwn);
    EXPECT_TRUE(field.busy);
    EXPECT_FALSE(runTask(addFriendByCode(r.ports(), r.view->guard(), &field, kOwn)));
    EXPECT_TRUE(runTask(std::move(first)));
    EXPECT_EQ(r.steps.count("code XY99ZZ"), 1) << "Enter while busy sends nothing";

    struct Case {
        QByteArray body;
        const char* text;
    };
    const Case cases[] = {{R"({"error":"Код олдсонгүй"})", "Код олдсонгүй"},
                          {R"({"error":""})", "Алдаа гарлаа. Дахин оролдоорой."},
                          {"", "Алдаа гарлаа. Дахин оролдоорой."}};
    for (const Case& c : cases) {
        Recorder f;
        f.fail = true;
        f.error = std::make_exception_ptr(platform::http::HttpError::fromResponse(
            "POST", QUrl("https://api.example/api/me/friends/request"), 404, {}, c.body));
        AddByCodeState typed{QStringLiteral("XY99ZZ")};
        EXPECT_FALSE(runTask(addFriendByCode(f.ports(), f.view->guard(), &typed, kOwn)));
        ASSERT_EQ(f.snacks.size(), 1u);
        EXPECT_EQ(f.snacks[0].first, QString::fromUtf8(c.text));
        EXPECT_TRUE(f.snacks[0].second);
        EXPECT_EQ(typed.text, QStringLiteral("XY99ZZ"));
        EXPECT_FALSE(typed.busy);
        EXPECT_FALSE(f.steps.contains("reload"));
    }
}

TEST(AnswerRequest, ASecondPressWhileTheFirstIsOutSendsNothing)
{
    Recorder r;
    RowBusySet busy;
    auto first = answerRequest(r.ports(), r.view->guard(), &busy, "q1", true);
    runTask(answerRequest(r.ports(), r.view->guard(), &busy, "q1", true));
    runTask(answerRequest(r.ports(), r.view->guard(), &busy, "q1", false));
    runTask(std::move(first));
    EXPECT_EQ(r.steps, (QStringList{"accept q1", "log friend_accept", "reload"}))
        << r.steps.join(", ").toStdString();
    runTask(answerRequest(r.ports(), r.view->guard(), &busy, "q1", false));
    EXPECT_TRUE(r.steps.contains("decline q1")) << "free again once answered";
}

TEST(AnswerRequest, AFailureTellsAndStillReloadsAlsoAfterTheViewWent)
{
    Recorder r;
    r.fail = true;
    RowBusySet busy;
    runTask(answerRequest(r.ports(), r.view->guard(), &busy, "q1", true));
    EXPECT_EQ(r.steps, (QStringList{"accept q1", "snack", "reload"}));
    r.steps.clear();
    r.dropView = true;
    runTask(answerRequest(r.ports(), r.view->guard(), &busy, "q2", true));
    EXPECT_EQ(r.steps, (QStringList{"accept q2", "reload"})) << "no message for a closed screen";
}

TEST(UnblockListed, ToldByNameThenReloadedAFailureLeavesTheListAndRowsAreGuarded)
{
    Recorder r;
    RowBusySet busy;
    int reloads = 0;
    auto first = unblockListed(r.ports(), r.view->guard(), &busy, BlockedUser{"u1", {}, {}},
                               [&] { ++reloads; });
    runTask(unblockListed(r.ports(), r.view->guard(), &busy, BlockedUser{"u1", {}, {}},
                          [&] { ++reloads; }));
    runTask(std::move(first));
    EXPECT_EQ(r.steps, (QStringList{"unblock u1", "snack"}));
    EXPECT_EQ(r.snacks[0].first, QString::fromUtf8("Хэрэглэгч-г блокоос гаргалаа."));
    EXPECT_EQ(reloads, 1);

    Recorder f;
    f.fail = true;
    runTask(unblockListed(f.ports(), f.view->guard(), &busy, BlockedUser{"u2", "Сараа", {}},
                          [&] { ++reloads; }));
    EXPECT_EQ(f.snacks.at(0).first, QString::fromUtf8("Гаргаж чадсангүй. Дахин оролдоорой."));
    EXPECT_TRUE(f.snacks[0].second);
    EXPECT_EQ(reloads, 1) << "the list stays as it was";
}

TEST(ProfileAction, MessagesByResultAndAnswersWithoutARequestIdFail)
{
    struct Case {
        ProfileAction action;
        std::optional<QString> requestId;
        const char* addResult;
        QStringList steps;
        const char* text;  // null: no message
        bool bad;
    };
    const std::vector<Case> cases = {
        {ProfileAction::AddFriend, {}, "accepted", {"add u1", "snack", "reload", "profile"}, "Найз боллоо! 🤝", false},
        {ProfileAction::AddFriend, {}, "pending", {"add u1", "snack", "reload", "profile"}, "Найзын хүсэлт илгээгдлээ.", false},
        {ProfileAction::Accept, QString("q1"), "", {"accept q1", "snack", "reload", "profile"}, "Найз боллоо! 🤝", false},
        {ProfileAction::Decline, QString("q1"), "", {"decline q1", "reload", "profile"}, nullptr, false},
        {ProfileAction::Accept, {}, "", {"snack"}, "Амжилтгүй боллоо. Дахин оролдоорой.", true},
        {ProfileAction::Decline, {}, "", {"snack"}, "Амжилтгүй боллоо. Дахин оролдоорой.", true},
        {ProfileAction::CancelRequest, QString("q1"), "", {"cancel q1", "snack", "reload", "profile"}, "Хүсэлт буцаагдлаа.", false},
        {ProfileAction::Unblock, {}, "", {"unblock u1", "snack", "reload", "profile"}, "Блокоос гарлаа.", false},
    };
    for (const Case& c : cases) {
        Recorder r;
        r.addResult = QString::fromUtf8(c.addResult);
        bool busy = false;
        runTask(runProfileAction(r.ports(), r.view->guard(), &busy, c.action, {"u1", c.requestId},
                                 [&] { r.steps << "profile"; }));
        EXPECT_EQ(r.steps, c.steps) << r.steps.join(", ").toStdString();
        EXPECT_FALSE(busy);
        if (c.text) {
            ASSERT_EQ(r.snacks.size(), 1u);
            EXPECT_EQ(r.snacks[0].first, QString::fromUtf8(c.text));
            EXPECT_EQ(r.snacks[0].second, c.bad);
        }
    }
}

TEST(ProfileAction, BusyRefusesAndAProfileClosedMidRequestIsNeverRebuilt)
{
    Recorder r;
    bool busy = false;
    auto first = runProfileAction(r.ports(), r.view->guard(), &busy, ProfileAction::AddFriend,
                                  {"u1", {}}, [&] { r.steps << "profile"; });
    EXPECT_TRUE(busy);
    runTask(runProfileAction(r.ports(), r.view->guard(), &busy, ProfileAction::Unblock, {"u1", {}},
                             [&] { r.steps << "profile"; }));
    runTask(std::move(first));
    EXPECT_EQ(r.steps.count("unblock u1"), 0);

    for (const bool fail : {false, true}) {
        Recorder gone;
        gone.dropView = true;
        gone.fail = fail;
        bool flag = false;
        runTask(runProfileAction(gone.ports(), gone.view->guard(), &flag, ProfileAction::AddFriend,
                                 {"u1", {}}, [&] { gone.steps << "profile"; }));
        EXPECT_EQ(gone.steps, QStringList{"add u1"}) << "nothing after the request, fail=" << fail;
    }
}

TEST(LoadProfile, EveryLoadLogsTheRelationAndAFailedOneLogsNothing)
{
    Recorder r;
    for (const char* f : {"pending_in", "friends"}) {
        r.friendship = QString::fromUtf8(f);
        EXPECT_EQ(runTask(loadProfile(r.ports(), "u1")).friendship, r.friendship);
    }
    EXPECT_EQ(r.steps, (QStringList{"profile u1", "log profile_open pending_in", "profile u1",
                                    "log profile_open friends"}));
    Recorder f;
    f.fail = true;
    EXPECT_THROW(runTask(loadProfile(f.ports(), "u1")), std::runtime_error);
    EXPECT_EQ(f.steps, QStringList{"profile u1"});
}

}  // namespace
}  // namespace zirvel
