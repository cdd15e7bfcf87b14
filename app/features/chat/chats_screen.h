#pragma once
// The room chats: one room at a time out of the user's class, teachers' and public rooms, with
// its messages and their cards, reactions, the members of a class room, and a composer that the
// mute and the age rules may replace.
#include "app/data/models/chat_records.h"
#include "app/features/first_run/account_screen.h"
#include "platform/state/subscription.h"
#include "platform/time/clock.h"
#include "platform/ui/motion/guarded_task.h"

#include <QCoroTask>
#include <QPointer>
#include <memory>
#include <vector>
#include <optional>

namespace platform::router {
class Router;
}
namespace platform::state {
class Consumer;
class ProviderContainer;
}  // namespace platform::state
namespace platform::ui {
class Column;
class LineInput;
class Row;
class ScrollView;
}  // namespace platform::ui

namespace zirvel {

struct AckResult;
class StickerButton;
class DuelMode;

class ChatsScreen : public AccountPaperPage {
    Q_OBJECT
public:
    ChatsScreen(platform::state::ProviderContainer& container, platform::router::Router* router,
                std::optional<QString> queryRoom, QGraphicsItem* parent = nullptr);
    ~ChatsScreen() override;

    // The room shown now, if any.
    const std::optional<RoomInfo>& shownRoom() const { return m_shown; }
    // Chooses a room as the room menu does (the composer's text is cleared).
    void chooseRoom(const QString& roomId);
    void send();
    QCoro::Task<void> openMembers();

private:
    void rebuild(platform::state::Consumer& consumer);
    void buildControls(const RoomsSnapshot& rooms, const RoomInfo& room,
                       platform::state::Consumer& consumer);
    void buildList(const RoomInfo& room, platform::state::Consumer& consumer, bool locked,
                   bool ageRestricted, const QString& me);
    void buildComposer(const RoomInfo& room, const std::optional<ChatMute>& mute,
                       bool ageRestricted, bool sending);
    QGraphicsWidget* bubble(const RoomMessage& message, const RoomInfo& room, bool locked,
                            bool ageRestricted, const QString& me,
                            platform::state::Consumer& consumer);
    void refreshOnline();
    void failed(const AckResult& result, const QString& otherText);
    // The learner's chat mute as the rooms list last told it, if any.
    std::optional<ChatMute> knownMute() const;
    void snack(const QString& text);
    QCoro::Task<void> openReactions(RoomMessage message, bool own, bool allowed);
    QCoro::Task<void> setReaction(QString messageId, std::optional<QString> kind);
    QCoro::Task<void> challenge();
    QCoro::Task<void> pickReward();
    QCoro::Task<void> accept(RoomMessage message, DuelMode mode);
    static QCoro::Task<void> sendTask(QPointer<ChatsScreen> self, QString text);

    platform::state::ProviderContainer& m_container;
    QPointer<platform::router::Router> m_router;
    std::optional<QString> m_query;
    std::optional<QString> m_chosen;
    std::optional<QString> m_logged;
    std::optional<RoomInfo> m_shown;
    platform::ui::Column* m_column = nullptr;
    platform::ui::Row* m_controls = nullptr;
    platform::ui::ScrollView* m_scroll = nullptr;
    platform::ui::Column* m_list = nullptr;
    QGraphicsWidget* m_strip = nullptr;
    platform::ui::Column* m_composerArea = nullptr;
    platform::ui::Column* m_banners = nullptr;
    Collapsible* m_composerRow = nullptr;
    Collapsible* m_challengeSlot = nullptr;
    StickerButton* m_challengeButton = nullptr;
    StickerButton* m_rewardButton = nullptr;
    StickerButton* m_sendButton = nullptr;
    platform::ui::LineInput* m_input = nullptr;
    bool m_atBottom = true;
    platform::ui::AliveToken m_alive;
    platform::time::Timer m_online;
    platform::time::Timer m_muteTick;
    platform::state::Subscription m_connection;
    std::vector<platform::state::Subscription> m_catalogues;
    std::unique_ptr<platform::state::Consumer> m_consumer;
};

// The page of "/chats", on the room of the `room` query when the list holds it.
QGraphicsWidget* makeChatsScreen(platform::state::ProviderContainer& container,
                                 platform::router::Router* router,
                                 const std::optional<QString>& queryRoom);

}  // namespace zirvel
