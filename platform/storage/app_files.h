#pragma once
// The app's own folder for files (content store, updates, caches). Writes are atomic: a reader
// sees either the old file or the new one, never a half-written one.
#include "platform/storage/storage_error.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::storage {

// Writes to a temporary file beside the target, flushes it to disk and renames it over the
// target. Throws StorageError on failure; the old file is then untouched.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

// The two halves of an atomic write, for callers that stream a large file: prepare() writes the
// temporary file, commit() replaces the target. Destroyed without commit(), it leaves the target
// as it was and removes the temporary file.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(QString path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void write(const QByteArray& bytes);
    void commit();

private:
    struct Impl;
    Impl* d;
};

class AppFiles {
public:
    explicit AppFiles(QString root);
    const QString& root() const { return m_root; }

    // Absolute path of a relative name ("blobs/ab12"); names that leave the root are refused.
    QString path(const QString& relative) const;

    std::optional<QByteArray> read(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes) const;
    bool remove(const QString& relative) const;
    bool exists(const QString& relative) const;
    std::optional<QDateTime> modified(const QString& relative) const;
    // File names (not folders) directly inside a relative folder, sorted.
    QStringList list(const QString& relativeDir) const;

private:
    QString m_root;
};

// The process-wide app-support folder (the platform's application data location, or
// $ZIRVEL_APP_SUPPORT_DIR when set).
AppFiles& appFiles();
void setAppFilesRoot(const QString& root);

}  // namespace platform::storage
