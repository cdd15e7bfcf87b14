#include "app/core/services/geo_country.h"

#include "app/core/services/app_config.h"
#include "platform/http/http_client.h"
#include "platform/state/services.h"
#include "platform/state/shared_future.h"
#include "platform/storage/preferences.h"

#include <QRegularExpression>

namespace zirvel {

namespace http = platform::http;
using namespace std::chrono_literals;

namespace {
const QString kCountryKey = QStringLiteral("geo_country_code");

struct State {
    // Starts from a value that is then cleared: g++ 12 falsely warns about moving an empty
    // optional into a notifier.
    State() { code.setValue(std::nullopt); }
    platform::state::Notifier<std::optional<QString>> code{QString()};
    platform::state::SharedRun<void> lookups;
    std::unique_ptr<http::HttpClient> client;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    ~State() { *alive = false; }
};

const platform::state::ServiceProvider<State>
    geoCountryProvider("geoCountry",
                       [](platform::state::Ref&) { return std::make_shared<State>(); });

State& state()
{
    return service(geoCountryProvider);
}

http::HttpClient& lookupClient(State& s)
{
    if (!s.client) {
        http::HttpClientOptions options;
        options.baseUrl = AppConfig::geoLookupBaseUrl();
        options.connectLimit = 6s;
        options.receiveLimit = 6s;
        options.headers.set("User-Agent",
                            "ZirvelChem/1.0 (+" + AppConfig::siteUrl().toUtf8() + ")");
        s.client = std::make_unique<http::HttpClient>(std::move(options));
    }
    return *s.client;
}

QCoro::Task<void> lookup(State* owner)
{
    const std::weak_ptr<bool> alive = owner->alive;
    std::optional<QString> found;
    try {
        http::HttpRequest request;
        request.setResponseType(http::ResponseType::text);
        auto reply = lookupClient(*owner).get(QStringLiteral("/country/"), std::move(request));
        const auto response = co_await std::move(reply);
        const QString text = response.text().trimmed().toUpper();
        static const QRegularExpression twoLetters(QStringLiteral("^[A-Z]{2}$"));
        if (twoLetters.match(text).hasMatch())
            found = text;
    } catch (...) {
        found.reset(); // silent: the next start tries again
    }
    if (!found || alive.expired())
        co_return;  // its services ended meanwhile
    owner->code.setValue(found);
    try {
        co_await platform::storage::preferences().setString(kCountryKey, *found);
    } catch (...) {
    }
}
} // namespace

platform::state::Notifier<std::optional<QString>>& GeoCountry::code()
{
    return state().code;
}

std::optional<QString> GeoCountry::current()
{
    return state().code.value();
}

void GeoCountry::setCurrent(std::optional<QString> code)
{
    state().code.setValue(std::move(code));
}

QCoro::Task<void> GeoCountry::init()
{
    std::optional<QString> stored;
    try {
        stored = co_await platform::storage::preferences().getString(kCountryKey);
    } catch (...) {
        stored.reset();
    }
    if (stored && stored->isEmpty())
        stored.reset();
    setCurrent(stored);
    if (!stored)
        refresh(); // runs on by itself
}

QCoro::Task<void> GeoCountry::refresh()
{
    State& s = state();
    if (s.code.value())
        co_return;
    auto running = s.lookups.run([owner = &s] { return lookup(owner); });
    co_await running.wait();
}

} // namespace zirvel
