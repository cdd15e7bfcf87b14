#pragma once
#include <QByteArray>
#include <QString>

struct evp_md_ctx_st;

namespace platform::app {

// SHA-256 fed piece by piece (a blob hashed while it is inflated, never read twice). libcrypto's
// digest uses the CPU's SHA instructions where present: about ten times Qt's own code here.
class Sha256Stream {
public:
    Sha256Stream();
    ~Sha256Stream();
    Sha256Stream(const Sha256Stream&) = delete;
    Sha256Stream& operator=(const Sha256Stream&) = delete;

    void add(const char* data, qsizetype size);
    void add(const QByteArray& bytes) { add(bytes.constData(), bytes.size()); }
    // The 32-byte digest; the stream starts over afterwards.
    QByteArray result();
    QString resultHex() { return QString::fromLatin1(result().toHex()); }

private:
    evp_md_ctx_st* m_ctx;
};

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
