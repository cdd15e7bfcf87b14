// The direct chat: acknowledged sends, optimistic reactions, history pages merged with what
// arrives meanwhile, and which chat the unread counts treat as open.
#include "chat_fixture.h"

#include "app/core/l10n/l10n_string.h"
#include "app/state/chat/chat_controller.h"
#include "app/state/social/friends_controller.h"
#include "platform/http/http_error.h"

#include <deque>

namespace zirvel::test {
namespace {

using Counts = ReactionCounts;

class DirectChatTest : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        api.handler = [this](const ApiCall& call) {
            if (call.method == "GET" && call.path.startsWith("/api/me/chat/")) {
                if (beforePage)
                    std::exchange(beforePage, nullptr)();
                if (pages.empty())
                    return ApiReply{200, R"({"items":[]})"};
                ApiReply reply = pages.front();
                pages.pop_front();
                return reply;
            }
            return ApiReply{200, "{}"};
        };
    }

    platform::state::Subscription open(const char* peer)
    {
        return c().listen(chatControllerProvider(QString::fromUtf8(peer)), [](const ChatState&) {});
    }
    std::shared_ptr<ChatController> chat(const char* peer = "f1")
    {
        return c().notifier(chatControllerProvider(QString::fromUtf8(peer)));
    }
    ChatState state(const char* peer = "f1") { return chat(peer)->state(); }
    bool loaded(const char* peer = "f1")
    {
        return waitUntil([&] { return !state(peer).loading; });
    }
    std::vector<QString> ids(const char* peer = "f1")
    {
        std::vector<QString> out;
        for (const auto& m : state(peer).messages)
            out.push_back(m.id);
        return out;
    }
    const ChatMessage& message(const QString& id)
    {
        m_last = state();
        for (const auto& m : m_last.messages)
            if (m.id == id)
                return m;
        throw std::runtime_error("no such message");
    }
    int historyCalls() const
    {
        int n = 0;
        for (const auto& call : api.calls)
            n += call.method == "GET" && call.path.startsWith("/api/me/chat/");
        return n;
    }

    std::deque<ApiReply> pages;
    std::function<void()> beforePage;

private:
    ChatState m_last;
};

std::vector<QString> qsl(std::initializer_list<const char*> list)
{
    std::vector<QString> out;
    for (const char* s : list)
        out.push_back(QString::fromUtf8(s));
    return out;
}

TEST_F(DirectChatTest, SendTrimsRefusesWhileSendingAndTakesOwnMessagesOnlyFromTheAck)
{
    connect();
    auto sub = open("f1");
    ASSERT_TRUE(loaded());
    script("chat:send",
           R"([{"ok":true,"data":{"message":{"id":"m9","fromUserId":"u1","text":"salam"}}}])");
    auto ctl = chat();

    EXPECT_FALSE(runTask(ctl->send(QStringLiteral("  \n "))).ok);
    auto first = ctl->send(QStringLiteral("  salam "));
    EXPECT_TRUE(ctl->state().sending);
    EXPECT_FALSE(runTask(ctl->send(QStringLiteral("again"))).ok);
    EXPECT_EQ(runTask(ctl->sendReward(ChatReward{"badge", "b1"}, QStringLiteral("🏅"))),
              AckResult{});
    EXPECT_TRUE(runTask(std::move(first)).ok);
    EXPECT_FALSE(state().sending);
    EXPECT_EQ(ids(), qsl({"m9"}));

    // The user's own message event and another partner's message stay out; the partner's enters.
    push("chat:message", R"({"id":"m9","fromUserId":"u1","text":"salam"})");
    push("chat:message", R"({"id":"x1","fromUserId":"f2","text":"yo"})");
    push("chat:message", R"({"id":"m10","fromUserId":"f1","text":"sain"})");
    ASSERT_TRUE(waitUntil([&] { return state().messages.size() == 2; }));
    EXPECT_EQ(ids(), qsl({"m10", "m9"}));

    const auto sends = sent("chat:send");
    ASSERT_EQ(sends.size(), 1u);
    const json::object& payload = sends[0].as_object();
    std::vector<std::string> keys;
    for (const auto& field : payload)
        keys.push_back(std::string(field.key()));
    EXPECT_EQ(keys, (std::vector<std::string>{"to", "text", "clientId"}));
    EXPECT_EQ(payload.at("to"), "f1");
    EXPECT_EQ(payload.at("text"), "salam");
    bool digits = false;
    qs(payload.at("clientId").as_string()).toLongLong(&digits);
    EXPECT_TRUE(digits);
    // Opening and the partner's message each mark the chat read. The socket's marks are in the
    // server's log by now (they went out before the question for it); the second request only
    // reaches the API once the loop has sent it.
    EXPECT_EQ(sent("chat:read").size(), 2u);
    EXPECT_EQ(sent("chat:read")[0], parseJson(R"({"peerId":"f1"})"));
    const QString read = QStringLiteral("/api/me/chat/f1/read");
    EXPECT_TRUE(waitUntil([&] { return api.callsTo(read).size() >= 2; }));
    EXPECT_EQ(api.callsTo(read).size(), 2u);
    EXPECT_EQ(logged("chat_send").size(), 1u);
}

