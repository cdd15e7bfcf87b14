#include "app/core/services/socket_service.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/app_locale.h"
#include "app/core/services/app_config.h"
#include "app/core/services/device_id.h"
#include "app/core/services/presence.h"
#include "app/core/services/session_events.h"
#include "app/core/services/token_storage.h"
#include "platform/app/lifecycle.h"
#include "platform/socketio/socket_io_client.h"

#include <QSet>
#include <algorithm>
#include <boost/json/array.hpp>
#include <coroutine>

namespace zirvel {

namespace json = boost::json;
using platform::socketio::SocketIoClient;

namespace {

const QStringList kEvents = {
    QStringLiteral("session:replaced"),
    QStringLiteral("presence:snapshot"),
    QStringLiteral("presence:friend"),
    QStringLiteral("presence:member"),
    QStringLiteral("chat:message"),
    QStringLiteral("chat:read"),
    QStringLiteral("chat:reaction"),
    QStringLiteral("room:message"),
    QStringLiteral("room:reaction"),
    QStringLiteral("room:challenge_update"),
    QStringLiteral("room:riddle_answer"),
    QStringLiteral("room:mute"),
    QStringLiteral("moderation:notice"),
    QStringLiteral("friend:request"),
    QStringLiteral("friend:accepted"),
    QStringLiteral("friend:removed"),
    QStringLiteral("assistant:update"),
    QStringLiteral("duel:invited"),
    QStringLiteral("duel:invite_result"),
    QStringLiteral("duel:queue_timeout"),
    QStringLiteral("duel:queue_counts"),
    QStringLiteral("duel:start"),
    QStringLiteral("duel:opponent_progress"),
    QStringLiteral("duel:round_result"),
    QStringLiteral("duel:turn"),
    QStringLiteral("duel:qa"),
    QStringLiteral("duel:guess_result"),
    QStringLiteral("duel:opponent_disconnected"),
    QStringLiteral("duel:opponent_reconnected"),
    QStringLiteral("duel:resume"),
    QStringLiteral("duel:end"),
    QStringLiteral("duel:rematch_offer"),
    QStringLiteral("duel:rematch_decline"),
    QStringLiteral("duel:cancelled"),
    QStringLiteral("duel:tug_round"),
    QStringLiteral("duel:tug_opp"),
    QStringLiteral("duel:tug_result"),
    QStringLiteral("duel:memory_board"),
    QStringLiteral("duel:memory_flip"),
    QStringLiteral("duel:memory_resolve"),
    QStringLiteral("duel:hc_round"),
    QStringLiteral("duel:hc_opp"),
    QStringLiteral("duel:hc_result"),
    QStringLiteral("duel:xo_board"),
    QStringLiteral("duel:xo_result"),
    QStringLiteral("duel:num_round"),
    QStringLiteral("duel:num_opp"),
    QStringLiteral("duel:num_result"),
    QStringLiteral("duel:cards_round"),
    QStringLiteral("duel:cards_opp_picked"),
    QStringLiteral("duel:cards_reveal"),
    QStringLiteral("duel:bubble_phase"),
    QStringLiteral("duel:bubble_popped"),
    QStringLiteral("duel:measure_round"),
    QStringLiteral("duel:measure_opp"),
    QStringLiteral("duel:measure_result"),
    QStringLiteral("race:invited"),
    QStringLiteral("race:invite_result"),
    QStringLiteral("race:lobby"),
    QStringLiteral("race:cancelled"),
    QStringLiteral("race:start"),
    QStringLiteral("race:turn"),
    QStringLiteral("race:rolled"),
    QStringLiteral("race:effect"),
    QStringLiteral("race:choose"),
    QStringLiteral("race:question"),
    QStringLiteral("race:question_result"),
    QStringLiteral("race:player_left"),
    QStringLiteral("race:player_disconnected"),
    QStringLiteral("race:player_reconnected"),
    QStringLiteral("race:resume"),
    QStringLiteral("race:end"),
    QStringLiteral("tour:update"),
    QStringLiteral("tour:live"),
    QStringLiteral("tour:match_ready"),
    QStringLiteral("tour:waiting"),
    QStringLiteral("tour:patch"),
    QStringLiteral("tour:checkin"),
};

const QSet<QString>& eventSet()
{
    static const QSet<QString> set(kEvents.begin(), kEvents.end());
    return set;
}

// The wait of ensureConnected; the awaiter only points at it (g++ 12 may destroy a co_await
// operand twice).
struct ConnectWait {
    bool done = false;
    std::coroutine_handle<> waiter;

