#include "app/core/services/api_client.h"

namespace zirvel {

ApiClient& ApiClient::instance()
{
    static ApiClient* client = new ApiClient;
    return *client;
}

ApiClient::ApiClient()
{
    platform::http::HttpClientOptions options;
    options.baseUrl = qEnvironmentVariable("ZIRVEL_BACKEND_URL", QStringLiteral("https://api.zirvel.invalid"));
    options.connectLimit = std::chrono::seconds(15);
    options.receiveLimit = std::chrono::seconds(20);
    m_http = std::make_unique<platform::http::HttpClient>(options);
}

}  // namespace zirvel
