#pragma once
// The device copy of an unfinished practice-exam attempt, so answers survive a closed app or a
// lost connection: one JSON entry per attempt in the app's preferences. The store never fails:
// an unreadable entry reads as none and failed writes are dropped.
#include "app/data/models/eesh_attempt.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <map>
#include <optional>

namespace zirvel {

struct EeshLocalSnapshot {
    boost::json::object toJson() const;
    // Values of the wrong kind read as their defaults.
    static EeshLocalSnapshot fromJson(const boost::json::object& map);
    friend bool operator==(const EeshLocalSnapshot&, const EeshLocalSnapshot&) = default;

    std::optional<boost::json::object> attempt;  // the server's record as it came
    std::map<QString, EeshAnswer> answers;
    QStringList dirty;    // not yet confirmed by the server, in the order added
    QStringList flagged;  // in the order added
    bool flagsDirty = false;
    std::map<QString, QStringList> struck;  // task id → struck-out option letters
    int index = 0;
    std::map<QString, int> timeMs;
    // Server time minus device time at the last online load, so an offline resume measures the
    // time left from the device clock; older entries have none.
    std::optional<qint64> clockOffsetMs;
};

// An index entry lists every stored attempt with the time of its last write. Entries not written
// for a week are dropped at the store's first read; signing out or another user clears them all.
class EeshLocalStore {
public:
    static constexpr qint64 keepMs = 7LL * 24 * 3600 * 1000;
    static QString keyOf(const QString& attemptId);
    static QString indexKey();

    QCoro::Task<std::optional<EeshLocalSnapshot>> read(QString attemptId) const;
    QCoro::Task<void> write(QString attemptId, EeshLocalSnapshot snapshot) const;
    QCoro::Task<void> clear(QString attemptId) const;
    // Removes every stored attempt.
    QCoro::Task<void> clearAll() const;
    // The copies belong to the user who wrote them: when the signed-in user ("" for nobody)
    // differs from the one stored, every attempt is removed and the new one is kept.
    QCoro::Task<void> keepOnlyFor(QString userId) const;
    static QString ownerKey();
    // Which owner to keep when the signed-in user (`now`, "" for nobody) follows `before` (none at
    // start-up): a user keeps their own; nobody counts only after a sign-out in this run, since
    // an app that starts signed out (no kept token) has not been signed out by its learner.
    static std::optional<QString> ownerToKeep(const std::optional<QString>& before,
                                              const QString& now);

private:
    QCoro::Task<void> pruneOnce() const;
    mutable bool m_pruned = false;
};

}  // namespace zirvel