    void finish()
    {
        if (done)
            return;
        done = true;
        if (auto w = std::exchange(waiter, {}))
            w.resume();
    }
};

struct ConnectAwaiter {
    ConnectWait* wait;
    bool await_ready() const noexcept { return wait->done; }
    void await_suspend(std::coroutine_handle<> h) { wait->waiter = h; }
    void await_resume() const noexcept {}
};

}  // namespace

const platform::state::ServiceProvider<SocketService>
    socketServiceProvider("socketService",
                          [](platform::state::Ref&) { return std::make_shared<SocketService>(); });

const QStringList& SocketService::republishedEvents()
{
    return kEvents;
}

SocketService::SocketService()
    : m_lastSignOfLifeUs(platform::time::monotonicUs())
{
    QObject::connect(&service(appLocaleProvider), &AppLocale::codeChanged, &m_localeContext,
                     [this] { onLocaleChanged(); });
}

SocketService::~SocketService()
{
    *m_alive = false;
    m_alive.reset();
    m_backgroundTimer.cancel();
    m_socketContext.reset();
    m_socketEvents.reset();
    if (m_socket) {
        m_socket->disconnect();
        delete m_socket.data();
    }
}

platform::state::Subscription SocketService::listen(Listener listener)
{
    return addListener(QString(), std::move(listener));
}

platform::state::Subscription SocketService::on(const QString& name, Listener listener)
{
    return addListener(name, std::move(listener));
}

platform::state::Subscription SocketService::addListener(QString name, Listener listener)
{
    auto node = std::make_shared<ListenerNode>(ListenerNode{std::move(name), std::move(listener)});
    m_listeners.push_back(node);
    return platform::state::Subscription([weak = std::weak_ptr<bool>(m_alive), this, node] {
        node->active = false;
        if (!weak.expired())
            std::erase(m_listeners, node);
    });
}

void SocketService::deliver(const SocketEvent& event)
{
    // Listeners may subscribe or cancel while an event is delivered.
    const auto nodes = m_listeners;
    for (const auto& node : nodes)
        if (node->active && (node->name.isEmpty() || node->name == event.name))
            node->callback(event);
}

void SocketService::touch()
{
    m_lastSignOfLifeUs = platform::time::monotonicUs();
}

platform::state::Subscription SocketService::addMatchActive(std::function<bool()> active)
{
    auto check = std::make_shared<std::function<bool()>>(std::move(active));
    m_matchChecks.push_back(check);
    return platform::state::Subscription([weak = std::weak_ptr<bool>(m_alive), this, check] {
        if (!weak.expired())
            std::erase(m_matchChecks, check);
    });
}

bool SocketService::matchActive() const
{
    return std::any_of(m_matchChecks.begin(), m_matchChecks.end(),
                       [](const auto& check) { return (*check)(); });
}

void SocketService::emit(const QString& event, json::object data)
{
    if (m_socket)
        m_socket->emit(event, json::value(std::move(data)));
}

QCoro::Task<std::optional<json::object>> SocketService::emitAck(QString event, json::object data)
{
    const QPointer<SocketIoClient> sentOn = m_socket;
    if (!sentOn || !sentOn->isConnected())
        co_return std::nullopt;
    const std::weak_ptr<bool> alive = m_alive;
    json::value payload(std::move(data));
    const std::optional<json::value> answer =
        co_await sentOn->emitWithAck(event, std::move(payload), ackLimit);
    if (alive.expired())
        co_return std::nullopt;
    if (!answer) {
        recycleIfStale(sentOn.data());
        co_return std::nullopt;
    }
    touch();
    if (!answer->is_object())
        co_return std::nullopt;
    const json::object result = answer->as_object();
    co_return result;
}

void SocketService::recycleIfStale(SocketIoClient* sentOn)
{
    if (!sentOn || sentOn != m_socket || !connected.value() || matchActive())
        return;
    const auto silentUs = platform::time::monotonicUs() - m_lastSignOfLifeUs;
    if (silentUs < std::chrono::duration_cast<std::chrono::microseconds>(staleAfter).count())
        return;
    m_socket->disconnect();
    m_socket->connect();
}

QCoro::Task<bool> SocketService::ensureConnected(std::chrono::milliseconds timeout)
{
    const std::weak_ptr<bool> alive = m_alive;
    if (!m_socket) {
        co_await connect();
        if (alive.expired())
            co_return false;
    }
    if (!m_socket)
        co_return false;
    if (m_socket->isConnected())
        co_return true;
    if (m_socket->state() == SocketIoClient::State::Disconnected)
        m_socket->connect();

    auto wait = std::make_shared<ConnectWait>();
    platform::state::Subscription listening = connected.listen([wait](const bool& now) {
        if (now)
            wait->finish();
    });
    platform::time::Timer limit = platform::time::after(timeout, [wait] { wait->finish(); });
    co_await ConnectAwaiter{wait.get()};
    limit.cancel();
    listening.close();
    if (alive.expired())
        co_return false;
    const bool result = connected.value();
    co_return result;
}

QCoro::Task<void> SocketService::connect()
{
    if (m_socket)
        co_return;
    const std::weak_ptr<bool> alive = m_alive;
    const quint64 generation = m_generation;
    const std::optional<QString> token = co_await service(tokenStorageProvider).read();
    if (alive.expired() || !token || token->isEmpty())
        co_return;
    const QString deviceId = co_await DeviceId::get();
    // A disconnect while the token was read means nobody wants this connection any more.
    if (alive.expired() || m_socket || generation != m_generation)
        co_return;

    platform::socketio::SocketIoOptions options;
    options.url = QUrl(AppConfig::backendBaseUrl());
    auto* socket = new SocketIoClient(options);
    socket->setAuth(json::object{
        {"token", jsonf::jstr(*token)},
        {"deviceId", jsonf::jstr(deviceId)},
        {"locale", jsonf::jstr(service(appLocaleProvider).current())},
        {"duelSubjects", json::array{"chem", "bio"}},
    });

    m_socketContext = std::make_unique<QObject>();
    QObject* context = m_socketContext.get();
    QObject::connect(socket, &SocketIoClient::heartbeat, context, [this] { touch(); });
    QObject::connect(socket, &SocketIoClient::connected, context, [this] {
        touch();
        connected.setValue(true);
        Presence::resend();
    });
    QObject::connect(socket, &SocketIoClient::disconnected, context,
                     [this] { connected.setValue(false); });
    QObject::connect(socket, &SocketIoClient::connectError, context,
                     [this](const platform::socketio::ConnectError& error) {
                         onConnectError(error.toString());
                     });
    m_socketEvents = std::make_unique<platform::socketio::Subscription>(
        socket->subscribe([this](const platform::socketio::SocketEvent& e) {
            if (!eventSet().contains(e.name))
                return;
            touch();
            const json::value& data = e.data();
            deliver(SocketEvent{e.name, data.is_object() ? data.as_object() : json::object()});
        }));
    m_socket = socket;
    socket->connect();
    startObserving();
}

void SocketService::disconnect()
{
    ++m_generation;
    m_backgroundTimer.cancel();
    if (m_socket) {
        // May run inside one of the socket's own signals: cut our handlers now and let the
        // socket go once that signal has returned.
        SocketIoClient* socket = m_socket.data();
        m_socket.clear();
        m_socketContext.reset();
        m_socketEvents.reset();
        socket->disconnect();
        socket->deleteLater();
    }
    connected.setValue(false);
    stopObserving();
}

void SocketService::onConnectError(const QString& text)
{
    connected.setValue(false);
    if (!text.contains(QLatin1String("DEVICE_MISMATCH")))
        return;
    disconnect();
    service(tokenStorageProvider).clear();
    service(sessionEventsProvider).triggerForcedLogout(ForcedLogoutReason::deviceMismatch);
}

void SocketService::onLocaleChanged()
{
    if (!m_socket || matchActive())
        return;
    disconnect();
    connect();
}

void SocketService::startObserving()
{
    if (m_lifecycleContext)
        return;
    m_lifecycleContext = std::make_unique<QObject>();
    auto& lifecycle = platform::app::Lifecycle::instance();
    QObject::connect(&lifecycle, &platform::app::Lifecycle::paused, m_lifecycleContext.get(),
                     [this] { onPaused(); });
    QObject::connect(&lifecycle, &platform::app::Lifecycle::resumed, m_lifecycleContext.get(),
                     [this] { onResumed(); });
}

void SocketService::stopObserving()
{
    m_lifecycleContext.reset();
}

void SocketService::onPaused()
{
    Presence::pause();
    m_backgroundTimer.cancel();
    if (matchActive())
        return;
    m_backgroundTimer = platform::time::after(backgroundDrop, [this] {
        // The socket stays, so resume or ensureConnected can bring it back.
        if (!matchActive() && m_socket)
            m_socket->disconnect();
    });
}

void SocketService::onResumed()
{
    m_backgroundTimer.cancel();
    if (m_socket && !m_socket->isConnected())
        m_socket->connect();
    Presence::resend();
}

}  // namespace zirvel
