#pragma once
// The users the signed-in user has blocked, each with a button that lifts the block.
#include "app/data/models/friends.h"
#include "app/features/first_run/account_screen.h"
#include "app/features/people/friends_rules.h"
#include "platform/ui/motion/guarded_task.h"

#include <QCoroTask>
#include <QPointer>
#include <optional>
#include <vector>

namespace platform::router {
class Router;
}
namespace platform::state {
class ProviderContainer;
}
namespace platform::ui {
class Column;
}

namespace zirvel {

class BlockedUsersScreen : public AccountPaperPage {
    Q_OBJECT
public:
    BlockedUsersScreen(platform::state::ProviderContainer& container,
                       platform::router::Router* router, QGraphicsItem* parent = nullptr);
    ~BlockedUsersScreen() override;

    // Asks the server for the list again; the ring shows until it arrives.
    void reload();
    void unblock(const BlockedUser& user);

private:
    enum class Phase { Waiting, Failed, Ready };
    void rebuildBody();
    static QCoro::Task<void> loadTask(QPointer<BlockedUsersScreen> self, int generation);

    platform::state::ProviderContainer& m_container;
    QPointer<platform::router::Router> m_router;
    platform::ui::Column* m_body = nullptr;
    Phase m_phase = Phase::Waiting;
    std::vector<BlockedUser> m_users;
    RowBusySet m_busy;
    int m_generation = 0;
    platform::ui::AliveToken m_alive;
};

QGraphicsWidget* makeBlockedUsersScreen(platform::state::ProviderContainer& container,
                                        platform::router::Router* router);

}  // namespace zirvel
