#pragma once
// Signing in with an outside account. Google always goes through the desktop browser flow; the
// Apple and Facebook paths use platform clients that this desktop build does not ship (no screen
// here offers them), so they fail unless a client is installed.
#include "app/core/auth/desktop_google_auth.h"
#include "app/core/auth/social_credential.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace zirvel {

// Shown to the user unchanged.
class SocialSignInException : public std::exception {
public:
    explicit SocialSignInException(QString message);
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    std::string m_what;
};

// What is shown to the user for a provider ("Apple", "Google", "Facebook").
QString providerLabel(SocialProvider provider);
// "SocialProvider.<member>", for diagnostic lines.
QString providerDebugName(SocialProvider provider);

struct AppleIdCredential {
    std::optional<QString> identityToken;
    std::optional<QString> givenName;
    std::optional<QString> familyName;
};

class AppleAuthorizationError : public std::exception {
public:
    AppleAuthorizationError(QString code, QString message)
        : code(std::move(code))
        , message(std::move(message))
    {
    }
    const char* what() const noexcept override { return "AppleAuthorizationError"; }
    QString code;  // "canceled" when the user closed the sheet
    QString message;
};

class AppleSignInClient {
public:
    virtual ~AppleSignInClient() = default;
    // Scopes "email" and "fullName"; `hashedNonce` is the lower-case hex SHA-256 of the nonce.
    virtual QCoro::Task<AppleIdCredential> credential(QStringList scopes, QString hashedNonce) = 0;
};

enum class FacebookLoginStatus { success, cancelled, failed, operationInProgress };

struct FacebookLoginResult {
    FacebookLoginStatus status = FacebookLoginStatus::failed;
    QString message;
    std::optional<QString> accessToken;
};

class FacebookLoginClient {
public:
    virtual ~FacebookLoginClient() = default;
    // Limited login tracking, native login with a fallback.
    virtual QCoro::Task<FacebookLoginResult> login(QStringList permissions, QString nonce) = 0;
    virtual QCoro::Task<void> logOut() = 0;
};

class SocialAuth {
public:
    // A credential; nothing when the user cancelled or refused. Fails with SocialSignInException
    // carrying the provider's failure text; other errors pass unchanged.
    static QCoro::Task<std::optional<SocialCredential>> signIn(SocialProvider provider);
    // Act on the Google sign-in in progress, if any.
    static void reopenBrowser();
    static void cancelBrowser();
    static DesktopGoogleAuth* current();

    // 24 secure random bytes, URL-safe Base64 without padding: 32 characters.
    static QString nonce();
    // "{0}-ээр нэвтэрч чадсангүй. Дахин оролдоно уу." filled with the provider's label.
    static QString failedText(const QString& providerLabel);
    // The Apple user's name: given and family names that are not blank, joined with a space.
    static std::optional<QString> appleName(const AppleIdCredential& credential);

    static void setAppleClient(std::shared_ptr<AppleSignInClient> client);
    static void setFacebookClient(std::shared_ptr<FacebookLoginClient> client);

private:
    static QCoro::Task<std::optional<SocialCredential>> googleDesktop();
    static QCoro::Task<std::optional<SocialCredential>> apple();
    static QCoro::Task<std::optional<SocialCredential>> facebook();
};

// The OAuth client id of the desktop application registered with Google (a setting: the
// environment's ZIRVEL_GOOGLE_DESKTOP_CLIENT_ID, else the build's placeholder).
QString googleDesktopClientId();
// POST /api/auth/google/desktop through the API client; the reply's `idToken`, else
// DesktopGoogleAuthException "no idToken". HTTP failures pass as HttpError.
QCoro::Task<QString> exchangeGoogleCode(QString code, QString codeVerifier, QString redirectUri);
// The translated result page for the browser.
QString googleResultPage(bool ok);
// The configuration every Google sign-in of the app runs with.
DesktopGoogleAuthConfig googleDesktopConfig();

}  // namespace zirvel
