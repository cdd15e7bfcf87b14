#include "app/core/auth/social_auth.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/api_client.h"
#include "platform/app/hashing.h"
#include "platform/app/system.h"
#include "platform/http/http_client.h"

#include <QDebug>
#include <boost/json/object.hpp>

namespace zirvel {

namespace {
DesktopGoogleAuth*& currentGoogle()
{
    static DesktopGoogleAuth* auth = nullptr;
    return auth;
}
std::shared_ptr<AppleSignInClient>& appleClient()
{
    static std::shared_ptr<AppleSignInClient> client;
    return client;
}
std::shared_ptr<FacebookLoginClient>& facebookClient()
{
    static std::shared_ptr<FacebookLoginClient> client;
    return client;
}

QString statusName(FacebookLoginStatus status)
{
    switch (status) {
    case FacebookLoginStatus::success:
        return QStringLiteral("success");
    case FacebookLoginStatus::cancelled:
        return QStringLiteral("cancelled");
    case FacebookLoginStatus::failed:
        return QStringLiteral("failed");
    case FacebookLoginStatus::operationInProgress:
        break;
    }
    return QStringLiteral("operationInProgress");
}

// Runs on by itself; a failure of the provider's sign-out does not concern the sign-in.
QCoro::Task<void> logOutQuietly(std::shared_ptr<FacebookLoginClient> client)
{
    try {
        co_await client->logOut();
    } catch (...) {
    }
}
}  // namespace

SocialSignInException::SocialSignInException(QString message)
    : m_message(std::move(message))
    , m_what(m_message.toStdString())
{
}

QString providerLabel(SocialProvider provider)
{
    switch (provider) {
    case SocialProvider::apple:
        return QStringLiteral("Apple");
    case SocialProvider::google:
        return QStringLiteral("Google");
    case SocialProvider::facebook:
        break;
    }
    return QStringLiteral("Facebook");
}

QString providerDebugName(SocialProvider provider)
{
    return QStringLiteral("SocialProvider.") + wireName(provider);
}

QString googleDesktopClientId()
{
    const QString fromEnv = qEnvironmentVariable("ZIRVEL_GOOGLE_DESKTOP_CLIENT_ID");
    return fromEnv.isEmpty() ? QStringLiteral("zirvel-desktop.apps.googleusercontent.com")
                             : fromEnv;
}

QCoro::Task<QString> exchangeGoogleCode(QString code, QString codeVerifier, QString redirectUri)
{
    boost::json::object body;
    body["code"] = jsonf::jstr(code);
    body["codeVerifier"] = jsonf::jstr(codeVerifier);
    body["redirectUri"] = jsonf::jstr(redirectUri);
    platform::http::HttpRequest request =
        platform::http::HttpRequest().setResponseType(platform::http::ResponseType::bytes);
    const QString path = QStringLiteral("/api/auth/google/desktop");
    std::optional<boost::json::value> sent = boost::json::value(std::move(body));
    const platform::http::HttpResponse response =
        co_await service(apiClientProvider).http().post(path, std::move(sent), std::move(request));
    const std::optional<boost::json::value> reply = jsonf::parse(response.text());
    if (reply && reply->is_object()) {
        if (const std::optional<QString> token =
                jsonf::lenient::string(reply->get_object().if_contains("idToken")))
            co_return *token;
    }
    throw DesktopGoogleAuthException(QStringLiteral("no idToken"));
}

QString googleResultPage(bool ok)
{
    const QString second = tr(QStringLiteral("Энэ хуудсыг хааж болно."));
    if (ok)
        return desktopAuthPage(
            tr(QStringLiteral("Zirvel апп руугаа буцаарай.")) + QLatin1Char('\n') + second, true,
            tr(QStringLiteral("Zirvel — нэвтэрлээ")), tr(QStringLiteral("Нэвтэрлээ!")));
    return desktopAuthPage(tr(QStringLiteral("Zirvel апп руугаа буцаад дахин оролдоорой."))
                               + QLatin1Char('\n') + second,
                           false, tr(QStringLiteral("Zirvel — нэвтэрч чадсангүй")),
                           tr(QStringLiteral("Нэвтэрч чадсангүй")));
}

DesktopGoogleAuthConfig googleDesktopConfig()
{
    DesktopGoogleAuthConfig config;
    config.clientId = googleDesktopClientId();
    config.openUrl = [](const QUrl& url) { return platform::app::openUrl(url); };
    config.exchange = [](QString code, QString verifier, QString redirect) {
        return exchangeGoogleCode(std::move(code), std::move(verifier), std::move(redirect));
    };
    config.page = [](bool ok) { return googleResultPage(ok); };
    config.timeout = std::chrono::seconds(300);
    return config;
}

QCoro::Task<std::optional<SocialCredential>> SocialAuth::signIn(SocialProvider provider)
{
    switch (provider) {
    case SocialProvider::facebook: {
        const std::optional<SocialCredential> result = co_await facebook();
        co_return result;
    }
    case SocialProvider::google: {
        const std::optional<SocialCredential> result = co_await googleDesktop();
        co_return result;
    }
    case SocialProvider::apple:
        break;
    }
    const std::optional<SocialCredential> result = co_await apple();
    co_return result;
}

void SocialAuth::reopenBrowser()
{
    if (auto* auth = currentGoogle())
        auth->reopen();
}

void SocialAuth::cancelBrowser()
{
    if (auto* auth = currentGoogle())
        auth->cancel();
}

DesktopGoogleAuth* SocialAuth::current()
{
    return currentGoogle();
}

QString SocialAuth::nonce()
{
    return platform::app::base64Url(platform::app::secureRandomBytes(24));
}

QString SocialAuth::failedText(const QString& providerLabel)
{
    return trArgs(QStringLiteral("{0}-ээр нэвтэрч чадсангүй. Дахин оролдоно уу."), {providerLabel});
}

std::optional<QString> SocialAuth::appleName(const AppleIdCredential& credential)
{
    QStringList parts;
    for (const auto& part : {credential.givenName, credential.familyName})
        if (part && !part->trimmed().isEmpty())
            parts << *part;
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QLatin1Char(' '));
}

