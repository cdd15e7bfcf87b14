#include "app/data/repositories/auth_repository.h"

#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "app/core/services/token_storage.h"
#include "app/data/data_analytics.h"
#include "platform/http/http_client.h"

#include <boost/json/array.hpp>

namespace zirvel {

namespace json = boost::json;
using platform::http::HttpClient;
using platform::http::HttpError;
using platform::http::HttpRequest;
using platform::http::HttpResponse;
using platform::http::ResponseType;

namespace {

const json::object& replyObject(const HttpResponse& response)
{
    if (!response.json.is_object())
        throw DataTypeError("the account reply is not an object");
    return response.json.as_object();
}

AppUser userOf(const HttpResponse& response)
{
    const json::value* user = replyObject(response).if_contains("user");
    if (!user || !user->is_object())
        throw DataTypeError("the reply holds no user object");
    return AppUser::fromJson(user->as_object());
}

QString tokenOf(const HttpResponse& response)
{
    const json::value* token = replyObject(response).if_contains("token");
    if (!token || !token->is_string())
        throw DataTypeError("the reply holds no token");
    return jsonf::text(token->as_string());
}

// The user is read before the token is kept: a reply whose user cannot be read must not leave a
// session behind that no user goes with.
QCoro::Task<AppUser> keepSession(HttpResponse response)
{
    const QString token = tokenOf(response);
    AppUser user = userOf(response);
    co_await service(tokenStorageProvider).save(token);
    co_return user;
}

void signedIn(const QString& event, const AppUser& user,
              std::optional<SocialProvider> provider = {})
{
    json::object props;
    if (provider)
        props["provider"] = jsonf::jstr(wireName(*provider));
    logDataEvent(event, props);
    noteSignedInUser(user);
}

json::object credentialBody(const SocialCredential& c, bool withName)
{
    json::object body;
    body["provider"] = jsonf::jstr(wireName(c.provider));
    if (c.token.isEmpty())
        body["token"] = nullptr;
    else
        body["token"] = jsonf::jstr(c.token);
    if (c.nonce)
        body["nonce"] = jsonf::jstr(*c.nonce);
    if (withName && c.name)
        body["name"] = jsonf::jstr(*c.name);
    return body;
}

QCoro::Task<AppUser> postForUser(HttpClient* http, QString path, json::object body)
{
    std::optional<json::value> sent = json::value(std::move(body));
    const HttpResponse response = co_await http->post(path, std::move(sent));
    co_return userOf(response);
}

}  // namespace

void TeacherPlace::addTo(json::object& body) const
{
    const std::pair<const char*, QString> parts[] = {
        {"aimag", aimag}, {"sum", sum}, {"school", school}};
    for (const auto& [key, value] : parts)
        if (const QString t = value.trimmed(); !t.isEmpty())
            body[key] = jsonf::jstr(t);
}

AuthRepository::AuthRepository(HttpClient& http)
    : m_http(&http)
{
}

QCoro::Task<AppUser> AuthRepository::me()
{
    const QString path = QStringLiteral("/api/me");
    const HttpResponse response = co_await m_http->get(path);
    co_return userOf(response);
}

QCoro::Task<AppUser> AuthRepository::login(QString email, QString password)
{
    json::object body;
    body["email"] = jsonf::jstr(email);
    body["password"] = jsonf::jstr(password);
    const QString path = QStringLiteral("/api/auth/login");
    std::optional<json::value> sent = json::value(std::move(body));
    HttpResponse response = co_await m_http->post(path, std::move(sent));
    AppUser user = co_await keepSession(std::move(response));
    signedIn(QStringLiteral("login"), user);
    co_return user;
}

QCoro::Task<void> AuthRepository::forgotPassword(QString email)
{
    json::object body;
    body["email"] = jsonf::jstr(email);
    HttpRequest request = HttpRequest().setResponseType(ResponseType::bytes);
    const QString path = QStringLiteral("/api/auth/forgot");
    std::optional<json::value> sent = json::value(std::move(body));
    co_await m_http->post(path, std::move(sent), std::move(request));
}

QCoro::Task<void> AuthRepository::resetPassword(QString email, QString code, QString password)
{
    json::object body;
    body["email"] = jsonf::jstr(email);
    body["code"] = jsonf::jstr(code);
    body["password"] = jsonf::jstr(password);
    HttpRequest request = HttpRequest().setResponseType(ResponseType::bytes);
    const QString path = QStringLiteral("/api/auth/reset");
    std::optional<json::value> sent = json::value(std::move(body));
    co_await m_http->post(path, std::move(sent), std::move(request));
}

QCoro::Task<AppUser> AuthRepository::setBirthYear(int year)
{
    json::object body;
    body["birthYear"] = year;
    const QString path = QStringLiteral("/api/me");
    std::optional<json::value> sent = json::value(std::move(body));
    const HttpResponse response = co_await m_http->patch(path, std::move(sent));
    co_return userOf(response);
}

QCoro::Task<AppUser>
AuthRepository::registerAccount(QString email, QString password, std::optional<QString> name,
                                std::optional<SignupRole> role, std::optional<QString> phone,
                                std::optional<int> birthYear, std::optional<TeacherPlace> place)
{
    json::object body;
    body["email"] = jsonf::jstr(email);
    body["password"] = jsonf::jstr(password);
    if (name)
        body["name"] = jsonf::jstr(*name);
    if (role)
        body["role"] = jsonf::jstr(wireName(*role));
    if (phone)
        body["phone"] = jsonf::jstr(*phone);
    if (birthYear)
        body["birthYear"] = *birthYear;
    if (place)
        place->addTo(body);
    const QString path = QStringLiteral("/api/auth/register");
    std::optional<json::value> sent = json::value(std::move(body));
    HttpResponse response = co_await m_http->post(path, std::move(sent));
    AppUser user = co_await keepSession(std::move(response));
    signedIn(QStringLiteral("sign_up"), user);
    co_return user;
}

QCoro::Task<EmailCheck> AuthRepository::checkEmail(QString email)
{
    json::object body;
    body["email"] = jsonf::jstr(email);
    HttpRequest request = HttpRequest().accept(200, 201, 202, 203, 204, 404);
    const QString path = QStringLiteral("/api/auth/check-email");
    std::optional<json::value> sent = json::value(std::move(body));
    const HttpResponse response = co_await m_http->post(path, std::move(sent), std::move(request));
    EmailCheck check;
    if (response.status == 404 || !response.json.is_object())
        co_return check;
    const json::object& reply = response.json.as_object();
    if (const json::value* exists = reply.if_contains("exists"); exists && exists->is_bool())
        check.exists = exists->as_bool();
    const json::value* passwordless = reply.if_contains("passwordless");
    check.passwordless = passwordless && passwordless->is_bool() && passwordless->as_bool();
    if (const json::value* providers = reply.if_contains("providers");
        providers && providers->is_array()) {
        for (const json::value& p : providers->as_array())
            if (p.is_string())
                if (const auto provider = socialProviderFromWire(jsonf::text(p.as_string())))
                    check.providers.push_back(*provider);
    }
    co_return check;
}

QCoro::Task<SocialLoginResult> AuthRepository::socialLogin(SocialCredential credential)
{
    const QString path = QStringLiteral("/api/auth/social");
    std::optional<json::value> sent = json::value(credentialBody(credential, true));
    HttpResponse response = co_await m_http->post(path, std::move(sent));
    const json::object& reply = replyObject(response);
    if (const json::value* needs = reply.if_contains("needsSignup");
        needs && needs->is_bool() && needs->as_bool()) {
        const json::value* token = reply.if_contains("signupToken");
        if (!token || !token->is_string())
            throw DataTypeError("the sign-up reply holds no signupToken");
        SocialSignup signup;
        signup.provider = credential.provider;
        signup.signupToken = jsonf::text(token->as_string());
        if (const json::value* email = reply.if_contains("email"); email && email->is_string())
            signup.email = jsonf::text(email->as_string());
        if (const json::value* name = jsonf::present(reply, "name"); name && name->is_string())
            signup.name = jsonf::text(name->as_string());
        co_return signup;
    }
    AppUser user = co_await keepSession(std::move(response));
    signedIn(QStringLiteral("login"), user, credential.provider);
    co_return user;
}

QCoro::Task<AppUser> AuthRepository::socialRegister(SocialSignup signup, SignupRole role,
                                                    int birthYear, std::optional<QString> phone,
                                                    std::optional<TeacherPlace> place)
{
    json::object body;
    body["signupToken"] = jsonf::jstr(signup.signupToken);
    body["role"] = jsonf::jstr(wireName(role));
    body["birthYear"] = birthYear;
    if (phone)
        body["phone"] = jsonf::jstr(*phone);
    if (place)
        place->addTo(body);
    const QString path = QStringLiteral("/api/auth/social/register");
    std::optional<json::value> sent = json::value(std::move(body));
    HttpResponse response = co_await m_http->post(path, std::move(sent));
    // 201: a new account; any other success: the sign-up joined an existing one.
    const QString event =
        response.status == 201 ? QStringLiteral("sign_up") : QStringLiteral("login");
    AppUser user = co_await keepSession(std::move(response));
    signedIn(event, user, signup.provider);
    co_return user;
}

QCoro::Task<AppUser> AuthRepository::linkSocial(SocialCredential credential)
{
    const QString path = QStringLiteral("/api/auth/social/link");
    json::object body = credentialBody(credential, false);
    co_return co_await postForUser(m_http, path, std::move(body));
}

QCoro::Task<AppUser> AuthRepository::createPassword(QString newPassword)
{
    json::object body;
    body["newPassword"] = jsonf::jstr(newPassword);
    const QString path = QStringLiteral("/api/auth/set-password");
    std::optional<json::value> sent = json::value(std::move(body));
    HttpResponse response = co_await m_http->post(path, std::move(sent));
    co_return co_await keepSession(std::move(response));
}

QCoro::Task<AppUser> AuthRepository::changeName(QString name)
{
    json::object body;
    body["name"] = jsonf::jstr(name);
    const QString path = QStringLiteral("/api/me/name");
    co_return co_await postForUser(m_http, path, std::move(body));
}

QCoro::Task<AppUser> AuthRepository::setHeardFrom(QString heardFrom, QString heardFromText)
{
    json::object body;
    body["heardFrom"] = jsonf::jstr(heardFrom);
    if (const QString text = heardFromText.trimmed(); !text.isEmpty())
        body["heardFromText"] = jsonf::jstr(text);
    const QString path = QStringLiteral("/api/me/heard-from");
    co_return co_await postForUser(m_http, path, std::move(body));
}

QCoro::Task<AppUser> AuthRepository::uploadAvatar(QString imageBase64)
{
    json::object body;
    body["imageBase64"] = jsonf::jstr(imageBase64);
    body["contentType"] = "image/jpeg";
    const QString path = QStringLiteral("/api/me/avatar");
    co_return co_await postForUser(m_http, path, std::move(body));
}

QCoro::Task<void> AuthRepository::deleteAccount()
{
    HttpRequest request = HttpRequest().setResponseType(ResponseType::bytes);
    const QString path = QStringLiteral("/api/me");
    co_await m_http->del(path, std::move(request));
}

QCoro::Task<void> AuthRepository::logout()
{
    co_await service(tokenStorageProvider).clear();
}

}  // namespace zirvel
