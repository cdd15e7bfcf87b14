#include "app/features/people/profile_rules.h"

#include "app/core/l10n/l10n_string.h"

namespace zirvel {

std::vector<ProfileButton> profileButtons(const ProfileRelation& r, bool busy)
{
    std::vector<ProfileButton> out;
    const auto add = [&](ProfileAction a, const char16_t* label, bool active = true) {
        out.push_back({a, tr(QString::fromUtf16(label)), active && !busy});
    };
    const QString& f = r.friendship;
    if (f == u"self") {
        add(ProfileAction::MyProfile, u"МИНИЙ ПРОФАЙЛ");
    } else if (f == u"friends") {
        add(ProfileAction::Chat, u"ЧАТ");
    } else if (f == u"pending_out") {
        add(ProfileAction::RequestSent, u"ХҮСЭЛТ ИЛГЭЭСЭН", false);
        if (r.hasRequestId)
            add(ProfileAction::CancelRequest, u"БУЦААХ");
    } else if (f == u"pending_in") {
        add(ProfileAction::Accept, u"ЗӨВШӨӨРӨХ");
        add(ProfileAction::Decline, u"ТАТГАЛЗАХ");
    } else if (f == u"blocked") {
        if (r.blockedByMe)
            add(ProfileAction::Unblock, u"БЛОКООС ГАРГАХ");
    } else {
        add(ProfileAction::AddFriend, u"НАЙЗ НЭМЭХ");
    }
    if (r.canDuel.value_or(f == u"friends"))
        add(ProfileAction::Duel, u"ДУЭЛ");
    return out;
}

bool profileShowsBlockedNote(const ProfileRelation& r)
{
    return r.friendship == u"blocked" && !r.blockedByMe;
}

QString blockedNoteText()
{
    return tr(QStringLiteral("Энэ хэрэглэгчтэй холбогдох боломжгүй."));
}

QString addByUserIdMessage(const QString& result)
{
    return result == u"accepted" ? tr(QStringLiteral("Найз боллоо! 🤝"))
                                 : tr(QStringLiteral("Найзын хүсэлт илгээгдлээ."));
}

QString profileActionFailureText()
{
    return tr(QStringLiteral("Амжилтгүй боллоо. Дахин оролдоорой."));
}

}  // namespace zirvel
