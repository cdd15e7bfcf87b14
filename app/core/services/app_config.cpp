#include "app/core/services/app_config.h"

#include <optional>

namespace zirvel {

namespace {
const char* const kBackendDefault = "https://api.zirvel.example";
const char* const kGeoDefault = "https://geo.zirvel.example";
const char* const kSiteDefault = "https://zirvel.example";
const char* const kSupportEmailDefault = "support@zirvel.example";
const char* const kDashboardDefault = "teacher.zirvel.example";
const char* const kServicesDefault = "push.example, mail.example, storage.example";

std::optional<QString> g_backend;
std::optional<QString> g_geo;

QString setting(const char* variable, const char* fallback)
{
    const QString value = qEnvironmentVariable(variable).trimmed();
    QString url = value.isEmpty() ? QString::fromLatin1(fallback) : value;
    while (url.endsWith(u'/'))
        url.chop(1);
    return url;
}
} // namespace

QString AppConfig::backendBaseUrl()
{
    return g_backend ? *g_backend : setting("ZIRVEL_BACKEND_URL", kBackendDefault);
}

QString AppConfig::geoLookupBaseUrl()
{
    return g_geo ? *g_geo : setting("ZIRVEL_GEO_URL", kGeoDefault);
}

QString AppConfig::siteUrl()
{
    return setting("ZIRVEL_SITE_URL", kSiteDefault);
}

QString AppConfig::supportEmail()
{
    return setting("ZIRVEL_SUPPORT_EMAIL", kSupportEmailDefault);
}

QString AppConfig::teacherDashboard()
{
    return setting("ZIRVEL_TEACHER_DASHBOARD", kDashboardDefault);
}

QString AppConfig::outsideServices()
{
    return setting("ZIRVEL_OUTSIDE_SERVICES", kServicesDefault);
}

void AppConfig::setBackendBaseUrl(const QString& url)
{
    g_backend = url;
}

void AppConfig::setGeoLookupBaseUrl(const QString& url)
{
    g_geo = url;
}

void AppConfig::reset()
{
    g_backend.reset();
    g_geo.reset();
}

} // namespace zirvel
