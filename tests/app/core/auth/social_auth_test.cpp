#include "../services/services_fixture.h"
#include "app/core/auth/social_auth.h"
#include "app/core/json/json_fields.h"
#include "../services/services_fixture.h"
#include "platform/app/hashing.h"
#include "platform/app/system.h"
#include "signin_http.h"

#include <QUrlQuery>

using namespace zirvel;
using zirvel::test::browserGet;
using zirvel::test::runTask;

namespace {

const QString kGoogleFailed = QStringLiteral("Google-ээр нэвтэрч чадсангүй. Дахин оролдоно уу.");

// A finished sign-in as text: the credential, nothing, or the user-facing failure.
QString outcome(QCoro::Task<std::optional<SocialCredential>> task)
{
    try {
        const std::optional<SocialCredential> c = runTask(std::move(task));
        if (!c)
            return QStringLiteral("none");
        return wireName(c->provider) + QLatin1Char(':') + c->token + QLatin1Char(':')
               + c->nonce.value_or(QStringLiteral("-")) + QLatin1Char(':')
               + c->name.value_or(QStringLiteral("-"));
    } catch (const SocialSignInException& e) {
        return QStringLiteral("failed:") + e.message();
    }
}

class SocialGoogleTest : public zirvel::test::ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        platform::app::setOpenUrlHandler([this](const QUrl& url) {
            opened << url;
            return true;
        });
        server.server().route("/api/auth/google/desktop", [this](const QHttpServerRequest& r) {
            exchanges.push_back(bodyOf(r));
            return QHttpServerResponse("application/json", reply, status);
        });
    }
    void TearDown() override
    {
        platform::app::setOpenUrlHandler({});
        ServicesTest::TearDown();
    }
    QUrl redirect(const QString& query) const
    {
        const QUrlQuery sent(opened.last());
        return QUrl(sent.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded)
                    + QStringLiteral("/?") + query + QStringLiteral("&state=")
                    + sent.queryItemValue(QStringLiteral("state")));
    }

    QList<QUrl> opened;
    std::vector<boost::json::value> exchanges;
    QByteArray reply = R"({"idToken":"G-ID"})";
    QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok;
};

}  // namespace

TEST_F(SocialGoogleTest, TheServerTradesTheCodeForTheIdToken)
{
    auto task = SocialAuth::signIn(SocialProvider::google);
    ASSERT_NE(SocialAuth::current(), nullptr);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].host(), QStringLiteral("accounts.google.com"));
    EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue(QStringLiteral("client_id")),
              googleDesktopClientId());

    const auto page = browserGet(redirect(QStringLiteral("code=C-1")));
    EXPECT_TRUE(QString::fromUtf8(page.body).contains(QStringLiteral("<h1>Нэвтэрлээ!</h1>")));
    EXPECT_EQ(outcome(std::move(task)), QStringLiteral("google:G-ID:-:-"));
    EXPECT_EQ(SocialAuth::current(), nullptr);

    ASSERT_EQ(exchanges.size(), 1u);
    const auto& body = exchanges[0].as_object();
    EXPECT_EQ(body.at("code"), "C-1");
    EXPECT_EQ(body.at("codeVerifier").as_string().size(), 64u);
    EXPECT_EQ(
        jsonf::text(body.at("redirectUri").as_string()),
        QUrlQuery(opened[0]).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
}

TEST_F(SocialGoogleTest, FailedExchangesBecomeTheGoogleFailureText)
{
    struct Case {
        QByteArray reply;
        QHttpServerResponse::StatusCode status;
    };
    const Case cases[] = {
        {R"({"token":"x"})", QHttpServerResponse::StatusCode::Ok},
        {"not json", QHttpServerResponse::StatusCode::Ok},
        {R"({"error":"bad code"})", QHttpServerResponse::StatusCode::BadRequest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        reply = c.reply;
        status = c.status;
        auto task = SocialAuth::signIn(SocialProvider::google);
        const auto page = browserGet(redirect(QStringLiteral("code=C-2")));
        EXPECT_TRUE(
            QString::fromUtf8(page.body).contains(QStringLiteral("<h1>Нэвтэрч чадсангүй</h1>")));
        EXPECT_EQ(outcome(std::move(task)), QStringLiteral("failed:") + kGoogleFailed);
    }
    auto task = SocialAuth::signIn(SocialProvider::google);
    browserGet(redirect(QStringLiteral("error=server_error")));
    EXPECT_EQ(outcome(std::move(task)), QStringLiteral("failed:") + kGoogleFailed);
}

TEST_F(SocialGoogleTest, RefusalAndCancelGiveNothing)
{
    auto refused = SocialAuth::signIn(SocialProvider::google);
    browserGet(redirect(QStringLiteral("error=access_denied")));
    EXPECT_EQ(outcome(std::move(refused)), QStringLiteral("none"));

    auto cancelled = SocialAuth::signIn(SocialProvider::google);
    SocialAuth::reopenBrowser();
    EXPECT_EQ(opened.size(), 3);
    SocialAuth::cancelBrowser();
    EXPECT_EQ(outcome(std::move(cancelled)), QStringLiteral("none"));
    EXPECT_EQ(SocialAuth::current(), nullptr);

    // Nothing in progress: both do nothing.
    SocialAuth::reopenBrowser();
    SocialAuth::cancelBrowser();
    EXPECT_EQ(opened.size(), 3);
}

namespace {

class FakeApple final : public AppleSignInClient {
public:
    QCoro::Task<AppleIdCredential> credential(QStringList scopes, QString hashedNonce) override
    {
        seenScopes = scopes;
        seenHash = hashedNonce;
        if (error)
            throw *error;
        co_return result;
    }
    AppleIdCredential result;
    std::optional<AppleAuthorizationError> error;
    QStringList seenScopes;
    QString seenHash;
};

class FakeFacebook final : public FacebookLoginClient {
public:
    QCoro::Task<FacebookLoginResult> login(QStringList permissions, QString nonce) override
    {
        seenPermissions = permissions;
        seenNonce = nonce;
        co_return result;
    }
    QCoro::Task<void> logOut() override
    {
        ++logOuts;
        throw std::runtime_error("ignored");
        co_return;
    }
    FacebookLoginResult result;
    QStringList seenPermissions;
    QString seenNonce;
    int logOuts = 0;
};

class SocialClientsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SocialAuth::setAppleClient(apple);
        SocialAuth::setFacebookClient(facebook);
    }
    void TearDown() override
    {
        SocialAuth::setAppleClient({});
        SocialAuth::setFacebookClient({});
    }
    std::shared_ptr<FakeApple> apple = std::make_shared<FakeApple>();
    std::shared_ptr<FakeFacebook> facebook = std::make_shared<FakeFacebook>();
};

}  // namespace

