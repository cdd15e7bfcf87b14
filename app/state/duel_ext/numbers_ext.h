#pragma once
// The number duel: each round asks a question with a whole-number answer; the player types up to
// four digits and submits, with a few tries and a short lock after a wrong one.
#include "app/state/duel_ext/duel_ext.h"

#include <QStringList>

namespace zirvel {

struct NumQuestion {
    int round = 0;
    QString kind;  // "protons", "electrons", "neutrons", "period", "valence", "mass", ...
    std::optional<QString> sym;
    std::optional<int> a;
    std::optional<QString> f;
    QStringList reactants;
    QStringList products;
    QString side = QStringLiteral("p");
    int i = 0;

    // The formula asked about on an equation; none when the index lies outside its side.
    std::optional<QString> askedFormula() const;
    static NumQuestion fromJson(const boost::json::object& o);
};

struct NumResult {
    int round = 0;
    QString winner = QStringLiteral("none");
    int answer = 0;
};

struct NumbersExt final : DuelExt {
    static constexpr int kDefaultRoundMs = 20000;
    static constexpr int kMaxDigits = 4;

    int roundMs = kDefaultRoundMs;
    int maxTries = 2;
    int lockMs = 1500;
    std::optional<NumQuestion> q;
    std::optional<qint64> roundEndsLocal;
    QString input;
    int tries = 0;
    bool correct = false;
    std::optional<int> lastWrong;
    std::optional<qint64> lockedUntil;
    bool awaiting = false;
    bool oppWrong = false;
    std::optional<NumResult> result;

    int questionRound() const { return q ? q->round : -1; }
    bool resolved() const { return result && result->round == questionRound(); }
    bool locked() const;
    bool canType() const;
    int triesLeft() const { return std::max(0, maxTries - tries); }

    static std::shared_ptr<const NumbersExt> fromStart(const boost::json::object& payload,
                                                       bool resuming);
    static std::optional<DuelState> onEvent(const DuelState& state, const SocketEvent& event);
};

}  // namespace zirvel