void SocialAuth::setAppleClient(std::shared_ptr<AppleSignInClient> client)
{
    appleClient() = std::move(client);
}

void SocialAuth::setFacebookClient(std::shared_ptr<FacebookLoginClient> client)
{
    facebookClient() = std::move(client);
}

QCoro::Task<std::optional<SocialCredential>> SocialAuth::googleDesktop()
{
    auto auth = std::make_unique<DesktopGoogleAuth>(googleDesktopConfig());
    DesktopGoogleAuth* const mine = auth.get();
    currentGoogle() = mine;
    std::optional<QString> token;
    std::exception_ptr failure;
    try {
        std::optional<QString> received = co_await mine->signIn();
        token = std::move(received);
    } catch (...) {
        failure = std::current_exception();
    }
    // A later sign-in may have taken the slot; then it is left alone.
    if (currentGoogle() == mine)
        currentGoogle() = nullptr;
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const DesktopGoogleAuthException& e) {
            qDebug().noquote() << QStringLiteral("[social] google desktop: ") + e.toString();
        } catch (const platform::http::HttpError& e) {
            const QString status =
                e.status() ? QString::number(*e.status()) : QStringLiteral("null");
            qDebug().noquote() << QStringLiteral("[social] google desktop exchange: ") + status
                                      + QLatin1Char(' ') + e.message();
        }
        throw SocialSignInException(failedText(QStringLiteral("Google")));
    }
    if (!token)
        co_return std::nullopt;
    SocialCredential credential;
    credential.provider = SocialProvider::google;
    credential.token = *token;
    co_return credential;
}

QCoro::Task<std::optional<SocialCredential>> SocialAuth::apple()
{
    const QString raw = nonce();
    const std::shared_ptr<AppleSignInClient> client = appleClient();
    if (!client) {
        qDebug().noquote() << "[social] apple: unavailable on this platform";
        throw SocialSignInException(failedText(QStringLiteral("Apple")));
    }
    AppleIdCredential received;
    try {
        const QStringList scopes{QStringLiteral("email"), QStringLiteral("fullName")};
        const QString hashed = platform::app::sha256Hex(raw.toUtf8());
        AppleIdCredential got = co_await client->credential(scopes, hashed);
        received = std::move(got);
    } catch (const AppleAuthorizationError& e) {
        if (e.code == QStringLiteral("canceled"))
            co_return std::nullopt;
        qDebug().noquote() << QStringLiteral("[social] apple: ") + e.code + QLatin1Char(' ')
                                  + e.message;
        throw SocialSignInException(failedText(QStringLiteral("Apple")));
    }
    if (!received.identityToken)
        throw SocialSignInException(failedText(QStringLiteral("Apple")));
    SocialCredential credential;
    credential.provider = SocialProvider::apple;
    credential.token = *received.identityToken;
    credential.nonce = raw;
    credential.name = appleName(received);
    co_return credential;
}

QCoro::Task<std::optional<SocialCredential>> SocialAuth::facebook()
{
    const QString raw = nonce();
    const std::shared_ptr<FacebookLoginClient> client = facebookClient();
    if (!client) {
        qDebug().noquote() << "[social] facebook: unavailable on this platform";
        throw SocialSignInException(failedText(QStringLiteral("Facebook")));
    }
    const QStringList permissions{QStringLiteral("public_profile"), QStringLiteral("email")};
    const FacebookLoginResult result = co_await client->login(permissions, raw);
    switch (result.status) {
    case FacebookLoginStatus::success: {
        logOutQuietly(client);
        if (!result.accessToken || result.accessToken->isEmpty())
            throw SocialSignInException(failedText(QStringLiteral("Facebook")));
        SocialCredential credential;
        credential.provider = SocialProvider::facebook;
        credential.token = *result.accessToken;
        credential.nonce = raw;
        co_return credential;
    }
    case FacebookLoginStatus::cancelled:
        co_return std::nullopt;
    case FacebookLoginStatus::failed:
    case FacebookLoginStatus::operationInProgress:
        break;
    }
    qDebug().noquote() << QStringLiteral("[social] facebook: ") + statusName(result.status)
                              + QLatin1Char(' ') + result.message;
    throw SocialSignInException(failedText(QStringLiteral("Facebook")));
}

}  // namespace zirvel
