#pragma once
#include <QByteArray>
#include <QString>

namespace platform::app {

// Lower-case hex SHA-256 of the bytes.
QString sha256Hex(const QByteArray& bytes);
QByteArray sha256(const QByteArray& bytes);
// SHA-256 of a file read in chunks; empty when the file cannot be read.
QString sha256FileHex(const QString& path);
// URL-safe base64 without padding.
QString base64Url(const QByteArray& bytes);
QByteArray fromBase64Url(const QString& text);
// Cryptographically strong random bytes (for PKCE verifiers and states).
QByteArray secureRandomBytes(int count);

}  // namespace platform::app
