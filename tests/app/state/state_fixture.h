#pragma once
// The scripted API of the data tests plus a provider container, a test token and helpers that
// let the event loop run while the fake clock stands still.
#include "../data/data_fixture.h"

#include "app/core/services/token_storage.h"
#include "app/state/auth_controller.h"
#include "platform/state/providers.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace zirvel::test {

inline const char* kUserJson =
    R"({"_id":"u1","email":"a@b.mn","name":"Bat","hasPassword":true,"linkedProviders":[],"canChangeName":true})";

// The server's reply carrying a user.
inline std::string userReply(const char* user = kUserJson)
{
    return std::string(R"({"user":)") + user + "}";
}

// A sign-in reply: the token and the user.
inline std::string loginReply(const char* user = kUserJson)
{
    return std::string(R"({"token":"t2","user":)") + user + "}";
}

class StateTest : public DataTest {
protected:
    void SetUp() override { DataTest::SetUp(); }
    void TearDown() override
    {
        container.reset();
        DataTest::TearDown();
    }

    // Runs the event loop (real time) until `done` holds; false when it never did.
    static bool waitUntil(const std::function<bool()>& done, int limitMs = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > limitMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
    // Lets pending replies and deferred work land.
    static void settle(int ms = 150)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    void storeToken() { runTask(service(tokenStorageProvider).save(QStringLiteral("tok"))); }
    void storeCachedUser(const char* json = kUserJson)
    {
        runTask(service(tokenStorageProvider).saveUser(QString::fromUtf8(json)));
    }

    platform::state::ProviderContainer& c()
    {
        if (!container)
            container = std::make_unique<platform::state::ProviderContainer>(overrides);
        return *container;
    }
    AuthState auth() { return c().read(authControllerProvider); }
    std::shared_ptr<AuthController> controller() { return c().notifier(authControllerProvider); }
    // Reads the controller and waits until the start-up restore has decided.
    AuthState restored()
    {
        auth();
        EXPECT_TRUE(waitUntil([&] { return !auth().loading; }));
        return auth();
    }
    int calls(const QString& prefix) const { return int(api.callsTo(prefix).size()); }

    std::vector<platform::state::Override> overrides;
    std::unique_ptr<platform::state::ProviderContainer> container;
};

}  // namespace zirvel::test