TEST_F(DirectChatTest, MissingOrRefusedAckFailsWithTextUntilTheNextChange)
{
    connect();
    auto sub = open("f1");
    ASSERT_TRUE(loaded());
    script("chat:send", R"(["__no_ack__",{"ok":false,"code":"NOT_EARNED","message":"Not yours"}])");
    auto ctl = chat();

    auto task = ctl->send(QStringLiteral("hi"));
    settle(100);
    time.advanceMs(SocketService::ackLimit.count());
    EXPECT_EQ(runTask(std::move(task)), AckResult{});
    EXPECT_FALSE(state().sending);
    EXPECT_EQ(state().error, QStringLiteral("Илгээж чадсангүй. Холболтоо шалгаарай."));

    EXPECT_EQ(runTask(ctl->sendReward(ChatReward{"sticker", "s1"}, QStringLiteral("x"))),
              (AckResult{false, QStringLiteral("NOT_EARNED"), QStringLiteral("Not yours")}));
    EXPECT_EQ(state().error, QStringLiteral("Энэ шагналыг та аваагүй байна."));
    EXPECT_TRUE(state().messages.empty());

    push("chat:message", R"({"id":"m1","fromUserId":"f1","text":"?"})");
    ASSERT_TRUE(waitUntil([&] { return !state().messages.empty(); }));
    EXPECT_FALSE(state().error);

    // Without a connection nothing goes out and the send fails at once.
    socket().disconnect();
    EXPECT_FALSE(runTask(ctl->send(QStringLiteral("hi")), 100).ok);
    EXPECT_EQ(state().error, QStringLiteral("Илгээж чадсангүй. Холболтоо шалгаарай."));
}

TEST_F(DirectChatTest, ARefusedSendGivesItsCodeAndTheServersTextOrTheGeneralOneWithTheCode)
{
    connect();
    auto sub = open("f1");
    ASSERT_TRUE(loaded());
    script("chat:send", R"([{"ok":false,"code":"TOO_FAST","message":"Slow down"},
        {"ok":false,"code":"BLOCKED","message":"  "},
        {"ok":false,"code":"PEER_GONE"},
        {"ok":false,"message":"No code here"}])");
    struct Case {
        const char* code;
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"TOO_FAST", "Slow down", "Slow down"},
        // A code the app knows has its own text, whatever the server wrote.
        {"BLOCKED", "  ", "Энэ хэрэглэгчид бичих боломжгүй."},
        {"PEER_GONE", nullptr, "Алдаа гарлаа. Дахин оролдоорой. (PEER_GONE)"},
        {nullptr, "No code here", "No code here"},
    };
    auto ctl = chat();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const AckResult result = runTask(ctl->send(QStringLiteral("hi")));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.code, c.code ? std::optional(QString::fromUtf8(c.code)) : std::nullopt);
        EXPECT_EQ(result.message,
                  c.message ? std::optional(QString::fromUtf8(c.message)) : std::nullopt);
        EXPECT_EQ(state().error, QString::fromUtf8(c.shown));
    }
    EXPECT_TRUE(state().messages.empty());
}

