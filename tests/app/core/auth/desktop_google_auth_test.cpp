#include "app/core/auth/desktop_google_auth.h"
#include "platform/time/async.h"
#include "platform/time/fake_time.h"
#include "signin_http.h"
#include "support/run_task.h"

#include <QUrlQuery>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace zirvel;
using zirvel::test::browserGet;
using zirvel::test::portAccepts;
using zirvel::test::runTask;

namespace {

QCoro::Task<QString> fakeExchange(QString code, QStringList* seen, QString verifier,
                                  QString redirect)
{
    *seen << code << verifier << redirect;
    if (code == QStringLiteral("slow"))
        co_await platform::time::sleepFor(std::chrono::milliseconds(1000));
    if (code == QStringLiteral("bad"))
        throw std::runtime_error("exchange refused");
    co_return QStringLiteral("id-token-for-") + code;
}

class DesktopGoogleAuthTest : public ::testing::Test {
protected:
    DesktopGoogleAuthConfig config()
    {
        DesktopGoogleAuthConfig c;
        c.clientId = QStringLiteral("client 1.apps");
        c.openUrl = [this](const QUrl& url) {
            opened << url;
            return browserOpens;
        };
        c.exchange = [this](QString code, QString verifier, QString redirect) {
            return fakeExchange(std::move(code), &exchanged, std::move(verifier),
                                std::move(redirect));
        };
        c.page = [](bool ok) {
            return ok ? QStringLiteral("<p>ok</p>") : QStringLiteral("<p>failed</p>");
        };
        return c;
    }
    QString param(const QString& key) const
    {
        return QUrlQuery(opened.last()).queryItemValue(key, QUrl::FullyDecoded);
    }
    QUrl redirect(const QString& query) const
    {
        return QUrl(param(QStringLiteral("redirect_uri")) + QStringLiteral("/?") + query);
    }
    QString state() const { return param(QStringLiteral("state")); }
    quint16 port() const { return QUrl(param(QStringLiteral("redirect_uri"))).port(); }

    platform::time::FakeTime time;
    QList<QUrl> opened;
    QStringList exchanged;
    bool browserOpens = true;
};

// A finished sign-in as text: the token, nothing, or the error.
QString outcome(QCoro::Task<std::optional<QString>> task)
{
    try {
        const std::optional<QString> token = runTask(std::move(task));
        return token ? QStringLiteral("token:") + *token : QStringLiteral("none");
    } catch (const DesktopGoogleAuthException& e) {
        return e.toString();
    } catch (const std::exception& e) {
        return QStringLiteral("other:") + QString::fromUtf8(e.what());
    }
}

}  // namespace

TEST(DesktopGoogleAuthPkce, ChallengeAndRandomTexts)
{
    EXPECT_EQ(DesktopGoogleAuth::challengeOf(
                  QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
              QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    const QString verifier = DesktopGoogleAuth::random(64);
    EXPECT_EQ(verifier.size(), 64);
    EXPECT_EQ(DesktopGoogleAuth::random(32).size(), 32);
    EXPECT_EQ(DesktopGoogleAuth::challengeOf(verifier).size(), 43);
    // Over many draws every character is unreserved and the alphabet's edges both turn up.
    const QString many = DesktopGoogleAuth::random(20000);
    for (const QChar c : many)
        ASSERT_TRUE(c.isLetterOrNumber() || QStringLiteral("-._~").contains(c)) << int(c.unicode());
    EXPECT_TRUE(many.contains(QLatin1Char('A')) && many.contains(QLatin1Char('~')));
}

TEST(DesktopGoogleAuthPkce, AuthorizationUrlParametersInOrderFormEncoded)
{
    const QUrl url = DesktopGoogleAuth::authorizationUrl(
        QStringLiteral("https://accounts.google.com"), QStringLiteral("id 1+x.apps"),
        QStringLiteral("http://127.0.0.1:5123"), QStringLiteral("CH_a-1"), QStringLiteral("st~.9"));
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth?client_id=id+1%2Bx.apps"
                             "&redirect_uri=http%3A%2F%2F127.0.0.1%3A5123&response_type=code"
                             "&scope=openid+email+profile&code_challenge=CH_a-1"
                             "&code_challenge_method=S256&state=st~.9&prompt=select_account"));
}

