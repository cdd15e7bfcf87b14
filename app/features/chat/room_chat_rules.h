#pragma once
// The room chat's rules apart from its view: which room shows, what stands in place of the
// composer, what a message's body is, the room controls' figures and the failure texts.
#include "app/data/models/chat_records.h"
#include "app/state/chat/chat_hooks.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace zirvel {

// The first online-count refresh comes this long after opening, then again at this period.
inline constexpr int kRoomOnlineRefreshMs = 30000;
// The composer takes at most this many graphemes.
inline constexpr int kRoomComposerMaxGraphemes = 500;

// The room that shows: the one chosen in the menu while the list holds it, else the one the
// `room` query names, else the first class room, else the first room; none without rooms.
std::optional<RoomInfo> pickRoom(const std::vector<RoomInfo>& rooms,
                                 const std::optional<QString>& chosen,
                                 const std::optional<QString>& query);

// A public room is locked (readable, no reactions) when the server restricts it or the user is
// age restricted.
bool roomLocked(const RoomInfo& room, bool ageRestricted);

// What stands below the list: an active mute wins, then the composer where writing is allowed,
// else the age notice.
enum class RoomComposerKind { muteBanner, composer, ageNotice };
RoomComposerKind roomComposerKind(const RoomInfo& room, const std::optional<ChatMute>& mute,
                                  bool ageRestricted);

// The room pill's badge: the unread messages of every room but the shown one.
int otherRoomsUnread(const std::vector<RoomInfo>& rooms, const QString& shownRoom);
// The online chip stands only in rooms that are not class rooms, with more than one online.
bool roomOnlineChipShown(const RoomInfo& room);

// What a message's body is; the first rule that holds decides.
enum class RoomBodyKind { challenge, riddle, exam, eesh, reward, text };
struct RoomBodyContext {
    bool classRoom = false;
    bool teacher = false;  // the user's role in the room
    // Whether exam practice is open for a subject ("chem" when a share names none).
    std::function<bool(const QString& subject)> eeshAvailable;
};
RoomBodyKind roomBodyKind(const RoomMessage& message, const RoomBodyContext& context);

// A refused text, reward or challenge: PROFANITY gives the reply's text or the swear notice,
// NOT_MEMBER the reply's text or the membership notice (and the list reloads), MUTED and any
// other refusal `otherText` (after MUTED the list reloads too, and with it the mute's banner).
struct RoomFailure {
    QString text;
    bool reloadRooms = false;
};
RoomFailure roomSendFailure(const AckResult& result, const QString& otherText);
// The text of a refused challenge post or accept. A mute refuses it in the learner's language,
// with the time left of `mute` (the one the rooms list knows) while it runs.
QString challengeFailureText(const AckResult& result, const std::optional<ChatMute>& mute = std::nullopt);
// A refused text keeps the composer's text, except after PROFANITY and MUTED.
bool roomSendKeepsText(const AckResult& result);

}  // namespace zirvel
