#pragma once
// The one-to-one chat with a friend: the peer's header, the messages newest at the bottom and a
// composer that keeps its text when a send fails.
#include "app/features/chat/direct_chat_rules.h"
#include "app/features/first_run/account_screen.h"

#include "app/state/chat/chat_controller.h"
#include "platform/state/subscription.h"
#include "platform/ui/motion/guarded_task.h"

#include <QCoroTask>
#include <QPointer>
#include <memory>
#include <vector>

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
class Padding;
class Row;
}  // namespace platform::ui

namespace zirvel {

class StickerButton;
struct BadgeDefList;
struct StickerDefList;

class DirectChatScreen : public AccountPaperPage {
    Q_OBJECT
public:
    DirectChatScreen(platform::state::ProviderContainer& container,
                     platform::router::Router* router, QString friendId,
                     QGraphicsItem* parent = nullptr);
    ~DirectChatScreen() override;

    void send();
    // Compact while a phone keyboard is open: no avatar, presence or status line, tighter gaps.
    // The page starts from the window's state; the desktop shell has no on-screen keyboard.
    void setCompact(bool compact);
    bool compact() const { return m_compact; }

private:
    void rebuild(platform::state::Consumer& consumer);
    static QCoro::Task<void> sendTask(QPointer<DirectChatScreen> self, QString text);
    QGraphicsWidget* bubble(const ChatMessage& message, bool mine, const QString& peerName,
                            const BadgeDefList* badges, const StickerDefList* stickers);
    QCoro::Task<void> pickReward();
    void openMenu(const QString& peerName);
    QCoro::Task<void> openReactions(ChatMessage message, bool mine, QString peerName);
    QCoro::Task<void> setReaction(QString messageId, std::optional<QString> kind);

    platform::state::ProviderContainer& m_container;
    QPointer<platform::router::Router> m_router;
    QString m_friendId;
    // The peer as the friend list last had them, kept once they leave it.
    std::optional<DirectPeer> m_knownPeer;
    void applySpacing();

    platform::ui::Column* m_column = nullptr;
    platform::ui::Padding* m_padding = nullptr;
    bool m_compact = false;
    bool m_atBottom = true;
    platform::ui::Row* m_header = nullptr;
    platform::ui::Column* m_strip = nullptr;
    platform::ui::Column* m_list = nullptr;
    platform::ui::LineInput* m_input = nullptr;
    StickerButton* m_sendButton = nullptr;
    StickerButton* m_rewardButton = nullptr;
    std::vector<platform::state::Subscription> m_catalogues;
    platform::state::Subscription m_connection;
    std::unique_ptr<platform::state::Consumer> m_consumer;
    platform::ui::AliveToken m_alive;
};

// The page of "/chat/:friendId"; an id that could leave its path segment shows not-found.
QGraphicsWidget* makeDirectChatScreen(platform::state::ProviderContainer& container,
                                      platform::router::Router* router,
                                      const std::optional<QString>& friendId);

}  // namespace zirvel
