#pragma once
// Another user's profile: avatar, name and the buttons that fit the relation between the two.
#include "app/data/models/user_profile.h"
#include "app/features/first_run/account_screen.h"
#include "app/features/people/profile_rules.h"
#include "platform/ui/motion/guarded_task.h"

#include <QCoroTask>
#include <QPointer>
#include <optional>

namespace platform::router {
class Router;
}
namespace platform::state {
class ProviderContainer;
}
namespace platform::ui {
class Column;
class Slot;
}

namespace zirvel {

class FitText;

class UserProfileScreen : public AccountPaperPage {
    Q_OBJECT
public:
    UserProfileScreen(platform::state::ProviderContainer& container,
                      platform::router::Router* router, QString userId,
                      QGraphicsItem* parent = nullptr);
    ~UserProfileScreen() override;

    void reload();
    void press(ProfileAction action);
    void rebuild();

private:
    void rebuildBody();
    static QCoro::Task<void> loadTask(QPointer<UserProfileScreen> self, int generation);

    platform::state::ProviderContainer& m_container;
    QPointer<platform::router::Router> m_router;
    QString m_userId;
    platform::ui::Column* m_body = nullptr;
    FitText* m_kicker = nullptr;
    platform::ui::Slot* m_more = nullptr;
    std::optional<UserProfile> m_profile;
    bool m_failed = false;
    bool m_busy = false;
    int m_generation = 0;
    platform::ui::AliveToken m_alive;
};

// The page of "/user/:userId"; an id that could leave its path segment shows not-found.
QGraphicsWidget* makeUserProfileScreen(platform::state::ProviderContainer& container,
                                       platform::router::Router* router,
                                       const std::optional<QString>& userId);

}  // namespace zirvel
