#include "app/core/services/remote_config.h"

#include "app/core/l10n/app_locale.h"
#include "app/core/services/app_config.h"
#include "app/core/services/json_text.h"
#include "platform/http/http_client.h"
#include "platform/storage/preferences.h"

#include <QPointer>
#include <QRegularExpression>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

namespace zirvel {

namespace http = platform::http;
using namespace std::chrono_literals;

namespace {
std::unique_ptr<RemoteConfig>& slot()
{
    static std::unique_ptr<RemoteConfig> config;
    return config;
}

const QString kMinVersion = QStringLiteral("remote_min_app_version");
const QString kNotes = QStringLiteral("remote_update_notes");
const QString kNotesVersion = QStringLiteral("remote_update_notes_version");
const QString kWinter = QStringLiteral("remote_winter_theme");
const QString kNewYear = QStringLiteral("remote_new_year_theme");
const QString kFacebook = QStringLiteral("remote_facebook_login");
const QString kDuelActivities = QStringLiteral("remote_duel_activities");
const QString kReels = QStringLiteral("remote_lab_reels");
const QString kSubjects = QStringLiteral("remote_subjects");
const QString kEesh = QStringLiteral("remote_eesh_subjects");
const QString kDuelSubjects = QStringLiteral("remote_duel_subjects");

boost::json::array toArray(const QStringList& list)
{
    boost::json::array out;
    for (const QString& item : list)
        out.push_back(json::fromQString(item));
    return out;
}
} // namespace

RemoteConfig& RemoteConfig::instance()
{
    auto& config = slot();
    if (!config)
        config.reset(new RemoteConfig);
    return *config;
}

void RemoteConfig::resetForTest()
{
    slot().reset();
}

RemoteConfig::RemoteConfig()
{
    // The optional values start from a value that is then cleared: g++ 12 falsely warns about
    // moving an empty optional into a notifier.
    minAppVersion.setValue(std::nullopt);
    updateNotes.setValue(std::nullopt);
    eeshSubjects.setValue(std::nullopt);
    http::HttpClientOptions options;
    options.baseUrl = AppConfig::backendBaseUrl();
    options.connectLimit = 8s;
    options.receiveLimit = 8s;
    options.headers.set("x-subject-access", "1");
    m_http = std::make_unique<http::HttpClient>(std::move(options));
}

RemoteConfig::~RemoteConfig() = default;

std::optional<QStringList> RemoteConfig::eeshSubjectsOf(const boost::json::value& value)
{
    if (!value.is_array())
        return std::nullopt;
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,16}$"));
    QStringList out;
    for (const auto& item : value.get_array()) {
        if (!item.is_string())
            continue;
        const QString text = json::toQString(item.get_string());
        if (code.match(text).hasMatch() && !out.contains(text))
            out.append(text);
    }
    return out;
}

QStringList RemoteConfig::subjectsOf(const boost::json::value& value)
{
    return eeshSubjectsOf(value).value_or(QStringList{QStringLiteral("chem")});
}

void RemoteConfig::apply(const boost::json::object& answer)
{
    static const boost::json::value null;
    const auto member = [&](const char* key) -> const boost::json::value& {
        const auto* v = answer.if_contains(key);
        return v ? *v : null;
    };
    const auto exactly = [&](const char* key, bool wanted) {
        const auto& v = member(key);
        return v.is_bool() && v.get_bool() == wanted;
    };

    const QString min = json::stringOf(&member("minAppVersion")).value_or(QString()).trimmed();
    minAppVersion.setValue(min.isEmpty() ? std::nullopt : std::optional<QString>(min));
    updateNotes.setValue(UpdateNotes::from(json::stringOf(&member("updateNotes")),
                                           json::stringOf(&member("updateNotesVersion"))));
    winterTheme.setValue(!exactly("winterTheme", false));
    newYearTheme.setValue(exactly("newYearTheme", true));
    facebookLogin.setValue(exactly("facebookLogin", true));
    duelActivities.setValue(exactly("duelActivities", true));

    std::map<QString, QString> reels;
    if (const auto& v = member("labReels"); v.is_object()) {
        for (const auto& entry : v.get_object()) {
            if (!entry.value().is_string())
                continue;
            const QString link = json::toQString(entry.value().get_string());
            if (link.startsWith(QLatin1String("https://")))
                reels.emplace(json::toQString(entry.key()), link);
        }
    }
    labReels.setValue(std::move(reels));

    subjects.setValue(subjectsOf(member("subjects")));
    eeshSubjects.setValue(eeshSubjectsOf(member("eeshSubjects")));
    duelSubjects.setValue(subjectsOf(member("duelSubjects")));
}

