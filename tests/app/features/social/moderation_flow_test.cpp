// Blocking, unfriending and reporting once the user has decided: what is sent, logged and
// shown, and that nothing reaches a calling view that went away while a request was out.
#include "app/features/social/moderation_flow.h"

#include "support/run_task.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace zirvel {
namespace {

using platform::ui::AliveToken;
using zirvel::test::runTask;

// Ports that record every step; `fail` makes the requests throw, `dropView` destroys the
// caller's token while the request is out.
struct Recorder {
    bool fail = false;
    bool dropView = false;
    std::unique_ptr<AliveToken> view = std::make_unique<AliveToken>();
    std::unique_ptr<AliveToken> form = std::make_unique<AliveToken>();
    QStringList steps;
    std::vector<std::pair<QString, bool>> snacks;
    QStringList sentDetails;

    QCoro::Task<void> request(QString what)
    {
        steps << what;
        if (dropView)
            view.reset();
        if (fail)
            throw std::runtime_error("HTTP 500");
        co_return;
    }

    ModerationPorts ports()
    {
        ModerationPorts p;
        p.block = [this](QString id) { return request("block " + id); };
        p.remove = [this](QString id) { return request("remove " + id); };
        p.report = [this](QString id, QString reason, QString detail,
                          std::optional<QString> messageId) {
            sentDetails << detail;
            return request("report " + id + " " + reason + " " + messageId.value_or("-"));
        };
        p.log = [this](QString event, boost::json::object props) {
            steps << "log " + event
                         + (props.contains("reason")
                                ? " " + QString::fromStdString(std::string(props["reason"].as_string()))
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

TEST(Moderation, BlockLogsReloadsTellsAndCallsBackInThatOrder)
{
    Recorder r;
    runTask(blockUser(r.ports(), r.view->guard(), QString::fromUtf8("Бат"), "u7",
                      [&] { r.steps << "callback"; }));
    EXPECT_EQ(r.steps, (QStringList{"block u7", "log user_block", "reload", "snack", "callback"}));
    ASSERT_EQ(r.snacks.size(), 1u);
    EXPECT_EQ(r.snacks[0].first, QString::fromUtf8("Бат блоклогдлоо."));
    EXPECT_FALSE(r.snacks[0].second);
}

TEST(Moderation, FailuresTellInRedAndDoNothingElse)
{
    struct Case {
        const char* name;
        std::function<QCoro::Task<void>(Recorder&)> run;
        const char* text;
    };
    const Case cases[] = {
        {"block",
         [](Recorder& r) {
             return blockUser(r.ports(), r.view->guard(), "A", "u1", [&r] { r.steps << "cb"; });
         },
         "Блоклож чадсангүй. Дахин оролдоорой."},
        {"remove",
         [](Recorder& r) {
             return removeFriend(r.ports(), r.view->guard(), "u1", [&r] { r.steps << "cb"; });
         },
         "Хасаж чадсангүй. Дахин оролдоорой."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder r;
        r.fail = true;
        runTask(c.run(r));
        EXPECT_EQ(r.steps.size(), 2);  // the request and the snack bar only
        ASSERT_EQ(r.snacks.size(), 1u);
        EXPECT_EQ(r.snacks[0].first, QString::fromUtf8(c.text));
        EXPECT_TRUE(r.snacks[0].second);
    }
}

TEST(Moderation, RemovalReloadsAndCallsBackWithoutAMessage)
{
    Recorder r;
    runTask(removeFriend(r.ports(), r.view->guard(), "u2", [&] { r.steps << "callback"; }));
    EXPECT_EQ(r.steps, (QStringList{"remove u2", "reload", "callback"}));
}

TEST(Moderation, AViewGoneDuringTheRequestGetsNoStepAfterIt)
{
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failed" : "succeeded");
        Recorder block;
        block.dropView = true;
        block.fail = fail;
        runTask(blockUser(block.ports(), block.view->guard(), "A", "u1",
                          [&] { block.steps << "callback"; }));
        EXPECT_EQ(block.steps, QStringList{"block u1"});

        Recorder remove;
        remove.dropView = true;
        remove.fail = fail;
        runTask(removeFriend(remove.ports(), remove.view->guard(), "u1",
                             [&] { remove.steps << "callback"; }));
        EXPECT_EQ(remove.steps, QStringList{"remove u1"});

        Recorder report;
        report.dropView = true;
        report.fail = fail;
        ReportDraft draft;
        EXPECT_EQ(runTask(submitReport(report.ports(), report.view->guard(), report.form->guard(),
                                       &draft, "u1", std::nullopt)),
                  !fail);
        EXPECT_EQ(report.steps.size(), 1);
    }
}

TEST(Moderation, AFailedReportKeepsTheDraftForAnotherTry)
{
    Recorder r;
    r.fail = true;
    ReportDraft draft;
    EXPECT_EQ(draft.reason, "spam");
    draft.reason = "hate";
    draft.detail = "  bad words  ";
    EXPECT_FALSE(runTask(submitReport(r.ports(), r.view->guard(), r.form->guard(), &draft, "u3",
                                      QString("m9"))));
    EXPECT_EQ(draft.reason, "hate");
    EXPECT_EQ(draft.detail, "  bad words  ");
    EXPECT_FALSE(draft.busy);
    ASSERT_EQ(r.snacks.size(), 1u);
    EXPECT_EQ(r.snacks[0].first, QString::fromUtf8("Илгээж чадсангүй. Дахин оролдоорой."));
    EXPECT_TRUE(r.snacks[0].second);

    // The second try goes through: logged with its reason, thanked on the caller's screen.
    r.fail = false;
    EXPECT_TRUE(runTask(submitReport(r.ports(), r.view->guard(), r.form->guard(), &draft, "u3",
                                     QString("m9"))));
    EXPECT_EQ(r.steps.mid(2), (QStringList{"report u3 hate m9", "log user_report hate", "snack"}));
    EXPECT_FALSE(r.snacks.back().second);

    // A report started while one is out sends nothing.
    ReportDraft busy;
    busy.busy = true;
    const int before = r.steps.size();
    EXPECT_FALSE(runTask(submitReport(r.ports(), r.view->guard(), r.form->guard(), &busy, "u3",
                                      std::nullopt)));
    EXPECT_EQ(r.steps.size(), before);
}

TEST(Moderation, ReasonsInTheirOrderWithSpamFirst)
{
    QStringList wire;
    for (const ReportReason& reason : reportReasons())
        wire << reason.wire;
    EXPECT_EQ(wire, (QStringList{"spam", "harassment", "inappropriate", "hate", "other"}));
    EXPECT_EQ(ReportDraft{}.reason, wire.front());
}

}  // namespace
}  // namespace zirvel
