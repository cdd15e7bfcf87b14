#include "app/core/services/push_messaging.h"
#include "services_fixture.h"

using namespace zirvel;
using zirvel::test::runTask;

namespace {

class FakePushPlatform final : public PushPlatform {
public:
    QCoro::Task<void> prepare() override
    {
        ++calls;
        co_return;
    }
    QCoro::Task<std::optional<QString>> deviceToken() override
    {
        ++calls;
        co_return QStringLiteral("T1");
    }
    void cancelShownNotifications() override { ++calls; }
    int calls = 0;
};

class PushTest : public zirvel::test::ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        Push::setPlatformForTest(platform);
        server.server().route("/api/push/token", [this](const QHttpServerRequest& request) {
            const QByteArray method =
                request.method() == QHttpServerRequest::Method::Delete ? "DELETE" : "POST";
            sent.push_back({method, bodyOf(request)});
            return QHttpServerResponse(failing ? QHttpServerResponse::StatusCode::BadGateway
                                               : QHttpServerResponse::StatusCode::Ok);
        });
    }
    std::shared_ptr<FakePushPlatform> platform = std::make_shared<FakePushPlatform>();
    std::vector<std::pair<QByteArray, boost::json::value>> sent;
    bool failing = false;
};

}  // namespace

TEST_F(PushTest, SwitchedOffTouchesNothing)
{
    ASSERT_FALSE(Push::enabled());
    bool opened = false;
    Push::onOpen() = [&opened](const QVariantMap&) { opened = true; };
    runTask(Push::init());
    runTask(Push::login(QStringLiteral("u1")));
    runTask(Push::logout());
    runTask(Push::retryUnbind());
    Push::clearBadge();
    Push::notificationTapped({{QStringLiteral("chat"), 1}});
    Push::flushPendingOpen();
    EXPECT_EQ(platform->calls, 0);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(opened);
    EXPECT_FALSE(Push::unbindPending());
}

TEST_F(PushTest, SwitchedOnRegistersOnceAndRetriesAFailedUnbind)
{
    Push::setEnabledForTest(true);
    runTask(Push::init());
    runTask(Push::login(QStringLiteral("u1")));
    runTask(Push::login(QStringLiteral("u1")));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "POST");
    const auto& body = sent[0].second.as_object();
    EXPECT_EQ(body.at("token"), "T1");
    EXPECT_EQ(body.at("platform"), "android");
    EXPECT_TRUE(body.contains("anonId") && body.contains("deviceId"));
    EXPECT_EQ(Push::lastKey(), QStringLiteral("T1|u1"));

    failing = true;
    runTask(Push::logout());
    EXPECT_TRUE(Push::unbindPending());
    failing = false;
    runTask(Push::retryUnbind());
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].first, "DELETE");
    EXPECT_EQ(sent[2].second.as_object().at("token"), "T1");
    EXPECT_FALSE(Push::unbindPending());

    // A failed unbind is dropped without a call once someone has signed in again.
    failing = true;
    runTask(Push::logout());
    failing = false;
    runTask(Push::login(QStringLiteral("u2")));
    runTask(Push::retryUnbind());
    EXPECT_FALSE(Push::unbindPending());
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[4].first, "POST");
}

TEST_F(PushTest, FailedRegistrationIsSentAgainAtTheNextSignIn)
{
    Push::setEnabledForTest(true);
    runTask(Push::init());
    failing = true;
    runTask(Push::login(QStringLiteral("u1")));
    EXPECT_EQ(Push::lastKey(), std::nullopt);
    failing = false;
    runTask(Push::login(QStringLiteral("u1")));
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(Push::lastKey(), QStringLiteral("T1|u1"));
}
