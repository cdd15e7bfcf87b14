#pragma once
// One-time flags ("this prompt was already shown"), device-wide or per user. Best effort: a
// storage error reads as "not shown" and a failed write is dropped.
#include <QCoroTask>
#include <QString>

namespace zirvel {

class FirstRunPrefs {
public:
    static QCoro::Task<bool> get(QString key);
    static QCoro::Task<void> set(QString key);
    // A device-wide flag of the same name passes to the first user who asks.
    static QCoro::Task<bool> getForUser(QString key, QString userId);
    static QCoro::Task<void> setForUser(QString key, QString userId);
};

}  // namespace zirvel
