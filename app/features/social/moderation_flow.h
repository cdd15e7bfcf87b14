#pragma once
// The steps of reporting, blocking and unfriending a user once the user has decided, apart from
// the sheets and dialogs that ask: what is sent, what is logged and refreshed, which message is
// shown and when the caller's callback runs.
//
// Every step after a request runs only while the calling view lives (its alive guard): a view
// that went away meanwhile gets no message and no callback, and nothing refers to it.
#include "platform/ui/motion/guarded_task.h"

#include <QCoroTask>
#include <QGraphicsItem>
#include <QString>
#include <boost/json/object.hpp>
#include <functional>
#include <optional>

namespace platform::state {
class ProviderContainer;
}

namespace zirvel {

// What the steps use of the app; tests give their own.
struct ModerationPorts {
    std::function<QCoro::Task<void>(QString userId)> block;
    std::function<QCoro::Task<void>(QString userId)> remove;
    std::function<QCoro::Task<void>(QString userId, QString reason, QString detail,
                                    std::optional<QString> messageId)>
        report;
    std::function<void(QString event, boost::json::object props)> log;
    std::function<void()> reloadFriends;
    // A snack bar with a translated text on the caller's screen (a failure in red).
    std::function<void(QString text, bool bad)> snack;
};

// The app's ports for a caller: the friends repository and controller of the container, the
// analytics queue, and the messenger that holds `context`, taken now (before any request).
ModerationPorts moderationPorts(QGraphicsItem* context,
                                platform::state::ProviderContainer& container);

// The five reasons, in the order shown; the wire value goes to the server.
struct ReportReason {
    QString wire;
    QString label;  // source text, shown through the translation table
};
const std::vector<ReportReason>& reportReasons();

// After a yes: blocks, then logs "user_block", reloads the friends, tells "{0} блоклогдлоо."
// and calls back. A failure tells so in red and does nothing else.
QCoro::Task<void> blockUser(ModerationPorts ports, platform::ui::AliveToken::Guard alive,
                            QString name, QString userId, std::function<void()> onBlocked);
// After a yes: removes the friend, reloads the friends and calls back, without a message.
QCoro::Task<void> removeFriend(ModerationPorts ports, platform::ui::AliveToken::Guard alive,
                               QString userId, std::function<void()> onRemoved);

// The report form's own state: a fresh one (reason "spam", no detail) at every opening.
struct ReportDraft {
    QString reason = QStringLiteral("spam");
    QString detail;
    bool busy = false;
};
// Sends the draft (the detail trimmed and only when not blank, the message id only when given).
// True when it was sent, and the form should close; on a failure the draft keeps its reason and
// detail and is no longer busy. `form` guards the draft, `caller` the snack bar.
QCoro::Task<bool> submitReport(ModerationPorts ports, platform::ui::AliveToken::Guard caller,
                               platform::ui::AliveToken::Guard form, ReportDraft* draft,
                               QString userId, std::optional<QString> messageId);

}  // namespace zirvel