TEST(DesktopGoogleAuthPage, EscapesEveryTextAndBreaksLines)
{
    const QString page = desktopAuthPage(QStringLiteral("a<b>\n\"c\" & 'd'"), true,
                                         QStringLiteral("T<i>"), QStringLiteral("H&"));
    EXPECT_TRUE(page.contains(QStringLiteral("<title>T&lt;i&gt;</title>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<h1>H&amp;</h1>")));
    EXPECT_TRUE(
        page.contains(QStringLiteral("<p>a&lt;b&gt;<br>&quot;c&quot; &amp; &#39;d&#39;</p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("class=\"check\"")));
    EXPECT_FALSE(
        desktopAuthPage(QStringLiteral("m"), false, QStringLiteral("t"), QStringLiteral("h"))
            .contains(QStringLiteral("class=\"check\"")));
}

TEST_F(DesktopGoogleAuthTest, StrayRequestsGet404WhileTheRedirectSignsIn)
{
    DesktopGoogleAuth auth(config());
    auto task = auth.signIn();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(auth.active());
    EXPECT_EQ(QUrl(param(QStringLiteral("redirect_uri"))).path(), QString());
    EXPECT_EQ(param(QStringLiteral("redirect_uri")),
              QStringLiteral("http://127.0.0.1:") + QString::number(port()));

    const QUrl base = QUrl(param(QStringLiteral("redirect_uri")));
    for (const QUrl& stray :
         {QUrl(base.toString() + QStringLiteral("/favicon.ico?state=") + state()),
          redirect(QStringLiteral("state=foreign&code=c1")), redirect(QStringLiteral("code=c1")),
          QUrl(base.toString() + QStringLiteral("/cb?code=c1&state=") + state())}) {
        const auto reply = browserGet(stray);
        EXPECT_EQ(reply.status, 404) << stray.toString().toStdString();
        EXPECT_TRUE(reply.body.isEmpty());
    }
    EXPECT_TRUE(auth.active());
    EXPECT_TRUE(exchanged.isEmpty());

    const auto reply = browserGet(redirect(QStringLiteral("code=4%2F0A+b&state=") + state()));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.contentType, "text/html; charset=utf-8");
    EXPECT_EQ(reply.cacheControl, "no-store");
    EXPECT_EQ(reply.body, "<p>ok</p>");
    EXPECT_EQ(outcome(std::move(task)), QStringLiteral("token:id-token-for-4/0A b"));

    // The server exchanged the code with the verifier behind the challenge that was sent.
    ASSERT_EQ(exchanged.size(), 3);
    EXPECT_EQ(DesktopGoogleAuth::challengeOf(exchanged[1]),
              param(QStringLiteral("code_challenge")));
    EXPECT_EQ(exchanged[2], param(QStringLiteral("redirect_uri")));
    EXPECT_FALSE(auth.active());
    EXPECT_FALSE(portAccepts(port()));
}

TEST_F(DesktopGoogleAuthTest, RedirectOutcomes)
{
    struct Case {
        const char* query;
        const char* page;
        const char* result;
    };
    const Case cases[] = {
        {"error=access_denied", "<p>failed</p>", "none"},
        {"error=invalid_scope", "<p>failed</p>",
         "DesktopGoogleAuthException(google error: invalid_scope)"},
        {"code=", "<p>failed</p>", "DesktopGoogleAuthException(google error: null)"},
        {"code=bad", "<p>failed</p>", "other:exchange refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        DesktopGoogleAuth auth(config());
        auto task = auth.signIn();
        const auto reply = browserGet(
            redirect(QString::fromLatin1(c.query) + QStringLiteral("&state=") + state()));
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body, c.page);
        EXPECT_EQ(outcome(std::move(task)), QString::fromLatin1(c.result));
        EXPECT_FALSE(auth.active());
        EXPECT_FALSE(portAccepts(port()));
        // A late redirect finds no listener and no wait; the instance may sign in again.
        auto again = auth.signIn();
        EXPECT_TRUE(auth.active());
        auth.cancel();
        EXPECT_EQ(outcome(std::move(again)), QStringLiteral("none"));
    }
}

