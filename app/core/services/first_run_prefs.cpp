#include "app/core/services/first_run_prefs.h"

#include "platform/storage/preferences.h"

namespace zirvel {

namespace {
QString userKey(const QString& key, const QString& userId)
{
    return key + QLatin1Char('_') + userId;
}
}  // namespace

QCoro::Task<bool> FirstRunPrefs::get(QString key)
{
    try {
        const std::optional<bool> value = co_await platform::storage::preferences().getBool(key);
        co_return value.value_or(false);
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<void> FirstRunPrefs::set(QString key)
{
    try {
        co_await platform::storage::preferences().setBool(key, true);
    } catch (...) {
    }
}

QCoro::Task<bool> FirstRunPrefs::getForUser(QString key, QString userId)
{
    const QString own = userKey(key, userId);
    try {
        auto& prefs = platform::storage::preferences();
        const std::optional<bool> mine = co_await prefs.getBool(own);
        if (mine.value_or(false))
            co_return true;
        const std::optional<bool> device = co_await prefs.getBool(key);
        if (!device.value_or(false))
            co_return false;
        co_await prefs.setBool(own, true);
        co_await prefs.remove(key);
        co_return true;
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<void> FirstRunPrefs::setForUser(QString key, QString userId)
{
    co_await set(userKey(key, userId));
}

}  // namespace zirvel