// A muted learner's refused message says when they may write again, as the room's banner does;
// a refusal without the mute's end keeps the plain text.
TEST_F(DirectChatTest, AMutedSendSaysWhenWritingOpensAgain)
{
    connect();
    auto sub = open("f1");
    ASSERT_TRUE(loaded());
    const qint64 inTenMinutes = platform::time::nowMs() + 10 * 60 * 1000;
    struct Case {
        std::string data;
        const char* shown;
    };
    const Case cases[] = {
        {R"({"until":)" + std::to_string(inTenMinutes) + "}",
         "Хараалын үгийн улмаас чат бичих эрх 10 минутын дараа нээгдэнэ."},
        {R"({"until":)" + std::to_string(inTenMinutes) + R"(,"by":"admin"})",
         "Гомдлын улмаас чат бичих эрх 10 минутын дараа нээгдэнэ."},
        {"{}", "Та түр хугацаанд чатлах эрхгүй байна."},
    };
    std::string acks = "[";
    for (const Case& c : cases)
        acks += std::string(acks.size() > 1 ? "," : "")
                + R"({"ok":false,"code":"MUTED","message":"Та түр хугацаанд чатлах эрхгүй байна","data":)"
                + c.data + "}";
    script("chat:send", acks + "]");
    auto ctl = chat();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        const AckResult result = runTask(ctl->send(QStringLiteral("hi")));
        EXPECT_EQ(sendRefusalText(result), QString::fromUtf8(c.shown));
    }
}

TEST(SendRefusal, OnlyAMissingAckIsAConnectionProblemAndThreeCodesHaveTheirOwnPath)
{
    const QString general = QStringLiteral("Алдаа гарлаа. Дахин оролдоорой.");
    const QString connection = QStringLiteral("Илгээж чадсангүй. Холболтоо шалгаарай.");
    EXPECT_EQ(sendRefusalText(AckResult{}), connection);
    EXPECT_EQ(sendRefusalText(AckResult{false, std::nullopt, QStringLiteral(" \n")}), general);
    EXPECT_EQ(sendRefusalText(AckResult{false, QStringLiteral("X"), QStringLiteral("")}),
              general + QStringLiteral(" (X)"));
    EXPECT_EQ(sendRefusalText(AckResult{false, QStringLiteral("X"), QStringLiteral(" Why ")}),
              QStringLiteral(" Why "));
    // A code the app knows reads in the learner's language, not in the server's Mongolian; for
    // an unknown code the app's general text stands in the server's Mongolian, which is never
    // looked up in the table.
    L10n::current().setTable(
        QStringLiteral("en"),
        {{QString::fromUtf8("Энэ хэрэглэгчид бичих боломжгүй."), QStringLiteral("You can't write to this user.")},
         {QString::fromUtf8("Мессеж олдсонгүй."), QStringLiteral("Message not found.")},
         {general, QStringLiteral("Something went wrong. Please try again.")}});
    EXPECT_EQ(sendRefusalText(AckResult{false, QStringLiteral("BLOCKED"),
                                        QString::fromUtf8("Энэ хэрэглэгчид бичих боломжгүй")}),
              "You can't write to this user.");
    EXPECT_EQ(sendRefusalText(AckResult{false, QStringLiteral("NOT_FOUND"), QString::fromUtf8("Мессеж олдсонгүй")}),
              QStringLiteral("Message not found."));
    EXPECT_EQ(sendRefusalText(AckResult{false, QStringLiteral("NEW_CODE"), QString::fromUtf8("Шинэ шалтгаан")}),
              QStringLiteral("Something went wrong. Please try again. (NEW_CODE)"));
    EXPECT_EQ(sendRefusalText(AckResult{false, std::nullopt, QString::fromUtf8("Мессеж олдсонгүй")}),
              QStringLiteral("Something went wrong. Please try again."));
    // A failed load: the app's text for the server's code; an unknown code's Mongolian "error"
    // gives way to the caller's text.
    const auto loadFailure = [](const char* body) {
        return std::make_exception_ptr(platform::http::HttpError::fromResponse(
            "GET", QUrl("http://x/api"), 404, {}, QByteArray(body)));
    };
    L10n::current().setTable(QStringLiteral("en"),
                             {{QString::fromUtf8("Хэрэглэгч олдсонгүй."), QStringLiteral("User not found.")},
                              {QString::fromUtf8("Ачаалж чадсангүй"), QStringLiteral("Could not load")}});
    EXPECT_EQ(loadFailedText(loadFailure(R"({"error":"Хүссэн зүйл олдсонгүй.","code":"USER_NOT_FOUND"})")),
              "User not found.");
    EXPECT_EQ(loadFailedText(loadFailure(R"({"error":"Хүссэн зүйл олдсонгүй.","code":"NEW_CODE"})")),
              "Could not load");
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(loadFailedText(loadFailure(R"({"error":"Хүссэн зүйл олдсонгүй.","code":"NEW_CODE"})")),
              QString::fromUtf8("Хүссэн зүйл олдсонгүй."));
    for (const char* code : {"PROFANITY", "MUTED", "NOT_MEMBER"})
        EXPECT_TRUE(refusalHasOwnPath(AckResult{false, QString::fromUtf8(code), std::nullopt}))
            << code;
    for (const char* code : {"RATE_LIMITED", "muted", "NOT_EARNED"})
        EXPECT_FALSE(refusalHasOwnPath(AckResult{false, QString::fromUtf8(code), std::nullopt}))
            << code;
    EXPECT_FALSE(refusalHasOwnPath(AckResult{}));
}