QCoro::Task<void> RemoteConfig::restoreCache()
{
    QPointer<RemoteConfig> self(this);
    auto& prefs = platform::storage::preferences();
    boost::json::object cached;
    const auto putString = [&](const char* key, const std::optional<QString>& text) {
        if (text)
            cached[key] = json::fromQString(*text);
    };
    const auto putJson = [&](const char* key, const std::optional<QString>& text) {
        if (!text || text->isEmpty())
            return;
        if (auto value = json::parse(*text))
            cached[key] = std::move(*value);
    };
    const auto putBool = [&](const char* key, const std::optional<bool>& flag) {
        if (flag)
            cached[key] = *flag;
    };
    try {
        putString("minAppVersion", co_await prefs.getString(kMinVersion));
        putString("updateNotes", co_await prefs.getString(kNotes));
        putString("updateNotesVersion", co_await prefs.getString(kNotesVersion));
        putBool("winterTheme", co_await prefs.getBool(kWinter));
        putBool("newYearTheme", co_await prefs.getBool(kNewYear));
        putBool("facebookLogin", co_await prefs.getBool(kFacebook));
        putBool("duelActivities", co_await prefs.getBool(kDuelActivities));
        putJson("labReels", co_await prefs.getString(kReels));
        putJson("subjects", co_await prefs.getString(kSubjects));
        putJson("eeshSubjects", co_await prefs.getString(kEesh));
        putJson("duelSubjects", co_await prefs.getString(kDuelSubjects));
    } catch (...) {
        // What could not be read keeps its default.
    }
    if (self)
        apply(cached);
}

QCoro::Task<void> RemoteConfig::writeCache()
{
    auto& prefs = platform::storage::preferences();
    // Copies: the instance may go while the writes run.
    const QString min = minAppVersion.value().value_or(QString());
    const auto notes = updateNotes.value();
    const bool winter = winterTheme.value(), newYear = newYearTheme.value();
    const bool facebook = facebookLogin.value(), activities = duelActivities.value();
    boost::json::object reels;
    for (const auto& [lab, link] : labReels.value())
        reels[json::fromQString(lab)] = json::fromQString(link);
    const QString subjectsText = json::serialize(toArray(subjects.value()));
    const auto eesh = eeshSubjects.value();
    const QString eeshText = eesh ? json::serialize(toArray(*eesh)) : QString();
    const QString duelText = json::serialize(toArray(duelSubjects.value()));
    try {
        co_await prefs.setString(kMinVersion, min);
        co_await prefs.setString(kNotes, notes ? notes->text : QString());
        co_await prefs.setString(kNotesVersion, notes ? notes->version : QString());
        co_await prefs.setBool(kWinter, winter);
        co_await prefs.setBool(kNewYear, newYear);
        co_await prefs.setBool(kFacebook, facebook);
        co_await prefs.setBool(kDuelActivities, activities);
        co_await prefs.setString(kReels, json::serialize(reels));
        co_await prefs.setString(kSubjects, subjectsText);
        co_await prefs.setString(kEesh, eeshText);
        co_await prefs.setString(kDuelSubjects, duelText);
    } catch (...) {
        // The values stay applied for this run.
    }
}

QCoro::Task<void> RemoteConfig::load()
{
    QPointer<RemoteConfig> self(this);
    co_await restoreCache();
    if (!self)
        co_return;
    if (!m_listening) {
        m_listening = true;
        connect(&AppLocale::instance(), &AppLocale::codeChanged, this, [this] { refresh(); });
    }
    refresh(); // runs on by itself
}

QCoro::Task<void> RemoteConfig::refresh()
{
    QPointer<RemoteConfig> self(this);
    const QString locale = AppLocale::instance().current();
    boost::json::object answer;
    try {
        http::HttpRequest request;
        request.addQuery(QStringLiteral("platform"), QStringLiteral("windows"))
            .addQuery(QStringLiteral("locale"), locale);
        auto reply = m_http->get(QStringLiteral("/api/config"), std::move(request));
        const auto response = co_await std::move(reply);
        if (!response.json.is_object())
            co_return;
        answer = response.json.get_object();
    } catch (...) {
        co_return; // the previous values stay in force
    }
    if (!self || AppLocale::instance().current() != locale)
        co_return;
    apply(answer);
    co_await writeCache();
}

} // namespace zirvel
