#pragma once
// The friend, request, profile and unblock steps behind the people screens' buttons, apart from
// the views: what is sent, logged, reloaded and told. Every step after a request runs only while
// the calling view lives (its alive guard); a view that went away gets no message, no reload of
// its own and no callback.
#include "app/data/models/friends.h"
#include "app/data/models/user_profile.h"
#include "app/features/people/friends_rules.h"
#include "app/features/people/profile_rules.h"
#include "platform/ui/motion/guarded_task.h"

#include <QCoroTask>
#include <QString>
#include <boost/json/object.hpp>
#include <exception>
#include <functional>

namespace zirvel {

// What the steps use of the app; tests give their own.
struct PeoplePorts {
    std::function<QCoro::Task<void>(QString code)> requestByCode;
    std::function<QCoro::Task<QString>(QString userId)> requestByUserId;
    std::function<QCoro::Task<void>(QString requestId, bool accept)> respond;
    std::function<QCoro::Task<void>(QString requestId)> cancelRequest;
    std::function<QCoro::Task<void>(QString userId)> unblock;
    std::function<QCoro::Task<UserProfile>(QString userId)> profile;
    std::function<void(QString event, boost::json::object props)> log;
    std::function<void()> reloadFriends;
    // A snack bar on the caller's screen (a failure in red).
    std::function<void(QString text, bool bad)> snack;
};

// The failure text of a refused friends request: the server's `error`, else the general text.
QString friendFailureText(std::exception_ptr error);

// The code field's state on the friends screen.
struct AddByCodeState {
    QString text;
    bool busy = false;
};
// Runs add by code with the field's text; true when the request went out and was accepted (the
// field is then cleared). While busy nothing is sent.
QCoro::Task<bool> addFriendByCode(PeoplePorts ports, platform::ui::AliveToken::Guard alive,
                                  AddByCodeState* state, QString ownCode);

// Accepts or declines an incoming request. A second press on the same request while its reply is
// out sends nothing. The friends reload in every case, also after the view went away.
// Cancels an outgoing request (one at a time per row); a refusal is silent and the friend list
// reloads in every case.
QCoro::Task<void> cancelOutgoing(PeoplePorts ports, platform::ui::AliveToken::Guard alive,
                                 RowBusySet* busy, QString requestId);

QCoro::Task<void> answerRequest(PeoplePorts ports, platform::ui::AliveToken::Guard alive,
                                RowBusySet* busy, QString requestId, bool accept);

// Unblocks a user of the blocked list: "{0}-г блокоос гаргалаа." and `reload`; a failure tells so
// and leaves the list as it is. A second press on the row while it runs sends nothing.
QCoro::Task<void> unblockListed(PeoplePorts ports, platform::ui::AliveToken::Guard alive,
                                RowBusySet* busy, BlockedUser user, std::function<void()> reload);

// One profile button: sets `busy` for the time of the request, tells the result and reloads the
// profile through `reload`, all only while the profile lives. Navigation buttons are the view's.
struct ProfileTarget {
    QString userId;
    std::optional<QString> requestId;
};
// Loads the profile and logs "profile_open" with its relation; a failure reaches the caller (the
// view shows its error text) and logs nothing.
QCoro::Task<UserProfile> loadProfile(PeoplePorts ports, QString userId);

QCoro::Task<void> runProfileAction(PeoplePorts ports, platform::ui::AliveToken::Guard alive,
                                   bool* busy, ProfileAction action, ProfileTarget target,
                                   std::function<void()> reload);

}  // namespace zirvel

class QGraphicsItem;
namespace platform::state {
class ProviderContainer;
}
namespace zirvel {

// How the people screens' snack bars follow each other: the friends screen queues them, the
// assistant chat clears what is shown or waiting first.
enum class PeopleSnackOrder { Queue, ClearFirst };
// A 4 s snack bar on the messenger of `context`: white on ink, or on red for a failure.
void showPeopleSnack(const QGraphicsItem* context, const QString& text, bool bad,
                     PeopleSnackOrder order);

// The app's ports for a view: the friends repository and controller of the container, the
// analytics queue, and snack bars on the messenger that holds `context`, taken now (before any
// request), in the given order.
PeoplePorts peoplePorts(QGraphicsItem* context, platform::state::ProviderContainer& container,
                        PeopleSnackOrder order);

}  // namespace zirvel
