#include "app/features/labs/kit/lab_progress.h"

#include "app/state/catalogue/subject_providers.h"
#include "platform/storage/preferences.h"

#include <QStringList>
#include <algorithm>

namespace zirvel {

using namespace platform::state;

namespace {

// Stored as "<lab id>=<stars>" lines; a line of another shape or count is skipped.
LabBestStars parse(const QStringList& lines)
{
    LabBestStars best;
    for (const QString& line : lines) {
        const qsizetype at = line.lastIndexOf(QLatin1Char('='));
        if (at <= 0)
            continue;
        bool ok = false;
        const int stars = line.mid(at + 1).toInt(&ok);
        if (!ok || stars < 0 || stars > 3)
            continue;
        int& kept = best[line.left(at)];
        kept = std::max(kept, stars);
    }
    return best;
}

QStringList lines(const LabBestStars& best)
{
    QStringList out;
    for (const auto& [id, stars] : best)
        out << id + QLatin1Char('=') + QString::number(stars);
    return out;
}

LabBestStars merged(LabBestStars into, const LabBestStars& more)
{
    for (const auto& [id, stars] : more) {
        auto [it, added] = into.emplace(id, stars);
        if (!added)
            it->second = std::max(it->second, stars);
    }
    return into;
}

}  // namespace

QString LabProgressController::keyFor(const std::optional<QString>& userId)
{
    const QString shared = QString::fromLatin1(kSharedKey);
    if (userId)
        return shared + QStringLiteral("_of_") + *userId;
    return shared + QStringLiteral("_guest");
}

LabProgressController::LabProgressController(std::optional<QString> userId)
    : Controller<LabBestStars>({})
    , m_key(keyFor(userId))
{
    load(this, alive(), m_key);
}

QCoro::Task<void> LabProgressController::load(LabProgressController* self, AliveToken alive,
                                              QString key)
{
    auto& prefs = platform::storage::preferences();
    LabBestStars stored;
    try {
        if (const std::optional<QStringList> kept = co_await prefs.getStringList(key))
            stored = parse(*kept);
        // The record from before each learner had their own is this learner's now.
        const QString sharedKey = QString::fromLatin1(kSharedKey);
        if (const std::optional<QStringList> shared = co_await prefs.getStringList(sharedKey)) {
            stored = merged(std::move(stored), parse(*shared));
            co_await prefs.setStringList(key, lines(stored));
            co_await prefs.remove(sharedKey);
        }
    } catch (...) {
        // An unreadable store shows every lab as not yet done (a shared record not moved stays
        // for the next read); what this run finishes still shows.
    }
    if (!alive)
        co_return;
    self->m_loaded = true;
    const bool early = !self->m_early.empty();
    const LabBestStars all = merged(std::move(stored), self->m_early);
    self->m_early.clear();
    self->setState(all);
    if (!early)
        co_return;
    try {
        co_await prefs.setStringList(key, lines(all));
    } catch (...) {
    }
}

QCoro::Task<void> LabProgressController::record(QString labId, int stars)
{
    stars = std::clamp(stars, 0, 3);
    const auto it = state().find(labId);
    if (it != state().end() && it->second >= stars)
        co_return;
    LabBestStars next = state();
    next[labId] = stars;
    if (!m_loaded)
        m_early[labId] = std::max(m_early[labId], stars);
    setState(next);
    if (!m_loaded)
        co_return;  // written with the rest once the stored record has been read
    try {
        co_await platform::storage::preferences().setStringList(m_key, lines(next));
    } catch (...) {
        // Kept for this run; the store reports its own trouble.
    }
}

const NotifierProvider<LabProgressController> labProgressProvider(
    "labProgress", [](Ref& ref) {
        const std::optional<QString> userId =
            ref.select(catalogueUserProvider, [](const std::optional<AppUser>& user) {
                return user ? std::optional<QString>(user->id) : std::nullopt;
            });
        return std::make_shared<LabProgressController>(userId);
    });

}  // namespace zirvel
