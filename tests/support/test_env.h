#pragma once
// What a test of the app starts from: a fresh service container (so every service the test
// reaches is new and dies with the test), in-memory preferences and secure store, and fake time
// when asked for. Loopback peers are in support/http and support/socketio.
//
// A fixture holds one for each test; one that must end the services at a given point of its
// tear-down (before its peers stop) holds it in a std::optional and resets it there.
#include "platform/state/services.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_store.h"
#include "platform/time/fake_time.h"

#include <memory>
#include <optional>

namespace test_support {

class TestEnv {
public:
    TestEnv()
        : m_previousPrefs(platform::storage::setPreferences(prefs))
        , m_previousSecure(platform::storage::setSecureStore(secure))
    {
    }
    ~TestEnv()
    {
        m_scope.reset();
        platform::storage::setSecureStore(m_previousSecure);
        platform::storage::setPreferences(m_previousPrefs);
    }
    TestEnv(const TestEnv&) = delete;
    TestEnv& operator=(const TestEnv&) = delete;

    platform::state::ProviderContainer& services() { return m_scope->container(); }
    // Time stands still until the test advances it.
    platform::time::FakeTime& fakeTime()
    {
        if (!m_time)
            m_time.emplace();
        return *m_time;
    }

    const std::shared_ptr<platform::storage::MemoryPreferences> prefs =
        std::make_shared<platform::storage::MemoryPreferences>();
    const std::shared_ptr<platform::storage::FakeSecureStore> secure =
        std::make_shared<platform::storage::FakeSecureStore>();

private:
    std::shared_ptr<platform::storage::Preferences> m_previousPrefs;
    std::shared_ptr<platform::storage::SecureStore> m_previousSecure;
    std::optional<platform::state::ServiceScope> m_scope{std::in_place};
    std::optional<platform::time::FakeTime> m_time;
};

}  // namespace test_support