TEST_F(DesktopGoogleAuthTest, TimeoutOnTheClockClosesThePort)
{
    DesktopGoogleAuth auth(config());
    auto task = auth.signIn();
    time.advanceMs(299999);
    EXPECT_TRUE(auth.active());
    EXPECT_TRUE(portAccepts(port()));
    time.advanceMs(1);
    EXPECT_FALSE(auth.active());
    EXPECT_EQ(outcome(std::move(task)), QStringLiteral("DesktopGoogleAuthException(timeout)"));
    EXPECT_FALSE(portAccepts(port()));
}

TEST_F(DesktopGoogleAuthTest, BrowserThatDoesNotOpenEndsTheSignIn)
{
    browserOpens = false;
    DesktopGoogleAuth auth(config());
    EXPECT_EQ(outcome(auth.signIn()),
              QStringLiteral("DesktopGoogleAuthException(browser did not open)"));
    EXPECT_FALSE(auth.active());
    EXPECT_FALSE(portAccepts(port()));
}

TEST_F(DesktopGoogleAuthTest, CancelReopenAndASecondSignIn)
{
    DesktopGoogleAuth auth(config());
    EXPECT_FALSE(auth.reopen());
    EXPECT_TRUE(opened.isEmpty());

    auto task = auth.signIn();
    EXPECT_EQ(outcome(auth.signIn()),
              QStringLiteral("other:DesktopGoogleAuth: аль хэдийн явж байна"));
    EXPECT_TRUE(auth.active());
    EXPECT_TRUE(auth.reopen());
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], opened[1]);

    auth.cancel();
    EXPECT_EQ(outcome(std::move(task)), QStringLiteral("none"));
    EXPECT_FALSE(auth.reopen());
    EXPECT_FALSE(portAccepts(port()));
}

TEST_F(DesktopGoogleAuthTest, CancelDuringTheExchangeDropsItsLateResult)
{
    DesktopGoogleAuth auth(config());
    auto task = auth.signIn();
    // The browser's request stays unanswered while the exchange waits on the fake clock.
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* reply =
        manager.get(QNetworkRequest(redirect(QStringLiteral("code=slow&state=") + state())));
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_EQ(exchanged.size(), 3);
    auth.cancel();
    EXPECT_EQ(outcome(std::move(task)), QStringLiteral("none"));
    time.advanceMs(1000);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    EXPECT_NE(reply->error(), QNetworkReply::NoError);  // dropped with the listener
    delete reply;
}

TEST_F(DesktopGoogleAuthTest, ASecondCallbackWhileTheCodeIsExchangedIsRefused)
{
    DesktopGoogleAuth auth(config());
    auto task = auth.signIn();
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* first =
        manager.get(QNetworkRequest(redirect(QStringLiteral("code=slow&state=") + state())));
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_EQ(exchanged.size(), 3);

    // A replay of the same redirect, and one with another code, while the first runs.
    for (const QString& query : QStringList{QStringLiteral("code=slow&state=") + state(),
                                            QStringLiteral("code=other&state=") + state()}) {
        const auto reply = browserGet(redirect(query));
        EXPECT_EQ(reply.status, 409) << query.toStdString();
    }
    EXPECT_EQ(exchanged.size(), 3);  // exchanged once

    time.advanceMs(1000);
    EXPECT_EQ(outcome(std::move(task)), QStringLiteral("token:id-token-for-slow"));
    QObject::connect(first, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (!first->isFinished())
        loop.exec();
    EXPECT_EQ(first->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    delete first;
}

TEST_F(DesktopGoogleAuthTest, AnIdleConnectionIsClosedWhileTheSignInWaits)
{
    DesktopGoogleAuth auth(config());
    auto task = auth.signIn();
    QTcpSocket idle;
    idle.connectToHost(QStringLiteral("127.0.0.1"), port());
    ASSERT_TRUE(idle.waitForConnected(2000));
    idle.write("GET / HTTP/1.1\r\n");  // never finishes its head
    idle.flush();
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(idle.state(), QAbstractSocket::ConnectedState);

    time.advanceMs(5000);
    if (idle.state() != QAbstractSocket::UnconnectedState)
        idle.waitForDisconnected(2000);
    EXPECT_EQ(idle.state(), QAbstractSocket::UnconnectedState);
    EXPECT_TRUE(auth.active());  // the sign-in itself goes on

    const auto reply = browserGet(redirect(QStringLiteral("code=c2&state=") + state()));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(outcome(std::move(task)), QStringLiteral("token:id-token-for-c2"));
}
