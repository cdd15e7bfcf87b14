#include "app/core/l10n/app_locale.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/app/system.h"
#include "platform/storage/preferences.h"

#include <QLocale>
#include <QRegularExpression>

namespace zirvel {

namespace {
const QString kLocaleKey = QStringLiteral("app_locale_v1");
const QString kAdminKey = QStringLiteral("admin_locale_applied_v1");
}  // namespace

const platform::state::ServiceProvider<AppLocale>
    appLocaleProvider("appLocale",
                      [](platform::state::Ref&) { return std::make_shared<AppLocale>(); });

const QStringList& AppLocale::supportedCodes()
{
    static const QStringList codes{"mn", "ru", "kk", "uz", "ky", "en", "de", "fr", "es", "pl", "sv"};
    return codes;
}

bool AppLocale::isSupported(const QString& code)
{
    return supportedCodes().contains(code);
}

QCoro::Task<void> AppLocale::init()
{
    std::optional<QString> saved;
    try {
        saved = co_await platform::storage::preferences().getString(kLocaleKey);
    } catch (...) {
        saved.reset();  // an unreadable store counts as no choice
    }
    m_hasChosen = saved && isSupported(*saved);
    const QString code = m_hasChosen ? *saved : suggested();
    co_await L10n::current().load(code);
    if (m_code != code) {
        m_code = code;
        Q_EMIT codeChanged(m_code);
    }
}

QCoro::Task<void> AppLocale::set(const QString& code)
{
    if (!isSupported(code))
        co_return;
    m_hasChosen = true;
    try {
        co_await platform::storage::preferences().setString(kLocaleKey, code);
    } catch (...) {
        // The choice still applies for this run.
    }
    co_await L10n::current().load(code);
    if (m_code != code) {
        m_code = code;
        Q_EMIT codeChanged(m_code);
    }
}

QCoro::Task<void> AppLocale::applyAdminLocale(const QString& code)
{
    if (!isSupported(code))
        co_return;
    std::optional<QString> applied;
    try {
        applied = co_await platform::storage::preferences().getString(kAdminKey);
    } catch (...) {
        applied.reset();
    }
    if (applied == code)
        co_return;  // applied once already; the user may have chosen another language since
    co_await set(code);
    try {
        co_await platform::storage::preferences().setString(kAdminKey, code);
    } catch (...) {
    }
}

QString AppLocale::suggested() const
{
    return resolveFromDevice(m_deviceLocales.value_or(platform::app::deviceLocales()), GeoCountry::current());
}

QString AppLocale::resolveFromDevice(const QStringList& deviceLocales,
                                     const std::optional<QString>& countryCode)
{
    if (countryCode == u"MN")
        return QStringLiteral("mn");
    const auto language = [](const QString& tag) {
        return tag.section(QRegularExpression(QStringLiteral("[-_]")), 0, 0).toLower();
    };
    for (const QString& tag : deviceLocales) {
        const QString lang = language(tag);
        if (isSupported(lang)) {
            if (lang != u"en")
                return lang;
            break;
        }
    }
    bool anySupported = false;
    for (const QString& tag : deviceLocales)
        anySupported = anySupported || isSupported(language(tag));
    if (!anySupported) {
        static const QStringList russianRegions{"KZ", "KG", "UZ", "TJ", "TM", "BY", "AM", "AZ", "GE", "MD"};
        for (const QString& tag : deviceLocales) {
            // The region is the first two-letter subtag after the language ("zh-Hans-KZ").
            const QStringList parts = tag.split(QRegularExpression(QStringLiteral("[-_]")));
            for (qsizetype i = 1; i < parts.size(); ++i) {
                if (parts[i].size() == 2) {
                    if (russianRegions.contains(parts[i].toUpper()))
                        return QStringLiteral("ru");
                    break;
                }
            }
        }
    }
    return countryCode ? QStringLiteral("en") : QStringLiteral("mn");
}

}  // namespace zirvel
