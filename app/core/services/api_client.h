#pragma once
// The single HTTP client to the API server.
#include "platform/http/http_client.h"

namespace zirvel {

class ApiClient {
public:
    static ApiClient& instance();
    platform::http::HttpClient& http() { return *m_http; }

private:
    ApiClient();
    std::unique_ptr<platform::http::HttpClient> m_http;
};

}  // namespace zirvel
