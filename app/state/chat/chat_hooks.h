#pragma once
// What the chat controllers need from the rooms list, the duel controller and the assistant
// summary. Each is a plain function so the app connects them in one place (chatHooksProvider);
// every default is harmless: nothing is remembered, nothing is started and a challenge is never
// taken.
#include "app/data/models/chat_records.h"
#include "app/data/models/duel_mode.h"
#include "platform/state/providers.h"

#include <QCoroTask>
#include <QString>
#include <boost/json/object.hpp>
#include <functional>
#include <optional>

namespace zirvel {

// The outcome of an acknowledged chat action. A missing acknowledgement gives ok false with
// neither code nor message.
struct AckResult {
    bool ok = false;
    std::optional<QString> code;
    std::optional<QString> message;
    // The mute a refused challenge accept came with (MUTED), for the rooms list to show.
    std::optional<ChatMute> mute;
    bool operator==(const AckResult&) const = default;

    // ok when the acknowledgement's "ok" is true; otherwise its "code" and "message" texts.
    static AckResult from(const std::optional<boost::json::object>& ack);
    // The acknowledgement's "data" when it is an object.
    static const boost::json::object* dataOf(const std::optional<boost::json::object>& ack);
};

struct ChatHooks {
    // The room whose chat is open, or none; a given room's unread count is cleared.
    std::function<void(std::optional<QString> room)> setActiveRoom = [](std::optional<QString>) {};
    std::function<std::optional<QString>()> activeRoom = [] { return std::optional<QString>(); };
    std::function<void(const QString& room)> clearRoomUnread = [](const QString&) {};
    // A mute handed down by the server.
    std::function<void(const ChatMute& mute)> setRoomMute = [](const ChatMute&) {};

    // Takes another member's challenge card through the duel controller.
    std::function<QCoro::Task<AckResult>(QString messageId, DuelMode mode, QString subject)>
        acceptChallenge = &ChatHooks::refuseChallenge;
    // The user's own open card, so the duel that starts from it is recognised.
    std::function<void(const QString& messageId)> setOpenChallenge = [](const QString&) {};
    // A card that is no longer open; forgotten when it was the user's own.
    std::function<void(const QString& messageId)> challengeClosed = [](const QString&) {};
    // False only while a duel's pictures are still missing.
    std::function<bool(DuelMode mode, const QString& subject)> duelAssetsReady =
        [](DuelMode, const QString&) { return true; };
    std::function<void(const QString& subject)> fetchDuelAssets = [](const QString&) {};

    // The assistant chat is open (its summary then shows nothing unread).
    std::function<void(bool open)> assistantScreenOpen = [](bool) {};

    static QCoro::Task<AckResult> refuseChallenge(QString messageId, DuelMode mode,
                                                  QString subject);
};

extern const platform::state::Provider<ChatHooks> chatHooksProvider;

}  // namespace zirvel
