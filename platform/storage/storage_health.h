#pragma once
// What the learner should be told about the profile folder: whether the latest write failed and
// why, and which files were found damaged and what was read instead. The stores of the folder
// report here; the shell words it and shows it.
#include "platform/state/services.h"
#include "platform/storage/storage_error.h"

#include <QObject>
#include <QString>
#include <mutex>
#include <vector>

namespace platform::storage {

enum class WriteTrouble {
    none,
    full,      // no space left: what could not be written waits in memory
    readOnly,  // the folder cannot be written at all
    failing,   // another error of the disk
};

WriteTrouble troubleOf(StorageError::Kind kind);

// What a damaged file was replaced with when it was read.
enum class Recovery {
    backup,    // its previous good version ("<path>.bak")
    salvaged,  // the members that could still be read from it
    trimmed,   // it was read without members past the size or nesting limits
    defaults,  // nothing could be read: defaults apply
};

struct DamagedFile {
    QString path;
    Recovery recovery = Recovery::defaults;
    // Where the damaged original is kept, empty when it could not be kept.
    QString keptAt;
};

class StorageHealth : public QObject {
    Q_OBJECT
public:
    WriteTrouble trouble() const;
    // The system's words for the latest failure, for the log.
    QString troubleDetail() const;
    std::vector<DamagedFile> damaged() const;

    // A write failed: what it carried is kept in memory. Logged when the trouble changes.
    void reportWriteFailed(const StorageError& error);
    // A write went through after failures: everything kept in memory is on disk again.
    void reportWritesCaughtUp();
    void reportDamaged(DamagedFile file);

Q_SIGNALS:
    // Something reported changed what the learner should be told (emitted on this object's
    // thread).
    void changed();

private:
    void notify();

    mutable std::mutex m_mutex;
    WriteTrouble m_trouble = WriteTrouble::none;
    QString m_detail;
    std::vector<DamagedFile> m_damaged;
};

// The run's health of its profile folder; a fresh service container starts with nothing reported.
extern const platform::state::ServiceProvider<StorageHealth> storageHealthProvider;

}  // namespace platform::storage
