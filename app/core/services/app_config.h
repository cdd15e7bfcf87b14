#pragma once
// Build settings: the origins the app talks to. The defaults are placeholders; a deployment sets
// them through the environment (ZIRVEL_BACKEND_URL, ZIRVEL_GEO_URL, ZIRVEL_SITE_URL) and tests
// point them at a loopback server with the setters.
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

    static void setBackendBaseUrl(const QString& url);
    static void setGeoLookupBaseUrl(const QString& url);
    // Back to the build's values (environment included).
    static void reset();
};

} // namespace zirvel
