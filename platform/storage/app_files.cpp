#include "platform/storage/app_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <filesystem>
#include <memory>
#include <system_error>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform::storage {

namespace {
void ensureParent(const QString& path)
{
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir))
        throw StorageError(StorageError::Kind::Io, QStringLiteral("cannot create folder"));
}
} // namespace

struct AtomicFileWriter::Impl {
    QSaveFile file;
    bool committed = false;
};

AtomicFileWriter::AtomicFileWriter(QString path)
    : d(new Impl)
{
    ensureParent(path);
    d->file.setFileName(path);
    if (!d->file.open(QIODevice::WriteOnly))
        throw StorageError(StorageError::Kind::Io, d->file.errorString());
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (!d->committed)
        d->file.cancelWriting();
    delete d;
}

void AtomicFileWriter::write(const QByteArray& bytes)
{
    if (d->file.write(bytes) != bytes.size())
        throw StorageError(StorageError::Kind::Io, d->file.errorString());
}

void AtomicFileWriter::commit()
{
    // QSaveFile flushes and syncs the temporary file before renaming it over the target.
    if (!d->file.commit())
        throw StorageError(StorageError::Kind::Io, d->file.errorString());
    d->committed = true;
}

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    AtomicFileWriter writer(path);
    writer.write(bytes);
    writer.commit();
}

namespace {
std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}
} // namespace

void renameReplacing(const QString& from, const QString& to, int attempts)
{
    std::error_code error;
    unsigned long waitMs = 20;
    for (int i = 0; i < std::max(1, attempts); ++i) {
        if (i > 0) {
            QThread::msleep(waitMs);
            waitMs *= 2;
        }
        // std::filesystem::rename replaces the target in one step on every platform.
        std::filesystem::rename(fsPath(from), fsPath(to), error);
        if (!error)
            return;
    }
    throw StorageError(StorageError::Kind::Io,
                       QStringLiteral("cannot move %1 to %2: %3")
                           .arg(from, to, QString::fromStdString(error.message())));
}

std::optional<QString> setAsideBroken(const QString& path)
{
    const QString base = path + QStringLiteral(".broken");
    for (int n = 1; n < 1000; ++n) {
        const QString aside = n == 1 ? base : base + u'.' + QString::number(n);
        if (QFileInfo::exists(aside))
            continue;
        if (QFile::rename(path, aside))  // never replaces: a name taken meanwhile fails here
            return aside;
        if (!QFileInfo::exists(aside))
            return std::nullopt;  // failed for another reason than the name
    }
    return std::nullopt;
}

void copyReplacing(const QString& from, const QString& to)
{
    ensureParent(to);
    const QString temporary = to + QStringLiteral(".copy");
    QFile::remove(temporary);
    if (!QFile::copy(from, temporary))
        throw StorageError(StorageError::Kind::Io,
                           QStringLiteral("cannot copy %1 to %2").arg(from, to));
    try {
        renameReplacing(temporary, to);
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
}

bool fileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

std::optional<qint64> fileSize(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return info.size();
}

void makePath(const QString& dir)
{
    if (!QDir().mkpath(dir))
        throw StorageError(StorageError::Kind::Io,
                           QStringLiteral("cannot create folder %1").arg(dir));
}

struct PartFileWriter::Impl {
    QFile file;
    bool open = false;
};

PartFileWriter::PartFileWriter(QString target)
    : m_target(std::move(target))
    , m_partPath(partPathOf(m_target))
    , d(std::make_unique<Impl>())
{
    ensureParent(m_target);
    d->file.setFileName(m_partPath);
    if (!d->file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw StorageError(StorageError::Kind::Io, d->file.errorString());
    d->open = true;
}

PartFileWriter::~PartFileWriter()
{
    abandon();
}

void PartFileWriter::write(const QByteArray& bytes)
{
    if (!d->open)
        throw StorageError(StorageError::Kind::Io, QStringLiteral("part file is closed"));
    if (d->file.write(bytes) != bytes.size())
        throw StorageError(StorageError::Kind::Io, d->file.errorString());
    m_written += bytes.size();
}

void PartFileWriter::finish()
{
    if (!d->open)
        throw StorageError(StorageError::Kind::Io, QStringLiteral("part file is closed"));
    bool synced = d->file.flush();
#ifdef Q_OS_UNIX
    synced = synced && d->file.handle() >= 0 && ::fsync(d->file.handle()) == 0;
#endif
    if (!synced) {
        const QString message = d->file.errorString();
        abandon();
        throw StorageError(StorageError::Kind::Io, message);
    }
    d->file.close();
    d->open = false;
    try {
        renameReplacing(m_partPath, m_target);
    } catch (...) {
        QFile::remove(m_partPath);
        throw;
    }
}

void PartFileWriter::abandon()
{
    if (!d->open)
        return;
    d->file.close();
    d->open = false;
    QFile::remove(m_partPath);
}

AppFiles::AppFiles(QString root)
    : m_root(QDir(root).absolutePath())
{
}

QString AppFiles::path(const QString& relative) const
{
    const QString cleaned = QDir::cleanPath(QDir(m_root).filePath(relative));
    if (cleaned != m_root && !cleaned.startsWith(m_root + QLatin1Char('/')))
        throw StorageError(StorageError::Kind::Denied, QStringLiteral("path outside app folder"));
    return cleaned;
}

std::optional<QByteArray> AppFiles::read(const QString& relative) const
{
    QFile file(path(relative));
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw StorageError(StorageError::Kind::Io, file.errorString());
    return file.readAll();
}

void AppFiles::write(const QString& relative, const QByteArray& bytes) const
{
    writeFileAtomically(path(relative), bytes);
}

bool AppFiles::remove(const QString& relative) const
{
    return QFile::remove(path(relative));
}

bool AppFiles::exists(const QString& relative) const
{
    return QFileInfo::exists(path(relative));
}

std::optional<QDateTime> AppFiles::modified(const QString& relative) const
{
    const QFileInfo info(path(relative));
    if (!info.exists())
        return std::nullopt;
    return info.lastModified();
}

QStringList AppFiles::list(const QString& relativeDir) const
{
    return QDir(path(relativeDir)).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

std::optional<qint64> AppFiles::size(const QString& relative) const
{
    return fileSize(path(relative));
}

void AppFiles::rename(const QString& fromRelative, const QString& toRelative) const
{
    renameReplacing(path(fromRelative), path(toRelative));
}

void AppFiles::copy(const QString& fromRelative, const QString& toRelative) const
{
    copyReplacing(path(fromRelative), path(toRelative));
}

void AppFiles::makePath(const QString& relativeDir) const
{
    storage::makePath(path(relativeDir));
}

namespace {
std::unique_ptr<AppFiles>& current()
{
    static std::unique_ptr<AppFiles> files;
    return files;
}
} // namespace

AppFiles& appFiles()
{
    auto& files = current();
    if (!files) {
        QString root = qEnvironmentVariable("ZIRVEL_APP_SUPPORT_DIR");
        if (root.isEmpty())
            root = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        files = std::make_unique<AppFiles>(root);
    }
    return *files;
}

void setAppFilesRoot(const QString& root)
{
    current() = std::make_unique<AppFiles>(root);
}

} // namespace platform::storage
