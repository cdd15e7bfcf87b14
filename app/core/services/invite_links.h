#pragma once
// Friend invitations: the message with the user's friend code and a link to the web site, handed
// to system share (the clipboard on the desktop), and a pending invite code that waits in the
// preferences, for at most seven days, until a signed-in user can act on it.
#include "platform/state/services.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>

class QGraphicsObject;

namespace zirvel {

class InviteLinks {
public:
    static inline const QString kCodeKey = QStringLiteral("invite_pending_code_v1");
    static inline const QString kAtKey = QStringLiteral("invite_pending_at_v1");
    static constexpr qint64 kMaxAgeMs = 7LL * 24 * 60 * 60 * 1000;

    static const std::optional<QString>& pendingCode();
    // The root view's step that examines the pending invite; nothing here calls it.
    static std::function<void()>& onPending();

    // Restores a code stored less than seven days ago (unless one is pending already); an older
    // one has its code key removed. Never fails.
    static QCoro::Task<void> init();
    // Forgets the pending code and removes both keys without waiting.
    static void clear();
    // Stores the code with the current time; with no code removes both keys. Never fails.
    static QCoro::Task<void> persist(std::optional<QString> code);
};

// What this run holds of an invitation: the code waiting to be used and its examiner.
struct PendingInvite {
    std::optional<QString> code;
    std::function<void()> onPending;
};
extern const platform::state::ServiceProvider<PendingInvite> pendingInviteProvider;

// The invitation link: <site>/f/<code> in Mongolian, <site>/<language>/f/<code> otherwise.
QString friendInviteUrl(const QString& code);
// The invitation text in the current language; with several subjects it names biology too.
QString friendInviteText(const QString& code, bool multiSubject);

// What the invitation needs from the app's state.
struct FriendInviteSources {
    // The friend code the friends state holds now; empty when it has none.
    QString currentCode;
    // The friend list's snapshot code, fetched from the server when the state has none.
    std::function<QCoro::Task<QString>()> fetchFriendCode;
    // Two or more subjects are visible.
    bool multiSubject = false;
};

// Shares the invitation from the pressed control; `place` is "friends" or "profile".
QCoro::Task<void> shareFriendInvite(QGraphicsObject* context, FriendInviteSources sources,
                                    QString place);

}  // namespace zirvel
