#pragma once
// The data fixture on the local server: the server started for the test, the app's HTTP client
// pointed at it, and a learner registered there and signed in as the app signs one in (the token
// in the secure store, the session set). Each learner is new, so tests never share progress.
#include "data_fixture.h"

#include "app/core/services/token_storage.h"
#include "support/outside_peer.h"
#include "support/server/local_server.h"

namespace zirvel::test {

class LocalServerDataTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        ZIRVEL_REQUIRE_PEER(test_support::LocalServer::available(),
                            "the local server (scripts/setup.sh)");
        ASSERT_TRUE(local.start()) << local.errorText().toStdString();
        auto options = http().options();
        options.baseUrl = local.url().toString();
        http().setOptions(options);
    }
    void TearDown() override
    {
        AuthSession::set(std::nullopt);
        DataTest::TearDown();
    }
    // Whether SetUp left the test to run (the server is there and started).
    bool ready() const { return !IsSkipped() && !HasFatalFailure(); }

    // A new learner of that name on the server, signed in on the app's side.
    test_support::LocalServer::Learner signIn(const QString& name)
    {
        const test_support::LocalServer::Learner learner = local.registerLearner(name);
        EXPECT_FALSE(learner.id.isEmpty()) << name.toStdString();
        runTask(service(tokenStorageProvider).save(learner.token));
        AuthSession::set(learner.id);
        return learner;
    }

    test_support::LocalServer local;
};

}  // namespace zirvel::test
