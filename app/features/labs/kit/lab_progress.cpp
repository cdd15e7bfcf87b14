#include "app/features/labs/kit/lab_progress.h"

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

LabProgressController::LabProgressController()
    : Controller<LabBestStars>({})
{
    load(this, alive());
}

QCoro::Task<void> LabProgressController::load(LabProgressController* self, AliveToken alive)
{
    LabBestStars stored;
    try {
        const std::optional<QStringList> kept =
            co_await platform::storage::preferences().getStringList(QString::fromLatin1(kKey));
        if (kept)
            stored = parse(*kept);
    } catch (...) {
        // An unreadable store shows every lab as not yet done; what this run finishes still
        // shows.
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
        co_await platform::storage::preferences().setStringList(QString::fromLatin1(kKey), lines(all));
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
        co_await platform::storage::preferences().setStringList(QString::fromLatin1(kKey), lines(next));
    } catch (...) {
        // Kept for this run; the store reports its own trouble.
    }
}

const NotifierProvider<LabProgressController> labProgressProvider(
    "labProgress", [](Ref&) { return std::make_shared<LabProgressController>(); });

}  // namespace zirvel
