#pragma once
#include <QString>
#include <stdexcept>

namespace platform::storage {

// A storage operation that did not complete. Callers decide whether to swallow it.
class StorageError : public std::runtime_error {
public:
    enum class Kind { Io, Corrupt, Unavailable, Timeout, Denied };
    StorageError(Kind kind, const QString& message)
        : std::runtime_error(message.toStdString()), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

}  // namespace platform::storage
