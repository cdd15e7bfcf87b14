#pragma once
// The frame the newer duel modes build on: the readers of their realtime messages, the element
// rule their boards, clues and balloons carry, and the helpers their immutable states share. A
// mode's state lives in DuelState::ext; every change makes a new value and a new duel state.
//
// The readers tell a missing value from one of the wrong JSON kind: a missing or null value
// gives none, a wrong kind throws DataTypeError, so the controller drops the whole message and
// reports it.
#include "app/state/duel/duel_state.h"

#include "platform/state/providers.h"

#include <QCoroTask>
#include <QString>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace zirvel {

class DuelController;
struct SocketEvent;

// A JSON number cut toward zero; none when missing or null; throws for any other kind.
std::optional<int> asInt(const boost::json::value* value);
std::optional<int> asInt(const boost::json::object& o, std::string_view key);
std::optional<double> asDouble(const boost::json::value* value);
std::optional<double> asDouble(const boost::json::object& o, std::string_view key);
// A server time in milliseconds since the epoch, with the same discipline.
std::optional<qint64> asTime(const boost::json::object& o, std::string_view key);
// A text; none when missing or null; throws for any other kind.
std::optional<QString> asText(const boost::json::object& o, std::string_view key);
// The text form of a value (a string as it is, anything else as JSON).
QString textForm(const boost::json::value& value);
// True only for the JSON value true.
bool isTrue(const boost::json::object& o, std::string_view key);

// (my score, opponent's score) from {"you", "opp"}; a missing part, or a value that is no object,
// keeps the state's score.
std::pair<int, int> scoresOf(const DuelState& state, const boost::json::value* value);
// Now on the local clock plus the value in milliseconds (plus 0 when missing).
qint64 localDeadline(const boost::json::value* value);
qint64 localDeadline(const boost::json::object& o, std::string_view key);

// A condition on a chemical element.
struct DuelRule {
    // "category", "metal", "nonmetal", "period", "group", "gas", "zmax", "even", "class"; empty
    // for an unreadable rule.
    QString kind;
    std::optional<boost::json::value> value;

    // The value as a whole number (a fraction cut toward zero); 0 without a numeric value.
    int intValue() const;
    static DuelRule fromJson(const boost::json::value* value);
    bool operator==(const DuelRule& other) const;
};
size_t qHash(const DuelRule& rule, size_t seed = 0);

// The user text of a rule; empty for an unreadable one.
QString duelRuleLabel(const DuelRule& rule);

// The mode state of the running duel when it is of type E; null otherwise.
template <typename E> const E* extAs(const DuelState& state)
{
    return dynamic_cast<const E*>(state.ext.get());
}
// A changed copy of a mode state.
template <typename E, typename F> std::shared_ptr<const E> extWith(const E& ext, F&& edit)
{
    auto next = std::make_shared<E>(ext);
    edit(*next);
    return next;
}
// The duel state with another mode state (and whatever else `edit` changes).
template <typename F> DuelState withExt(const DuelState& state, DuelExtPtr ext, F&& edit)
{
    return state.copyWith([&](DuelState& n) {
        n.ext = std::move(ext);
        edit(n);
    });
}
inline DuelState withExt(const DuelState& state, DuelExtPtr ext)
{
    return withExt(state, std::move(ext), [](DuelState&) {});
}

// The acknowledged request of a mode action: the server's answer, none when it never came.
QCoro::Task<std::optional<boost::json::object>> duelEmitAck(QString event,
                                                            boost::json::object payload);
// The same request, sent once more after `pause` when the server answered "RATE_LIMITED" and
// `stillWanted()` still holds then (the move's round is still open). Once `alive` is gone it asks
// nothing more and gives the answer it has; the caller checks `alive` before using it.
QCoro::Task<std::optional<boost::json::object>>
duelEmitAckOnceMoreIfLimited(QString event, boost::json::object payload,
                             std::chrono::milliseconds pause, platform::state::AliveToken alive,
                             std::function<bool()> stillWanted);
// True when the answer says "ok": true.
bool ackOk(const std::optional<boost::json::object>& ack);
// The answer's "code" text, empty without one.
QString ackCode(const std::optional<boost::json::object>& ack);
// The answer's "data" object; an empty one without it.
const boost::json::object& ackData(const std::optional<boost::json::object>& ack);
// The duel id for a payload (null without one).
boost::json::value duelIdValue(const DuelState& state);

}  // namespace zirvel
