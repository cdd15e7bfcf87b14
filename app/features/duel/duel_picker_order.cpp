#include "app/features/duel/duel_picker_order.h"

#include <algorithm>

namespace zirvel {

void duelSortByOnline(QList<DuelPickPerson>& people)
{
    std::stable_sort(people.begin(), people.end(),
                     [](const DuelPickPerson& a, const DuelPickPerson& b) {
                         if (a.online != b.online)
                             return a.online;
                         // QString's operator< compares UTF-16 code units.
                         return a.name < b.name;
                     });
}

bool DuelPickState::begin(const QString& id)
{
    if (sending)
        return false;
    sending = id;
    error.reset();
    return true;
}

void DuelPickState::finish(const QString& id, const std::optional<QString>& code,
                           const std::optional<QString>& message)
{
    sending.reset();
    if (!message && !code)
        return;
    error = message.value_or(QString());
    if (code == QStringLiteral("TARGET_BUSY") && !busy.contains(id))
        busy.append(id);
}

DuelAfterPicker duelAfterPicker(std::optional<bool> sent, bool idle, bool inviteSent, bool ended)
{
    if (sent == true)
        return idle ? DuelAfterPicker::stay : DuelAfterPicker::openPlay;
    // Closed while its invitation was still on its way: the invitation is withdrawn.
    if (inviteSent)
        return DuelAfterPicker::cancelInvitation;
    return idle || ended ? DuelAfterPicker::stay : DuelAfterPicker::openPlay;
}

}  // namespace zirvel
