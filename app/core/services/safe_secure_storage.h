#pragma once
// The app's view of the platform's secure credential store, by string key.
#include <QCoroTask>
#include <QString>
#include <optional>

namespace zirvel {

class SafeSecureStorage {
public:
    static SafeSecureStorage& instance();

    // Errors of the store (StorageError) reach the caller.
    QCoro::Task<std::optional<QString>> read(QString key);
    QCoro::Task<void> write(QString key, QString value);
    QCoro::Task<void> remove(QString key);
};

} // namespace zirvel
