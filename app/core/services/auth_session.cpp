#include "app/core/services/auth_session.h"

namespace zirvel {

const platform::state::ServiceProvider<SignedInUser>
    signedInUserProvider("signedInUser",
                         [](platform::state::Ref&) { return std::make_shared<SignedInUser>(); });

const std::optional<QString>& AuthSession::userId()
{
    return service(signedInUserProvider).userId;
}

quint64 AuthSession::generation()
{
    return service(signedInUserProvider).generation;
}

void AuthSession::set(const std::optional<QString>& userId)
{
    SignedInUser& user = service(signedInUserProvider);
    if (userId == user.userId)
        return;
    user.userId = userId;
    ++user.generation;
}

} // namespace zirvel