TEST(SocialNonce, Is32UrlSafeCharacters)
{
    for (int i = 0; i < 50; ++i) {
        const QString n = SocialAuth::nonce();
        ASSERT_EQ(n.size(), 32);
        for (const QChar c : n)
            ASSERT_TRUE((c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-')
                        || c == QLatin1Char('_'));
    }
}

TEST_F(SocialClientsTest, AppleNamesNonceAndCancellation)
{
    const std::optional<QString> none;
    struct Case {
        std::optional<QString> given, family, name;
    };
    const Case cases[] = {
        {QStringLiteral("  "), QStringLiteral("Bat"), QStringLiteral("Bat")},
        {none, none, none},
        {QStringLiteral(" Anu"), QStringLiteral("Bold "), QStringLiteral(" Anu Bold ")},
    };
    for (const Case& c : cases) {
        apple->result = {QStringLiteral("A-ID"), c.given, c.family};
        const auto got = runTask(SocialAuth::signIn(SocialProvider::apple));
        ASSERT_TRUE(got);
        EXPECT_EQ(got->name, c.name);
        ASSERT_TRUE(got->nonce);
        EXPECT_EQ(apple->seenHash, platform::app::sha256Hex(got->nonce->toUtf8()));
    }
    EXPECT_EQ(apple->seenScopes, QStringList({"email", "fullName"}));

    apple->result = {};
    EXPECT_EQ(outcome(SocialAuth::signIn(SocialProvider::apple)),
              QStringLiteral("failed:Apple-ээр нэвтэрч чадсангүй. Дахин оролдоно уу."));
    apple->error = AppleAuthorizationError(QStringLiteral("canceled"), QString());
    EXPECT_EQ(outcome(SocialAuth::signIn(SocialProvider::apple)), QStringLiteral("none"));
    apple->error = AppleAuthorizationError(QStringLiteral("failed"), QStringLiteral("x"));
    EXPECT_EQ(outcome(SocialAuth::signIn(SocialProvider::apple)),
              QStringLiteral("failed:Apple-ээр нэвтэрч чадсангүй. Дахин оролдоно уу."));
}

TEST_F(SocialClientsTest, FacebookStatuses)
{
    const QString failed =
        QStringLiteral("failed:Facebook-ээр нэвтэрч чадсангүй. Дахин оролдоно уу.");
    facebook->result = {FacebookLoginStatus::success, {}, QStringLiteral("FB")};
    EXPECT_EQ(outcome(SocialAuth::signIn(SocialProvider::facebook)),
              QStringLiteral("facebook:FB:") + facebook->seenNonce + QStringLiteral(":-"));
    EXPECT_EQ(facebook->seenPermissions, QStringList({"public_profile", "email"}));
    EXPECT_EQ(facebook->logOuts, 1);

    facebook->result = {FacebookLoginStatus::success, {}, QString()};
    EXPECT_EQ(outcome(SocialAuth::signIn(SocialProvider::facebook)), failed);
    facebook->result = {FacebookLoginStatus::cancelled, {}, {}};
    EXPECT_EQ(outcome(SocialAuth::signIn(SocialProvider::facebook)), QStringLiteral("none"));
    facebook->result = {FacebookLoginStatus::operationInProgress, QStringLiteral("busy"), {}};
    EXPECT_EQ(outcome(SocialAuth::signIn(SocialProvider::facebook)), failed);
}
