#pragma once
// The friends screen's rules apart from its view: adding a friend by code, the failure text of a
// refused request, the requests badge, the list rows and the per-row busy flags.
#include "app/data/models/friends.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <optional>

namespace zirvel {

// Whether a typed code names the user's own code: both upper-cased with every "ZRV-" removed.
bool isOwnFriendCode(const QString& typed, const QString& ownCode);

// What pressing "add" with the field's text does.
struct AddByCodeStep {
    enum Kind { Nothing, RefuseSelf, Send } kind = Nothing;
    QString code;  // what is sent: the trimmed text as typed
};
AddByCodeStep addByCodeStep(const QString& fieldText, const QString& ownCode, bool busy);

// The server's non-empty `error` text of a refusal body, else the general failure text.
QString friendFailureText(const QByteArray& replyBody);

// The own code as shown ("···" while the server sends none) and whether it may be copied.
QString shownFriendCode(const QString& code);
inline bool friendCodeCopyable(const QString& code) { return !code.isEmpty(); }

// Only incoming requests are counted on the requests button.
inline int requestsBadgeCount(const FriendsSnapshot& s) { return int(s.pendingIncoming.size()); }

// The friend list's rows: the assistant's first when it is enabled, then one per friend.
struct FriendListRow {
    bool assistant = false;
    int friendIndex = -1;
};
std::vector<FriendListRow> friendListRows(const FriendsSnapshot& s, bool assistantEnabled);

// One busy flag per row (a request id or a user id): a second press while the first request of
// that row is under way is refused.
class RowBusySet {
public:
    bool tryStart(const QString& id);
    void finish(const QString& id) { m_busy.remove(id); }
    bool isBusy(const QString& id) const { return m_busy.contains(id); }

private:
    QSet<QString> m_busy;
};

}  // namespace zirvel
