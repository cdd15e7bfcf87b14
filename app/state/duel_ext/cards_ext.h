#pragma once
// The card battle: each round names an element property and a direction; both players play one
// element card face down and the server reveals both with the winner.
#include "app/state/duel_ext/duel_ext.h"

#include <QList>
#include <array>

namespace zirvel {

struct DuelCard {
    // The property list of the battle, in order.
    static constexpr std::array<const char*, 4> kStats{"mass", "density", "melting", "boiling"};

    int number = 0;
    QString symbol = QStringLiteral("?");
    std::array<std::optional<double>, 4> stats;  // in kStats order

    std::optional<double> stat(const QString& key) const;
    static DuelCard fromJson(const boost::json::object& o);
};

struct CardsReveal {
    int round = 0;
    QString stat = QStringLiteral("mass");
    DuelCard you;
    DuelCard opp;
    QString winner = QStringLiteral("tie");  // "you", "opp" or "tie"
    bool autoYou = false;
    // A side whose connection was gone at the reveal: the round went to the other by it.
    bool youAway = false;
    bool oppAway = false;
    static CardsReveal fromJson(const boost::json::object& o);
};

struct CardsExt final : DuelExt {
    static constexpr int kDefaultPickMs = 12000;

    QList<DuelCard> hand;
    int rounds = 5;
    int pickMs = kDefaultPickMs;
    int round = -1;
    std::optional<QString> stat;
    std::optional<QString> dir;
    std::optional<qint64> roundEndsLocal;
    std::optional<int> selected;
    std::optional<int> myPick;
    bool oppPicked = false;
    bool awaiting = false;
    std::optional<CardsReveal> reveal;
    QList<CardsReveal> history;

    bool revealed() const { return reveal && reveal->round == round; }
    bool open() const { return round >= 0 && !revealed(); }
    bool holds(int number) const;

    static std::shared_ptr<const CardsExt> fromStart(const boost::json::object& payload,
                                                     bool resuming);
    static std::optional<DuelState> onEvent(const DuelState& state, const SocketEvent& event);
};

}  // namespace zirvel
