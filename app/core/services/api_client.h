#pragma once
// The one HTTP client to the API server. Every request carries the session token (unless its
// extras hold "noAuth" = true), the device id and kind and the UI language; a 401 for the token
// that is still stored ends the session.
#include "platform/http/http_client.h"
#include "platform/state/services.h"

#include <QString>
#include <memory>
#include <optional>

namespace zirvel {

class ApiClient {
public:
    // Built from the current settings (the backend address).
    ApiClient();
    ~ApiClient();
    ApiClient(const ApiClient&) = delete;
    ApiClient& operator=(const ApiClient&) = delete;

    platform::http::HttpClient& http() { return *m_http; }

    // The paths on which a 401 is an answer to the user's input, not an ended session.
    static bool isAuthExempt(const QString& path);

private:
    QCoro::Task<void> onRequest(platform::http::HttpRequest& request);
    QCoro::Task<void> onError(const platform::http::HttpRequest& request,
                              const platform::http::HttpError& error);

    std::unique_ptr<platform::http::HttpClient> m_http;
    // Hash of the token whose expiry was last acted on: further 401s of requests that carried
    // it (sent in parallel) end nothing more.
    std::optional<QString> m_endedToken;
};

extern const platform::state::ServiceProvider<ApiClient> apiClientProvider;

} // namespace zirvel
