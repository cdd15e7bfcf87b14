#include "app/core/services/auth_session.h"

namespace zirvel {

namespace {
std::optional<QString> g_userId;
quint64 g_generation = 0;
} // namespace

const std::optional<QString>& AuthSession::userId()
{
    return g_userId;
}

quint64 AuthSession::generation()
{
    return g_generation;
}

void AuthSession::set(const std::optional<QString>& userId)
{
    if (userId == g_userId)
        return;
    g_userId = userId;
    ++g_generation;
}

void AuthSession::resetForTest()
{
    g_userId.reset();
    g_generation = 0;
}

} // namespace zirvel
