#pragma once
// Who is signed in, and a generation that grows on every change of user: a long request notes
// it before it starts and drops its result when it differs afterwards.
#include "platform/state/services.h"

#include <QString>
#include <optional>

namespace zirvel {

class AuthSession {
public:
    static const std::optional<QString>& userId();
    static quint64 generation();
    // Called by the sign-in controller on every change of its state.
    static void set(const std::optional<QString>& userId);
};

struct SignedInUser {
    std::optional<QString> userId;
    quint64 generation = 0;
};
extern const platform::state::ServiceProvider<SignedInUser> signedInUserProvider;

} // namespace zirvel
