#include "app/state/social/assistant_summary_controller.h"

#include "app/core/services/auth_session.h"
#include "app/core/services/socket_service.h"
#include "app/state/auth_controller.h"
#include "app/state/social/social_repo_providers.h"

namespace zirvel {

using platform::state::ProviderContainer;
using platform::state::Ref;

AssistantSummaryController::AssistantSummaryController(ProviderContainer& container,
                                                       std::shared_ptr<AssistantRepository> repo)
    : Controller(AssistantSummary{})
    , m_container(&container)
    , m_repo(std::move(repo))
{
}

AssistantSummaryController::~AssistantSummaryController() = default;

void AssistantSummaryController::start()
{
    m_updates =
        service(socketServiceProvider)
            .on(QStringLiteral("assistant:update"), [this](const SocketEvent& e) { onUpdate(e); });
    const AuthState auth = m_container->read(authControllerProvider);
    m_userId = auth.user ? std::optional<QString>(auth.user->id) : std::nullopt;
    m_user = m_container->listen(authControllerProvider, [this](const AuthState& next) {
        auto id = next.user ? std::optional<QString>(next.user->id) : std::nullopt;
        if (id == m_userId)
            return;
        m_userId = std::move(id);
        setState(AssistantSummary{});
        if (m_userId)
            load();
    });
    if (m_userId)
        load();
}

QCoro::Task<void> AssistantSummaryController::load()
{
    if (!m_userId || m_disposed)
        co_return;
    const auto alive = this->alive();
    // A summary asked for one user never shows for the next.
    const quint64 generation = AuthSession::generation();
    auto repo = m_repo;
    std::optional<AssistantSummary> reply;
    try {
        reply = co_await repo->summary();
    } catch (...) {
        co_return;
    }
    if (!alive || m_disposed || generation != AuthSession::generation())
        co_return;
    setState(AssistantSummary{reply->enabled, m_screenOpen ? 0 : reply->unread});
}

void AssistantSummaryController::onUpdate(const SocketEvent& event)
{
    if (m_screenOpen || m_disposed)
        return;
    const boost::json::object status = map(event.data.if_contains("state"));
    setState(AssistantSummary{true, AssistantStatus::fromJson(&status).unread});
}

void AssistantSummaryController::setScreenOpen(bool open)
{
    m_screenOpen = open;
    if (open && state().unread != 0)
        setState(AssistantSummary{state().enabled, 0});
}

void AssistantSummaryController::dispose()
{
    m_disposed = true;
    m_updates.close();
    m_user.close();
}

boost::json::object AssistantSummaryController::map(const boost::json::value* value)
{
    if (value && value->is_object())
        return value->as_object();
    return {};
}

const platform::state::NotifierProvider<AssistantSummaryController>
    assistantSummaryProvider("assistantSummary", [](Ref& ref) {
        auto controller = std::make_shared<AssistantSummaryController>(
            ref.container(), ref.read(assistantRepoProvider));
        ref.onDispose([c = controller.get()] { c->dispose(); });
        controller->start();
        return controller;
    });

}  // namespace zirvel
