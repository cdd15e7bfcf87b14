#pragma once
// The hot/cold duel: a secret element and a clue each round; every tap on the board is answered
// with how close the tapped element is (0 found, 1 cold … 4 hot).
#include "app/state/duel_ext/duel_ext.h"

#include <QList>

namespace zirvel {

struct HcTap {
    int number = 0;
    int heat = 1;
    bool offClue = false;
    static HcTap fromJson(const boost::json::object& o);
};

struct HcResult {
    int round = 0;
    QString winner = QStringLiteral("none");
    int target = 0;
};

struct HotColdExt final : DuelExt {
    static constexpr int kDefaultRoundMs = 25000;
    static constexpr qint64 kTapSpacingMs = 320;

    int scopeMax = 36;
    int roundMs = kDefaultRoundMs;
    int lockMs = 1500;
    int roundCount = 12;
    int round = -1;
    std::optional<DuelRule> clue;
    std::optional<qint64> roundEndsLocal;
    QList<HcTap> taps;
    std::optional<qint64> lockedUntil;
    bool awaiting = false;
    std::optional<qint64> lastTapAt;
    int oppTaps = 0;
    std::optional<int> oppHeat;
    std::optional<HcResult> result;

    bool locked() const;
    const HcTap* tapOn(int number) const;
    bool decided() const { return result && result->round == round; }

    static std::shared_ptr<const HotColdExt> fromStart(const boost::json::object& payload,
                                                       bool resuming);
    static std::optional<DuelState> onEvent(const DuelState& state, const SocketEvent& event);
};

}  // namespace zirvel
