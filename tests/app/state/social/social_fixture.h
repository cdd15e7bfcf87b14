#pragma once
// The app state the social controllers run in: a fresh socket per test, the signed-in user's
// record from the server, and socket events injected by hand.
#include "../state_fixture.h"

#include "app/core/services/socket_service.h"

namespace zirvel::test {

class SocialStateTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        api.handler = [this](const ApiCall& call) {
            if (call.path == "/api/me")
                return ApiReply{200, userReply()};
            return reply(call);
        };
    }
    // The server's answer to every request but the user's own record.
    virtual ApiReply reply(const ApiCall& call) = 0;

    void signedIn()
    {
        storeToken();
        storeCachedUser();
        restored();
    }
    static void event(const char* name, const char* data)
    {
        service(socketServiceProvider)
            .deliverForTest(SocketEvent{QString::fromUtf8(name), json::parse(data).as_object()});
    }
    void switchUser(const char* id)
    {
        const std::string user = std::string(R"({"_id":")") + id + R"(","email":"c@d.mn"})";
        controller()->publish(
            AuthState{AppUser::fromJson(json::parse(user).as_object()), false, std::nullopt});
    }
};

}  // namespace zirvel::test
