#pragma once
#include <QString>
#include <optional>

namespace zirvel {

// The signed-in user's id and a generation that grows on every change of user.
class AuthSession {
public:
    static std::optional<QString> userId();
    static quint64 generation();
    static void set(const std::optional<QString>& userId);
};

}  // namespace zirvel
