#pragma once
// Memory preferences, and a provider container whose sign-in state the test sets by hand.
#include "app/data/models/app_user.h"
#include "app/state/auth_controller.h"
#include "platform/state/providers.h"
#include "platform/storage/preferences.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace zirvel::test {

inline AppUser userWithId(const QString& id)
{
    boost::json::object json;
    json["_id"] = id.toStdString();
    json["email"] = "a@b.mn";
    json["name"] = "Bat";
    return AppUser::fromJson(json);
}

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.emplace();
        prefs = env->prefs;
    }
    void TearDown() override
    {
        container.reset();
        env.reset();
    }

    // A sign-in controller that never restores by itself: it stays loading until told.
    static platform::state::Override manualSignIn()
    {
        return authControllerProvider.overrideWith([](platform::state::Ref& ref) {
            return std::make_shared<AuthController>(ref.container(), ref.read(authRepoProvider),
                                                    ref.read(progressRepoProvider));
        });
    }

    platform::state::ProviderContainer& c()
    {
        if (!container) {
            overrides.push_back(manualSignIn());
            container = std::make_unique<platform::state::ProviderContainer>(overrides);
        }
        return *container;
    }
    void signIn(std::optional<QString> userId, bool loading = false)
    {
        AuthState state;
        state.loading = loading;
        if (userId)
            state.user = userWithId(*userId);
        c().notifier(authControllerProvider)->publish(state);
    }

    // Fresh services and preferences for each test.
    std::optional<test_support::TestEnv> env;
    std::shared_ptr<platform::storage::MemoryPreferences> prefs;
    std::vector<platform::state::Override> overrides;
    std::unique_ptr<platform::state::ProviderContainer> container;
};

}  // namespace zirvel::test
