#pragma once
// The one HTTP client to the API server. Every request carries the session token (unless its
// extras hold "noAuth" = true), the device id and kind and the UI language; a 401 for the token
// that is still stored ends the session.
#include "platform/http/http_client.h"

#include <QString>
#include <memory>
#include <optional>

namespace zirvel {

class ApiClient {
public:
    static ApiClient& instance();
    // Drops the instance; the next use builds one from the current settings (tests).
    static void resetForTest();

    platform::http::HttpClient& http() { return *m_http; }

    // The paths on which a 401 is an answer to the user's input, not an ended session.
    static bool isAuthExempt(const QString& path);

    ~ApiClient();

private:
    ApiClient();
    QCoro::Task<void> onRequest(platform::http::HttpRequest& request);
    QCoro::Task<void> onError(const platform::http::HttpRequest& request,
                              const platform::http::HttpError& error);

    std::unique_ptr<platform::http::HttpClient> m_http;
};

} // namespace zirvel
