#pragma once
// The weekly contest's and its board's rules without the pages: the one action the contest
// offers, the board's rows with the user's own row after them, and the rank line.
#include "app/data/models/eesh_catalog.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace zirvel {

enum class EeshContestAction { results, continueAttempt, start };
// First match wins: a finished attempt → results; an attempt of an open contest → continue; a
// closed contest → results; else start.
EeshContestAction eeshContestAction(const EeshContest& contest,
                                    const std::optional<EeshContestMine>& mine, const QDateTime& now);

// The board's lines: its rows in reply order, then, when the own row is not among them, a gap
// marker (nullopt) and the own row.
std::vector<std::optional<EeshBoardRow>> eeshBoardLines(const EeshBoard& board);

// "7 / 120", or "7" alone when the total is 0.
QString eeshBoardRankText(int rank, int total);

// Whether the class tab is offered: once a loaded board said the user has a class, for good.
struct EeshClassTab {
    bool shown = false;
    QString label;
    void seen(const EeshBoard& board);
};

}  // namespace zirvel
