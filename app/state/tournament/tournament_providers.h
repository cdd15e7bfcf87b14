#pragma once
// The tournament lists: the user's own tournaments (reloaded on sign-in changes, when the app
// comes back, when a match is ready and shortly after tournament games end), all tournaments,
// and the user's first tournament with a match to play now.
#include "app/data/models/tournament.h"
#include "platform/state/providers.h"
#include "platform/state/subscription.h"
#include "platform/time/clock.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <memory>
#include <optional>

namespace zirvel {

struct SocketEvent;
class TournamentRepository;

class MyTournamentsController : public platform::state::Controller<QList<MyTournament>> {
public:
    static constexpr std::chrono::milliseconds endReloadDelay{1500};

    MyTournamentsController(platform::state::ProviderContainer& container,
                            std::shared_ptr<TournamentRepository> repo);
    ~MyTournamentsController() override;

    void start();
    void dispose();
    QCoro::Task<void> load();

private:
    void onEvent(const SocketEvent& event);

    platform::state::ProviderContainer* m_container;
    std::shared_ptr<TournamentRepository> m_repo;
    std::optional<QString> m_userId;
    platform::state::Subscription m_events;
    platform::state::Subscription m_user;
    platform::time::Timer m_delayedReload;
    std::unique_ptr<QObject> m_lifecycleContext;
};

extern const platform::state::NotifierProvider<MyTournamentsController> myTournamentsProvider;
extern const platform::state::FutureProvider<QList<Tournament>> tournamentListProvider;
extern const platform::state::Provider<std::optional<MyTournament>> myReadyTournamentProvider;
// Tournaments are offered only in Mongolian.
extern const platform::state::Provider<bool> tournamentVisibleProvider;

}  // namespace zirvel
