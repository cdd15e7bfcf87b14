#pragma once
// The app's one realtime connection to the API server: authenticates with the session token and
// the device id, republishes a fixed list of server events, sends events with or without an
// acknowledgement, drops the connection a while after the app goes to the background, renews it
// for a language change and recycles one that has gone silent.
#include "platform/socketio/socket_io_client.h"
#include "platform/state/notifier.h"
#include "platform/state/services.h"
#include "platform/state/subscription.h"
#include "platform/time/clock.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel {

// One received server event; `data` is empty when the payload was no object.
struct SocketEvent {
    QString name;
    boost::json::object data;
};

class SocketService {
public:
    using Listener = std::function<void(const SocketEvent&)>;

    SocketService();
    ~SocketService();
    SocketService(const SocketService&) = delete;
    SocketService& operator=(const SocketService&) = delete;

    // The server events that reach listeners; every other event is ignored.
    static const QStringList& republishedEvents();

    // Every republished event, in arrival order.
    [[nodiscard]] platform::state::Subscription listen(Listener listener);
    // Only the events with this name.
    [[nodiscard]] platform::state::Subscription on(const QString& name, Listener listener);

    // Hands the event to the socket without waiting; lost when there is no socket.
    void emit(const QString& event, boost::json::object data);
    // The server's answer when it is an object; none when not connected, after 4 s without an
    // answer, or for any other answer.
    QCoro::Task<std::optional<boost::json::object>> emitAck(QString event,
                                                            boost::json::object data);
    QCoro::Task<bool> ensureConnected(std::chrono::milliseconds timeout = std::chrono::seconds(6));

    // Does nothing when a socket exists or no token is stored.
    QCoro::Task<void> connect();
    void disconnect();

    platform::state::Notifier<bool> connected{false};
    // A feature that runs live matches registers a check here; while any answers true the
    // connection is never dropped in the background, renewed for a language change or recycled.
    [[nodiscard]] platform::state::Subscription addMatchActive(std::function<bool()> active);
    bool matchActive() const;

    // Hands an event to the listeners as if the server had sent it (tests).
    void deliverForTest(const SocketEvent& event) { deliver(event); }

    bool hasSocket() const { return m_socket != nullptr; }
    platform::socketio::SocketIoClient* socketForTest() const { return m_socket; }

    static constexpr std::chrono::milliseconds ackLimit{4000};
    static constexpr std::chrono::milliseconds staleAfter{30000};
    static constexpr std::chrono::milliseconds backgroundDrop{10000};

private:
    struct ListenerNode {
        QString name;  // empty: every event
        Listener callback;
        bool active = true;
    };

    platform::state::Subscription addListener(QString name, Listener listener);
    void deliver(const SocketEvent& event);
    void touch();
    void onConnectError(const QString& text);
    void onLocaleChanged();
    void onPaused();
    void onResumed();
    void recycleIfStale(platform::socketio::SocketIoClient* sentOn);
    void startObserving();
    void stopObserving();

    QPointer<platform::socketio::SocketIoClient> m_socket;
    std::unique_ptr<platform::socketio::Subscription> m_socketEvents;
    std::vector<std::shared_ptr<ListenerNode>> m_listeners;
    std::vector<std::shared_ptr<std::function<bool()>>> m_matchChecks;
    platform::time::Timer m_backgroundTimer;
    platform::time::Micros m_lastSignOfLifeUs = 0;
    // Grows on every disconnect; a connect that was reading the token when it grew gives up.
    quint64 m_generation = 0;
    // Receiver of the socket's signals; dropping it cuts them at once.
    std::unique_ptr<QObject> m_socketContext;
    // Context of the language connection, for the whole life of the service.
    QObject m_localeContext;
    // Context of the life-cycle connection, present while observing.
    std::unique_ptr<QObject> m_lifecycleContext;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

extern const platform::state::ServiceProvider<SocketService> socketServiceProvider;

}  // namespace zirvel
