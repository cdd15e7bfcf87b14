#pragma once
// The stored session token and cached user, in the secure credential store.
#include <QCoroTask>
#include <QString>
#include <optional>

namespace zirvel {

class TokenStorage {
public:
    static TokenStorage& instance();
    QCoro::Task<std::optional<QString>> read();
    QCoro::Task<void> save(const QString& token);
    QCoro::Task<void> clear();
    QCoro::Task<std::optional<QString>> readUser();
    QCoro::Task<void> saveUser(const QString& json);
};

}  // namespace zirvel
