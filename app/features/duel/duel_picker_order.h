#pragma once
// The friend picker's people and their order.
#include <QList>
#include <QString>
#include <optional>

namespace zirvel {

struct DuelPickPerson {
    QString id;
    QString name;
    std::optional<QString> avatarUrl;
    bool online = false;
    QString status;
};

// Online people first, then by name in plain code-unit order (case-sensitive).
void duelSortByOnline(QList<DuelPickPerson>& people);

// The picker's memory while it is open: who answered busy, whose invitation is on its way, and
// the last error.
struct DuelPickState {
    QList<QString> busy;
    std::optional<QString> sending;
    std::optional<QString> error;

    bool canInvite(const QString& id) const { return !sending && !busy.contains(id); }
    // An invitation starts; false when one is already on its way.
    bool begin(const QString& id);
    // Its answer: none on success; a code "TARGET_BUSY" marks the person busy for good.
    void finish(const QString& id, const std::optional<QString>& code,
                const std::optional<QString>& message);
};

// What the lobby does once the picker has closed: `sent` is true after an invitation went out,
// false from the close button, none when dismissed by a tap beside it.
enum class DuelAfterPicker { openPlay, cancelInvitation, stay };
DuelAfterPicker duelAfterPicker(std::optional<bool> sent, bool idle, bool inviteSent, bool ended);

}  // namespace zirvel
