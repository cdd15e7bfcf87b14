#pragma once
// The per-mode extensions of the duel controller: the extra state of the newer modes (hot/cold,
// noughts and crosses, numbers, cards, bubbles, measuring) and the moves those modes send. The
// controller calls these hooks; the modes themselves live in app/state/duel_ext.
#include <QCoroTask>
#include <QString>
#include <boost/json/object.hpp>
#include <memory>
#include <optional>
#include <utility>

namespace zirvel {

class DuelController;
class DuelMode;
struct DuelState;
struct SocketEvent;

// The extra state of one mode; each mode derives its own. Shared between successive states.
struct DuelExt {
    virtual ~DuelExt() = default;
};
using DuelExtPtr = std::shared_ptr<const DuelExt>;

// The mode's extra state read from a start or resume message; none for modes without one.
DuelExtPtr duelExtFromStart(DuelMode mode, const boost::json::object& message,
                            const DuelExtPtr& previous, bool resume);
// A new state when the running mode's extension handles the event of the current duel.
std::optional<DuelState> duelExtOnEvent(const DuelState& state, const SocketEvent& event,
                                        const std::optional<QString>& myId);
// Runs on every clock step while playing.
void duelExtTick(DuelController& controller);

// Whose turn it is and the turn's local end (ms since the epoch) after a resume of noughts and
// crosses; both none without an `xo` map.
std::pair<std::optional<QString>, std::optional<qint64>>
xoResumeTurn(const boost::json::object& message);

// The moves the play areas of these modes send through the controller. The asynchronous ones
// complete once the server's answer has been handled.
QCoro::Task<void> bubblePopImpl(DuelController& controller, int id);
QCoro::Task<void> hotcoldTapImpl(DuelController& controller, int number);
void measureDropImpl(DuelController& controller);
void measurePourStartImpl(DuelController& controller);
void measurePourStopImpl(DuelController& controller);
// Called by the measuring play area itself and by the clock before the round's end.
QCoro::Task<void> measureSubmitImpl(DuelController& controller);
QCoro::Task<void> cardsTapImpl(DuelController& controller, int number);
// Chooses a cell, or clears the choice for none.
void xoSelectCellImpl(DuelController& controller, std::optional<int> cell);
QCoro::Task<void> xoPlaceImpl(DuelController& controller, int number);
// One digit "0" to "9", "back" or "clear".
void numbersKeyImpl(DuelController& controller, const QString& key);
QCoro::Task<void> numbersSubmitImpl(DuelController& controller);

}  // namespace zirvel
