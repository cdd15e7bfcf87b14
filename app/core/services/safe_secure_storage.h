#pragma once
// The app's view of the platform's secure credential store, by string key.
#include "platform/state/services.h"

#include <QCoroTask>
#include <QString>
#include <optional>

namespace zirvel {

class SafeSecureStorage {
public:
    // Errors of the store (StorageError) reach the caller.
    QCoro::Task<std::optional<QString>> read(QString key);
    QCoro::Task<void> write(QString key, QString value);
    QCoro::Task<void> remove(QString key);
};

extern const platform::state::ServiceProvider<SafeSecureStorage> safeSecureStorageProvider;

} // namespace zirvel
