#include "platform/storage/app_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <memory>

namespace platform::storage {

namespace {
void ensureParent(const QString& path)
{
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir))
        throw StorageError(StorageError::Kind::Io, QStringLiteral("cannot create folder"));
}
}  // namespace

struct AtomicFileWriter::Impl {
    QSaveFile file;
    bool committed = false;
};

AtomicFileWriter::AtomicFileWriter(QString path) : d(new Impl)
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

AppFiles::AppFiles(QString root) : m_root(QDir(root).absolutePath()) {}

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

namespace {
std::unique_ptr<AppFiles>& current()
{
    static std::unique_ptr<AppFiles> files;
    return files;
}
}  // namespace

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

}  // namespace platform::storage
