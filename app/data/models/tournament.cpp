#include "app/data/models/tournament.h"

#include "app/data/models/duel_mode.h"

#include <algorithm>

namespace zirvel {

bool TourMatch::hasPlayer(const std::optional<QString>& userId) const
{
    if (!userId)
        return false;
    return std::any_of(players.begin(), players.end(),
                       [&](const std::optional<TourPlayer>& p) { return p && p->id == *userId; });
}

const TourMatch* Tournament::matchAt(int idx) const
{
    for (const TourMatch& m : matches)
        if (m.idx == idx)
            return &m;
    return nullptr;
}

int Tournament::roundCount() const
{
    if (!rounds.empty())
        return int(rounds.size());
    if (matches.empty())
        return 0;
    int highest = 0;
    for (const TourMatch& m : matches)
        highest = std::max(highest, m.round);
    return highest + 1;
}

int Tournament::plannedRounds() const
{
    if (const int known = roundCount(); known > 0)
        return known;
    const long long players = std::max(maxPlayers, 2);
    int n = 1;
    while ((1LL << n) < players)
        ++n;
    return n;
}

std::optional<QString> Tournament::roundModeWire(int round) const
{
    for (const TourRound& r : rounds)
        if (r.round == round && r.mode)
            return r.mode;
    const int planned = plannedRounds();
    if (round >= planned)
        return modeWire;
    const int stage = planned - round - 1;
    if (stage >= 0 && stage < int(stageModes.size()) && stageModes[std::size_t(stage)])
        return stageModes[std::size_t(stage)];
    return modeWire;
}

std::optional<QString> Tournament::matchModeWire(const TourMatch& match) const
{
    if (match.mode)
        return match.mode;
    return roundModeWire(match.round);
}

std::optional<DuelMode> Tournament::matchMode(const TourMatch& match) const
{
    const auto wire = matchModeWire(match);
    if (!wire)
        return std::nullopt;
    return DuelMode::fromWire(*wire);
}

}  // namespace zirvel
