#include "app/state/tournament/tournament_providers.h"

#include "app/core/l10n/app_locale.h"
#include "app/core/services/auth_session.h"
#include "app/core/services/socket_service.h"
#include "app/data/repositories/tournament_repository.h"
#include "app/state/auth_controller.h"
#include "app/state/social/social_repo_providers.h"
#include "platform/app/lifecycle.h"

namespace zirvel {

namespace json = boost::json;
using platform::state::ProviderContainer;
using platform::state::Ref;

namespace {

std::optional<QString> userIdOf(const AuthState& state)
{
    return state.user ? std::optional<QString>(state.user->id) : std::nullopt;
}

QCoro::Task<QList<Tournament>> listAll(std::shared_ptr<TournamentRepository> repo)
{
    const std::vector<Tournament> list = co_await repo->list();
    const QList<Tournament> out(list.begin(), list.end());
    co_return out;
}

}  // namespace

MyTournamentsController::MyTournamentsController(ProviderContainer& container,
                                                 std::shared_ptr<TournamentRepository> repo)
    : Controller(QList<MyTournament>{})
    , m_container(&container)
    , m_repo(std::move(repo))
{
}

MyTournamentsController::~MyTournamentsController() = default;

void MyTournamentsController::start()
{
    m_userId = userIdOf(m_container->read(authControllerProvider));
    m_user = m_container->listen(authControllerProvider, [this](const AuthState& next) {
        auto id = userIdOf(next);
        if (id == m_userId)
            return;
        m_userId = std::move(id);
        load();
    });
    m_events = service(socketServiceProvider).listen([this](const SocketEvent& e) { onEvent(e); });
    m_lifecycleContext = std::make_unique<QObject>();
    QObject::connect(&platform::app::Lifecycle::instance(), &platform::app::Lifecycle::stateChanged,
                     m_lifecycleContext.get(), [this](platform::app::LifecycleState s) {
                         if (s == platform::app::LifecycleState::Resumed)
                             load();
                     });
    load();
}

void MyTournamentsController::dispose()
{
    m_delayedReload.cancel();
    m_events.close();
    m_user.close();
    m_lifecycleContext.reset();
}

QCoro::Task<void> MyTournamentsController::load()
{
    const auto alive = this->alive();
    if (!m_userId || !m_container->read(tournamentVisibleProvider)) {
        if (alive && !state().empty())
            setState({});
        co_return;
    }
    const quint64 generation = AuthSession::generation();
    auto repo = m_repo;
    std::optional<std::vector<MyTournament>> list;
    try {
        list = co_await repo->mine();
    } catch (...) {
        // The previous list stays.
    }
    if (alive && list && generation == AuthSession::generation())
        setState(QList<MyTournament>(list->begin(), list->end()));
}

void MyTournamentsController::onEvent(const SocketEvent& event)
{
    if (!mounted())
        return;
    if (event.name == QLatin1String("tour:match_ready")) {
        load();
        return;
    }
    if (event.name != QLatin1String("duel:end") && event.name != QLatin1String("race:end"))
        return;
    const json::value* tag = event.data.if_contains("tournament");
    if (!tag || !tag->is_object())
        return;
    // A burst of endings causes one request.
    m_delayedReload = platform::time::after(endReloadDelay, [this] { load(); });
}

const platform::state::NotifierProvider<MyTournamentsController>
    myTournamentsProvider("myTournaments", [](Ref& ref) {
        auto controller = std::make_shared<MyTournamentsController>(
            ref.container(), ref.read(tournamentRepoProvider));
        ref.onDispose([c = controller.get()] { c->dispose(); });
        controller->start();
        return controller;
    });

const platform::state::FutureProvider<QList<Tournament>> tournamentListProvider(
    "tournamentList",
    [](Ref& ref) {
        ref.select(authControllerProvider, [](const AuthState& s) { return s.user.has_value(); });
        return listAll(ref.read(tournamentRepoProvider));
    },
    platform::state::autoDispose);

const platform::state::Provider<std::optional<MyTournament>>
    myReadyTournamentProvider("myReadyTournament", [](Ref& ref) -> std::optional<MyTournament> {
        for (const MyTournament& t : ref.watch(myTournamentsProvider))
            if (t.match && t.match->actionable())
                return t;
        return std::nullopt;
    });

const platform::state::Provider<bool> tournamentVisibleProvider("tournamentVisible", [](Ref&) {
    return service(appLocaleProvider).current() == QLatin1String("mn");
});

}  // namespace zirvel
