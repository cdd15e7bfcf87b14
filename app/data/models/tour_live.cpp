#include "app/data/models/tour_live.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"
#include "platform/time/clock.h"

#include <boost/json/object.hpp>
#include <algorithm>
#include <climits>

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::lenient;

namespace {
constexpr qint64 kMaxScorerCopies = 50;

TourSnapPlayer readPlayer(const json::object& o)
{
    TourSnapPlayer p;
    p.id = str(jsonf::present(o, "id")).value_or(QString());
    p.name = str(jsonf::present(o, "name")).value_or(tr(QStringLiteral("Тоглогч")));
    p.score = intOf(jsonf::present(o, "score")).value_or(0);
    p.answered = intOf(jsonf::present(o, "answered")).value_or(0);
    const json::value* connected = jsonf::present(o, "connected");
    p.connected = !(connected && connected->is_bool() && !connected->as_bool());
    p.pos = intOf(jsonf::present(o, "pos")).value_or(1);
    p.left = flag(jsonf::present(o, "left"));
    return p;
}

std::optional<TourRaceRoll> readRoll(const json::value* v)
{
    if (!v || !v->is_object())
        return std::nullopt;
    const json::object& o = v->as_object();
    const auto userId = str(jsonf::present(o, "userId"));
    if (!userId)
        return std::nullopt;
    return TourRaceRoll{*userId, intOf(jsonf::present(o, "face")).value_or(0),
                        intOf(jsonf::present(o, "to")).value_or(1)};
}

QDateTime localNow()
{
    return QDateTime::fromMSecsSinceEpoch(platform::time::nowMs());
}

TourFeedEntry entry(const QDateTime& at, const TourSnapPlayer* player, const char* kind,
                    int count = 0, std::optional<int> detail = std::nullopt)
{
    return TourFeedEntry{at,
                         player ? player->id : QString(),
                         player ? player->name : QString(),
                         QString::fromLatin1(kind),
                         count,
                         detail};
}
}  // namespace

std::optional<TourLiveSnap> TourLiveSnap::fromJson(int idx, const json::value* kind,
                                                   const json::value& snap)
{
    if (!snap.is_object())
        return std::nullopt;
    const json::object& o = snap.as_object();
    TourLiveSnap s;
    s.idx = idx;
    s.kind = tourKindFromWire(kind);
    s.status = str(jsonf::present(o, "status")).value_or(QStringLiteral("active"));
    for (const json::object* p : maps(jsonf::present(o, "players")))
        s.players.push_back(readPlayer(*p));
    s.startAt = date(jsonf::present(o, "startAt"));
    s.endsAt = date(jsonf::present(o, "endsAt"));
    s.rounds = intOf(jsonf::present(o, "rounds"));
    s.goal = intOf(jsonf::present(o, "goal")).value_or(25);
    s.turnUserId = str(jsonf::present(o, "turnUserId"));
    s.last = readRoll(jsonf::present(o, "last"));
    return s;
}

const TourSnapPlayer* TourLiveSnap::playerOf(const QString& userId) const
{
    for (const TourSnapPlayer& p : players)
        if (p.id == userId)
            return &p;
    return nullptr;
}

TourDuelDiff tourDuelDiff(const std::optional<TourLiveSnap>& previous, const TourLiveSnap& next)
{
    TourDuelDiff out;
    if (!previous)
        return out;
    const QDateTime at = localNow();
    if (previous->status == QLatin1String("countdown") && next.status == QLatin1String("active"))
        out.entries.push_back(entry(at, nullptr, "start"));
    for (const TourSnapPlayer& player : next.players) {
        const TourSnapPlayer* before = previous->playerOf(player.id);
        if (!before)
            continue;
        const qint64 gain = qint64(player.score) - before->score;
        if (gain > 0) {
            std::optional<int> detail;
            if (next.rounds && player.answered > 0)
                detail = player.answered;
            out.entries.push_back(
                entry(at, &player, "score", int(std::min<qint64>(gain, INT_MAX)), detail));
            // The scorers only drive an animation; a wild score from the server must not turn
            // into billions of copies.
            for (qint64 i = 0; i < std::min<qint64>(gain, kMaxScorerCopies); ++i)
                out.scorers.push_back(player.id);
        } else if (next.rounds && player.answered > before->answered) {
            out.entries.push_back(entry(at, &player, "wrong", 0, player.answered));
        }
        if (before->connected && !player.connected)
            out.entries.push_back(entry(at, &player, "offline"));
        else if (!before->connected && player.connected)
            out.entries.push_back(entry(at, &player, "online"));
    }
    if (previous->status != QLatin1String("ended") && next.status == QLatin1String("ended"))
        out.entries.push_back(entry(at, nullptr, "end"));
    return out;
}

std::vector<TourFeedEntry> tourRaceDiff(const std::optional<TourLiveSnap>& previous,
                                        const TourLiveSnap& next)
{
    std::vector<TourFeedEntry> out;
    if (!previous)
        return out;
    const QDateTime at = localNow();
    if (next.last && next.last != previous->last) {
        const TourSnapPlayer* roller = next.playerOf(next.last->userId);
        out.push_back(TourFeedEntry{at, next.last->userId, roller ? roller->name : QString(),
                                    QStringLiteral("roll"), next.last->face, next.last->to});
    }
    for (const TourSnapPlayer& player : next.players) {
        const TourSnapPlayer* before = previous->playerOf(player.id);
        if (before && !before->left && player.left)
            out.push_back(entry(at, &player, "left"));
    }
    return out;
}

}  // namespace zirvel
