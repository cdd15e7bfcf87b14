#pragma once
// Build settings: the origins the app talks to and the names the privacy policy gives. The
// defaults are placeholders; a deployment sets them through the environment (ZIRVEL_BACKEND_URL,
// ZIRVEL_GEO_URL, ZIRVEL_SITE_URL, ZIRVEL_SUPPORT_EMAIL, ZIRVEL_TEACHER_DASHBOARD,
// ZIRVEL_OUTSIDE_SERVICES) and tests point the origins at a loopback server with the setters.
#include <QString>

namespace zirvel {

class AppConfig {
public:
    // The API server's origin (scheme and host, no path); request paths begin with "/api/".
    static QString backendBaseUrl();
    // The IP-geolocation service that answers GET /country/ with a two-letter code.
    static QString geoLookupBaseUrl();
    // The product's public web site.
    static QString siteUrl();
    // The address that takes privacy questions and deletion requests.
    static QString supportEmail();
    // The maker's web site where class teachers see their students.
    static QString teacherDashboard();
    // The outside services for push messages, system e-mail and storage, as a reader sees them.
    static QString outsideServices();

    static void setBackendBaseUrl(const QString& url);
    static void setGeoLookupBaseUrl(const QString& url);
    // Back to the build's values (environment included).
    static void reset();
};

} // namespace zirvel