TEST_F(DirectChatTest, ReactionsAreOptimisticAndRollBackExactly)
{
    connect();
    pages.push_back({200, R"({"items":[{"id":"m1","fromUserId":"f1","text":"a",
        "reactions":{"like":2,"heart":1},"myReaction":"like"}]})"});
    auto sub = open("f1");
    ASSERT_TRUE(loaded());
    script("chat:react", R"([{"ok":false,"code":"RATE_LIMITED"},
        {"ok":true,"data":{"reactions":{"sad":1,"heart":1,"haha":3},"myReaction":null}}])");
    auto ctl = chat();
    const QString m1 = QStringLiteral("m1");

    auto refused = ctl->react(m1, QStringLiteral("heart"));
    EXPECT_EQ(message(m1).reactions, (Counts{{"heart", 2}, {"like", 1}}));
    EXPECT_EQ(message(m1).myReaction, QStringLiteral("heart"));
    EXPECT_EQ(runTask(std::move(refused)), (AckResult{false, QStringLiteral("RATE_LIMITED"), {}}));
    EXPECT_EQ(message(m1).reactions, (Counts{{"heart", 1}, {"like", 2}}));
    EXPECT_EQ(message(m1).myReaction, QStringLiteral("like"));
    EXPECT_FALSE(state().error);

    EXPECT_TRUE(runTask(ctl->react(m1, std::nullopt)).ok);
    EXPECT_EQ(message(m1).reactions, (Counts{{"heart", 1}, {"haha", 3}, {"sad", 1}}));
    EXPECT_FALSE(message(m1).myReaction);

    EXPECT_EQ(runTask(ctl->react(QStringLiteral("nope"), QStringLiteral("like"))), AckResult{});
    const auto reacts = sent("chat:react");
    ASSERT_EQ(reacts.size(), 2u);
    EXPECT_EQ(reacts[0], parseJson(R"({"messageId":"m1","kind":"heart"})"));
    EXPECT_EQ(reacts[1], parseJson(R"({"messageId":"m1","kind":null})"));

    // Counts from others: only for this partner and with a message id; the own kind stays.
    push("chat:reaction", R"({"peerId":"f2","messageId":"m1","reactions":{"angry":5}})");
    push("chat:reaction", R"({"peerId":"f1","reactions":{"angry":6}})");
    push("chat:reaction", R"({"peerId":"f1","messageId":"m1","reactions":{"angry":2,"like":1}})");
    ASSERT_TRUE(waitUntil([&] { return message(m1).reactions.size() == 2; }));
    EXPECT_EQ(message(m1).reactions, (Counts{{"like", 1}, {"angry", 2}}));
}

