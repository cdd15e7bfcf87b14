#pragma once
// The session token and the cached signed-in user, kept in the secure credential store.
//
// Where the desktop has no usable keyring every store call fails; the values are then kept in
// memory for this run only, so a sign-in still works until the app closes and a guest is never
// blocked by the missing store.
#include "platform/state/services.h"

#include <QCoroTask>
#include <QString>
#include <optional>

namespace zirvel {

class TokenStorage {
public:
    QCoro::Task<std::optional<QString>> read();
    QCoro::Task<void> save(QString token);
    // Removes the token, then the cached user.
    QCoro::Task<void> clear();
    QCoro::Task<std::optional<QString>> readUser();
    QCoro::Task<void> saveUser(QString json);
    // True while the token lives only in memory because the secure store failed: the sign-in
    // ends when the app closes, and the user should be told so.
    bool tokenKeptForThisRunOnly() const { return m_token.storeFailed && m_token.value; }

private:
    struct Entry {
        bool storeFailed = false;
        std::optional<QString> value;
    };
    QCoro::Task<std::optional<QString>> readEntry(QString key, Entry* entry);
    QCoro::Task<void> writeEntry(QString key, std::optional<QString> value, Entry* entry);

    Entry m_token;
    Entry m_user;
};

extern const platform::state::ServiceProvider<TokenStorage> tokenStorageProvider;

} // namespace zirvel
