#pragma once
// Noughts and crosses with element rules: on his turn a player picks a free, live cell and names
// an element by its atomic number; the server judges it against the cell's rule.
#include "app/state/duel_ext/duel_ext.h"

#include <QList>
#include <QSet>

namespace zirvel {

struct XoCell {
    DuelRule rule;
    std::optional<QString> owner;  // "you" or "opp"; none while free
    std::optional<int> number;
    bool dead = false;

    bool free() const { return !owner; }
    bool playable() const { return !owner && !dead; }
    static XoCell fromJson(const boost::json::object& o);
};

struct XoMove {
    QString by;  // "you" or "opp"
    std::optional<int> cell;
    std::optional<int> number;
    bool correct = false;
    bool timeout = false;
    int turn = 0;
};

struct XoExt final : DuelExt {
    static constexpr int kDefaultTurnMs = 15000;

    int scopeMax = 54;
    int turnMs = kDefaultTurnMs;
    int board = -1;
    QList<XoCell> cells;
    QSet<int> used;
    std::optional<int> selectedCell;
    bool awaiting = false;
    std::optional<XoMove> lastMove;
    std::optional<QList<int>> line;
    // Whether the player's marks are the crosses: the side that moves first on a board plays ✕
    // and the other ○, so both players name the marks alike (first known at the board's first
    // turn, or from a resume's "crosses").
    bool crossesMine = true;

    static std::shared_ptr<const XoExt> fromStart(const boost::json::object& payload,
                                                  bool resuming);
    // Whose turn it is and its local end after a resume; both none without an "xo" map.
    static std::pair<std::optional<QString>, std::optional<qint64>>
    resumeTurn(const boost::json::object& payload);
    static std::optional<DuelState> onEvent(const DuelState& state, const SocketEvent& event,
                                            const std::optional<QString>& myId);
};

// The text shown when the server cannot count the named element for the cell.
QString xoAmbiguousText();

}  // namespace zirvel