TEST_F(DirectChatTest, FirstPageKeepsWhatArrivedMeanwhileAndOlderPagesLoadOneAtATime)
{
    connect();
    script("chat:send",
           R"([{"ok":true,"data":{"message":{"id":"m8","fromUserId":"u1","text":"mine"}}}])");
    pages.push_back({200, R"({"items":[{"id":"m2","fromUserId":"f1"},{"id":"m1","fromUserId":"u1"}],
        "hasMore":true,"nextBefore":"c1"})"});
    pages.push_back({200, R"({"items":[{"id":"m1","fromUserId":"u1"},{"id":"m0","fromUserId":"f1"}],
        "hasMore":false})"});
    // The first page is answered only after a send and two events have landed.
    beforePage = [this] {
        EXPECT_TRUE(waitUntil([&] { return ids().size() == 1; }));
        push("chat:message", R"({"id":"m7","fromUserId":"f1"})");
        push("chat:message", R"({"id":"m2","fromUserId":"f1"})");
        EXPECT_TRUE(waitUntil([&] { return ids().size() == 3; }));
    };
    auto sub = open("f1");
    auto send = chat()->send(QStringLiteral("mine"));
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(runTask(std::move(send)).ok);
    EXPECT_EQ(ids(), qsl({"m7", "m8", "m2", "m1"}));

    auto ctl = chat();
    auto older = ctl->loadMore();
    auto overlapping = ctl->loadMore();
    EXPECT_TRUE(overlapping.isReady());
    runTask(std::move(older));
    EXPECT_EQ(historyCalls(), 2);
    EXPECT_EQ(ids(), qsl({"m7", "m8", "m2", "m1", "m0"}));
    EXPECT_FALSE(state().hasMore);

    runTask(ctl->loadMore());
    EXPECT_EQ(historyCalls(), 2);
}

TEST_F(DirectChatTest, OpenChatIsActiveUntilClosedUnlessAnotherTookOver)
{
    c().notifier(unreadProvider)->seed({{"f1", 3}, {"f2", 1}});
    auto first = open("f1");
    settle();
    EXPECT_EQ(c().notifier(unreadProvider)->active(), QStringLiteral("f1"));
    EXPECT_EQ(c().read(totalUnreadProvider), 1);

    auto second = open("f2");
    settle();
    first.close();
    settle();
    EXPECT_EQ(c().notifier(unreadProvider)->active(), QStringLiteral("f2"));
    EXPECT_EQ(c().read(totalUnreadProvider), 0);
    second.close();
    settle();
    EXPECT_FALSE(c().notifier(unreadProvider)->active());
}

TEST_F(DirectChatTest, FailedLoadShowsTheServerTextOrTheFallback)
{
    pages.push_back({500, R"({"error":"Boom"})"});
    pages.push_back({502, "{}"});
    auto a = open("f1");
    ASSERT_TRUE(loaded("f1"));
    auto b = open("f2");
    ASSERT_TRUE(loaded("f2"));
    EXPECT_EQ(state("f1").error, QStringLiteral("Boom"));
    EXPECT_EQ(state("f2").error, QStringLiteral("Ачаалж чадсангүй"));
    EXPECT_TRUE(state("f2").messages.empty());
}

}  // namespace
}  // namespace zirvel::test
