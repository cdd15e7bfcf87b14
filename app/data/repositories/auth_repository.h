#pragma once
// The account operations of the API server: the current user, sign-in and registration, the
// password, the profile fields, deletion and local sign-out. Sign-ins store the session token.
#include "app/core/auth/social_credential.h"
#include "app/data/models/app_user.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <optional>
#include <variant>
#include <vector>

namespace platform::http {
class HttpClient;
}

namespace zirvel {

// What the server knows of an e-mail address when the sign-in wizard asks.
struct EmailCheck {
    std::optional<bool> exists;  // none: unknown
    bool passwordless = false;
    std::vector<SocialProvider> providers;  // in the server's order
};

// A social sign-in the server knows no account for: what the sign-up wizard needs to finish it.
struct SocialSignup {
    SocialProvider provider = SocialProvider::google;
    QString signupToken;
    QString email;  // empty when the provider gave none
    std::optional<QString> name;
};

// The signed-in user, or a sign-up still to be finished.
using SocialLoginResult = std::variant<AppUser, SocialSignup>;

// Where a teacher works; each part is sent trimmed and only when not empty.
struct TeacherPlace {
    QString aimag;
    QString sum;
    QString school;
    void addTo(boost::json::object& body) const;
};

class AuthRepository {
public:
    explicit AuthRepository(platform::http::HttpClient& http);

    QCoro::Task<AppUser> me();
    QCoro::Task<AppUser> login(QString email, QString password);
    QCoro::Task<void> forgotPassword(QString email);
    QCoro::Task<void> resetPassword(QString email, QString code, QString password);
    QCoro::Task<AppUser> setBirthYear(int year);

    QCoro::Task<AppUser>
    registerAccount(QString email, QString password, std::optional<QString> name = {},
                    std::optional<SignupRole> role = {}, std::optional<QString> phone = {},
                    std::optional<int> birthYear = {}, std::optional<TeacherPlace> place = {});
    QCoro::Task<EmailCheck> checkEmail(QString email);
    QCoro::Task<SocialLoginResult> socialLogin(SocialCredential credential);
    // Logs "sign_up" when the server created the account (201), "login" when it joined one.
    QCoro::Task<AppUser> socialRegister(SocialSignup signup, SignupRole role, int birthYear,
                                        std::optional<QString> phone = {},
                                        std::optional<TeacherPlace> place = {});
    QCoro::Task<AppUser> linkSocial(SocialCredential credential);
    QCoro::Task<AppUser> createPassword(QString newPassword);
    QCoro::Task<AppUser> changeName(QString name);
    QCoro::Task<AppUser> setHeardFrom(QString heardFrom, QString heardFromText);
    QCoro::Task<AppUser> uploadAvatar(QString imageBase64);
    QCoro::Task<void> deleteAccount();
    // No request: forgets the stored token and cached user, so it works offline.
    QCoro::Task<void> logout();

private:
    platform::http::HttpClient* m_http;
};

}  // namespace zirvel
