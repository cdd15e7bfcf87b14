#pragma once
// A scheduled tournament: the fields the bracket helpers read, and those helpers.
#include <QString>
#include <optional>
#include <vector>

namespace zirvel {

class DuelMode;

struct TourPlayer {
    QString id;
    QString name;
};

struct TourRound {
    int round = 0;
    QString label;
    std::optional<QString> mode;  // a duel mode's wire name
};

struct TourMatch {
    int idx = 0;
    int round = 0;
    std::vector<std::optional<TourPlayer>> players = {};  // none: an empty slot
    std::optional<QString> mode = std::nullopt;

    bool hasPlayer(const std::optional<QString>& userId) const;
};

struct Tournament {
    QString id;
    std::optional<QString> modeWire;
    int maxPlayers = 0;
    std::vector<TourRound> rounds;
    std::vector<TourMatch> matches;
    // Counted back from the final: entry 0 is the final, 1 the semi-final.
    std::vector<std::optional<QString>> stageModes;

    const TourMatch* matchAt(int idx) const;
    int roundCount() const;
    // The rounds known so far, else those a knock-out bracket for maxPlayers needs.
    int plannedRounds() const;
    std::optional<QString> roundModeWire(int round) const;
    std::optional<QString> matchModeWire(const TourMatch& match) const;
    // None for race tournaments and unknown names.
    std::optional<DuelMode> matchMode(const TourMatch& match) const;
};

}  // namespace zirvel
