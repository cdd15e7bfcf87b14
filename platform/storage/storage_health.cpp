#include "platform/storage/storage_health.h"

#include <QThread>

namespace platform::storage {

WriteTrouble troubleOf(StorageError::Kind kind)
{
    switch (kind) {
    case StorageError::Kind::Full:
        return WriteTrouble::full;
    case StorageError::Kind::ReadOnly:
        return WriteTrouble::readOnly;
    default:
        return WriteTrouble::failing;
    }
}

const platform::state::ServiceProvider<StorageHealth>
    storageHealthProvider("storageHealth",
                          [](platform::state::Ref&) { return std::make_shared<StorageHealth>(); });

WriteTrouble StorageHealth::trouble() const
{
    const std::lock_guard lock(m_mutex);
    return m_trouble;
}

QString StorageHealth::troubleDetail() const
{
    const std::lock_guard lock(m_mutex);
    return m_detail;
}

std::vector<DamagedFile> StorageHealth::damaged() const
{
    const std::lock_guard lock(m_mutex);
    return m_damaged;
}

void StorageHealth::reportWriteFailed(const StorageError& error)
{
    const WriteTrouble trouble = troubleOf(error.kind());
    const QString detail = QString::fromStdString(error.what());
    {
        const std::lock_guard lock(m_mutex);
        const bool same = m_trouble == trouble;
        m_trouble = trouble;
        m_detail = detail;
        if (same)
            return;
    }
    qWarning("storage: a write failed, kept in memory: %s", qPrintable(detail));
    notify();
}

void StorageHealth::reportWritesCaughtUp()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_trouble == WriteTrouble::none)
            return;
        m_trouble = WriteTrouble::none;
        m_detail.clear();
    }
    qInfo("storage: writes go through again; nothing waits in memory");
    notify();
}

void StorageHealth::reportDamaged(DamagedFile file)
{
    qWarning("storage: %s was damaged (kept as %s); read %s instead", qPrintable(file.path),
             file.keptAt.isEmpty() ? "nothing" : qPrintable(file.keptAt),
             file.recovery == Recovery::backup     ? "its last good copy"
             : file.recovery == Recovery::salvaged ? "what was readable"
             : file.recovery == Recovery::trimmed  ? "it without the members past the limits"
                                                   : "nothing");
    {
        const std::lock_guard lock(m_mutex);
        m_damaged.push_back(std::move(file));
    }
    notify();
}

void StorageHealth::notify()
{
    if (QThread::currentThread() == thread())
        Q_EMIT changed();
    else
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT changed(); }, Qt::QueuedConnection);
}

}  // namespace platform::storage
