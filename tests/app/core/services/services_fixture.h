#pragma once
// A clean set of services for each test: fake preferences and secure store, the API origin on a
// loopback server, and a fresh service container.
#include "app/core/l10n/app_locale.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/services/api_client.h"
#include "app/core/services/app_config.h"
#include "app/core/services/auth_session.h"
#include "app/core/services/device_id.h"
#include "app/core/services/device_kind.h"
#include "app/core/services/error_reporter.h"
#include "app/core/services/geo_country.h"
#include "app/core/services/remote_config.h"
#include "app/core/services/session_events.h"
#include "app/core/services/token_storage.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_store.h"
#include "support/http/test_http_server.h"
#include "support/run_task.h"
#include "support/test_env.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <gtest/gtest.h>

namespace zirvel::test {

// A secure store that records the order of its operations.
class RecordingSecureStore final : public platform::storage::SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(const QString& key) override
    {
        if (failing)
            throw platform::storage::StorageError(
                platform::storage::StorageError::Kind::Unavailable, QStringLiteral("no keyring"));
        const auto it = values.find(key);
        co_return it == values.end() ? std::nullopt : std::optional<QString>(it->second);
    }
    QCoro::Task<void> write(const QString& key, const QString& value) override
    {
        if (failing)
            throw platform::storage::StorageError(
                platform::storage::StorageError::Kind::Unavailable, QStringLiteral("no keyring"));
        log.push_back("write " + key.toStdString());
        values[key] = value;
        co_return;
    }
    QCoro::Task<void> remove(const QString& key) override
    {
        if (failing)
            throw platform::storage::StorageError(
                platform::storage::StorageError::Kind::Unavailable, QStringLiteral("no keyring"));
        log.push_back("delete " + key.toStdString());
        values.erase(key);
        co_return;
    }

    std::map<QString, QString> values;
    std::vector<std::string> log;
    bool failing = false;
};

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousPrefs = platform::storage::setPreferences(prefs);
        previousStore = platform::storage::setSecureStore(store);
        AppConfig::setBackendBaseUrl(server.baseUrl());
        AppConfig::setGeoLookupBaseUrl(server.baseUrl());
    }
    void TearDown() override
    {
        runTask(L10n::current().load(QStringLiteral("mn")));
        AppConfig::reset();
        platform::storage::setPreferences(previousPrefs);
        platform::storage::setSecureStore(previousStore);
    }

    // The body as JSON (null when it is not JSON).
    static boost::json::value bodyOf(const QHttpServerRequest& request)
    {
        boost::system::error_code ec;
        const QByteArray body = request.body();
        auto value =
            boost::json::parse(boost::json::string_view(body.constData(), body.size()), ec);
        return ec ? boost::json::value() : value;
    }
    static QHttpServerResponse
    jsonResponse(const boost::json::value& body,
                 QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok)
    {
        return QHttpServerResponse("application/json",
                                   QByteArray::fromStdString(boost::json::serialize(body)), status);
    }

    // Fresh services for each test; the fixture's own stores go over the env's.
    test_support::TestEnv env;
    test_support::http::TestHttpServer server;
    std::shared_ptr<platform::storage::MemoryPreferences> prefs =
        std::make_shared<platform::storage::MemoryPreferences>();
    std::shared_ptr<RecordingSecureStore> store = std::make_shared<RecordingSecureStore>();
    std::shared_ptr<platform::storage::Preferences> previousPrefs;
    std::shared_ptr<platform::storage::SecureStore> previousStore;
};

} // namespace zirvel::test
