#pragma once
// The leaderboard: a scope to pick (friends, everybody, each of the user's classes), the ranked
// rows with medals, and the user's own place.
#include "app/features/first_run/account_screen.h"
#include "app/features/people/leaderboard_rules.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace platform::router {
class Router;
}
namespace platform::state {
class Consumer;
class ProviderContainer;
}
namespace platform::ui {
class Column;
class Row;
}

namespace zirvel {

class LeaderboardScreen : public AccountPaperPage {
    Q_OBJECT
public:
    LeaderboardScreen(platform::state::ProviderContainer& container,
                      platform::router::Router* router, QGraphicsItem* parent = nullptr);
    ~LeaderboardScreen() override;

    // What a scope button does: shows that scope's board.
    void choose(const QString& scopeKey);

private:
    void rebuild(platform::state::Consumer& consumer);
    // Fetches the watched scope again and ends when it has answered.
    static QCoro::Task<void> refetch(QPointer<LeaderboardScreen> self);

    platform::state::ProviderContainer& m_container;
    QPointer<platform::router::Router> m_router;
    std::optional<QString> m_chosen;
    std::vector<LeaderboardClass> m_knownClasses;
    platform::ui::Column* m_header = nullptr;
    platform::ui::Row* m_scopes = nullptr;
    platform::ui::Column* m_body = nullptr;
    std::unique_ptr<platform::state::Consumer> m_consumer;
};

QGraphicsWidget* makeLeaderboardScreen(platform::state::ProviderContainer& container,
                                       platform::router::Router* router);

}  // namespace zirvel
