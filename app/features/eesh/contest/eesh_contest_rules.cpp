#include "app/features/eesh/contest/eesh_contest_rules.h"

#include <algorithm>

namespace zirvel {

EeshContestAction eeshContestAction(const EeshContest& contest,
                                    const std::optional<EeshContestMine>& mine, const QDateTime& now)
{
    const bool closed = contest.closedAt(now);
    if (mine && mine->finished())
        return EeshContestAction::results;
    if (mine && !mine->id.isEmpty() && !closed)
        return EeshContestAction::continueAttempt;
    if (closed)
        return EeshContestAction::results;
    return EeshContestAction::start;
}

std::vector<std::optional<EeshBoardRow>> eeshBoardLines(const EeshBoard& board)
{
    std::vector<std::optional<EeshBoardRow>> out(board.rows.begin(), board.rows.end());
    const bool listed =
        std::any_of(board.rows.begin(), board.rows.end(), [](const EeshBoardRow& r) { return r.me; });
    if (board.me && !listed) {
        out.emplace_back(std::nullopt);
        out.emplace_back(*board.me);
    }
    return out;
}

QString eeshBoardRankText(int rank, int total)
{
    if (total > 0)
        return QString::number(rank) + QStringLiteral(" / ") + QString::number(total);
    return QString::number(rank);
}

void EeshClassTab::seen(const EeshBoard& board)
{
    if (board.hasClass)
        shown = true;
    if (board.className && !board.className->isEmpty())
        label = *board.className;
}

}  // namespace zirvel
