#include "app/features/chat/room_chat_rules.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/refusal_text.h"
#include "app/data/models/duel_mode.h"
#include "app/state/chat/chat_core.h"

#include <algorithm>

namespace zirvel {

namespace {

const RoomInfo* findRoom(const std::vector<RoomInfo>& rooms, const std::optional<QString>& id)
{
    if (!id)
        return nullptr;
    const auto it = std::find_if(rooms.begin(), rooms.end(),
                                 [&](const RoomInfo& r) { return r.room == *id; });
    return it == rooms.end() ? nullptr : &*it;
}

}  // namespace

std::optional<RoomInfo> pickRoom(const std::vector<RoomInfo>& rooms,
                                 const std::optional<QString>& chosen,
                                 const std::optional<QString>& query)
{
    if (rooms.empty())
        return std::nullopt;
    if (const RoomInfo* r = findRoom(rooms, chosen))
        return *r;
    if (const RoomInfo* r = findRoom(rooms, query))
        return *r;
    const auto cls = std::find_if(rooms.begin(), rooms.end(),
                                  [](const RoomInfo& r) { return r.isClass(); });
    return cls != rooms.end() ? *cls : rooms.front();
}

bool roomLocked(const RoomInfo& room, bool ageRestricted)
{
    return room.isPublic() && (room.restricted || ageRestricted);
}

RoomComposerKind roomComposerKind(const RoomInfo& room, const std::optional<ChatMute>& mute,
                                  bool ageRestricted)
{
    if (mute && mute->active())
        return RoomComposerKind::muteBanner;
    if (!room.restricted && (room.isClass() || room.isTeachers() || !ageRestricted))
        return RoomComposerKind::composer;
    return RoomComposerKind::ageNotice;
}

int otherRoomsUnread(const std::vector<RoomInfo>& rooms, const QString& shownRoom)
{
    int sum = 0;
    for (const RoomInfo& r : rooms)
        if (r.room != shownRoom)
            sum += std::max(0, r.unread);
    return sum;
}

bool roomOnlineChipShown(const RoomInfo& room)
{
    return !room.isClass() && room.online.value_or(0) > 1;
}

RoomBodyKind roomBodyKind(const RoomMessage& message, const RoomBodyContext& context)
{
    if (message.challenge && DuelMode::fromWire(message.challenge->mode))
        return RoomBodyKind::challenge;
    if (message.riddle && !message.riddle->isAnswer())
        return RoomBodyKind::riddle;
    if (message.exam && context.classRoom)
        return RoomBodyKind::exam;
    if (message.eesh && context.classRoom) {
        const QString subject = message.eesh->subject.value_or(QStringLiteral("chem"));
        if (context.teacher || (context.eeshAvailable && context.eeshAvailable(subject)))
            return RoomBodyKind::eesh;
    }
    if (message.reward)
        return RoomBodyKind::reward;
    return RoomBodyKind::text;
}

RoomFailure roomSendFailure(const AckResult& result, const QString& otherText)
{
    // The server's own words first to a learner who reads Mongolian; to any other the app's.
    const std::optional<QString> server = serverRefusalText(result.message);
    if (result.code == QLatin1String("PROFANITY"))
        return {server.value_or(tr(QStringLiteral("Хараалын үг хориотой."))), false};
    if (result.code == QLatin1String("NOT_MEMBER"))
        return {server.value_or(tr(QStringLiteral("Та энэ чатын гишүүн биш байна."))), true};
    if (result.code == QLatin1String("MUTED"))
        return {otherText, true};
    return {otherText, false};
}

QString challengeFailureText(const AckResult& result, const std::optional<ChatMute>& mute)
{
    if (result.code == QLatin1String("MUTED")) {
        if (mute && mute->active() && !mute->permanent())
            return trArgs(
                QStringLiteral("Чатын эрх тань хаагдсан үед чатаар дуэль тоглох боломжгүй. Эрх {0} нээгдэнэ."),
                {mute->remainingLabel()});
        return tr(QStringLiteral("Чатын эрх тань хаагдсан үед чатаар дуэль тоглох боломжгүй."));
    }
    if (auto server = serverRefusalText(result.message))
        return *server;
    if (auto own = chatRefusalText(AckResult{false, result.code, std::nullopt}))
        return *own;
    return sendFailedText();
}

bool roomSendKeepsText(const AckResult& result)
{
    return result.ok ? false
                     : !(result.code == QLatin1String("PROFANITY")
                         || result.code == QLatin1String("MUTED"));
}

}  // namespace zirvel
