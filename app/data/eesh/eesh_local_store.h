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
};

class EeshLocalStore {
public:
    static QString keyOf(const QString& attemptId);

    QCoro::Task<std::optional<EeshLocalSnapshot>> read(QString attemptId) const;
    QCoro::Task<void> write(QString attemptId, EeshLocalSnapshot snapshot) const;
    QCoro::Task<void> clear(QString attemptId) const;
};

}  // namespace zirvel
