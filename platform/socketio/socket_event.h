#pragma once
// What the realtime channel delivers, and the handle that keeps a listener subscribed.
#include <QPointer>
#include <QString>
#include <boost/json/array.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform::socketio {

class SocketIoClient;

namespace detail {
struct AckRequest;
class ListenerList;
} // namespace detail

// One event received from the server.
struct SocketEvent {
    QString name;
    boost::json::array args; // every argument after the name

    // The first argument, or null when the event carries none.
    const boost::json::value& data() const;

    // Whether the server waits for an acknowledgement of this event.
    bool wantsAck() const;
    // Answers the server's acknowledgement request. Only the first answer (from any listener) is
    // sent, and only on the connection the event came on; later calls do nothing.
    void ack(boost::json::array args = {}) const;

    std::shared_ptr<detail::AckRequest> ackRequest; // set by the client
};

// Keeps a listener registered; unsubscribes when cancelled or destroyed. Outliving the client is
// fine.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void cancel();
    bool isActive() const;

private:
    friend class detail::ListenerList;
    Subscription(std::weak_ptr<detail::ListenerList> list, std::uint64_t id)
        : m_list(std::move(list))
        , m_id(id)
    {
    }
    std::weak_ptr<detail::ListenerList> m_list;
    std::uint64_t m_id = 0;
};

namespace detail {

struct AckRequest {
    QPointer<SocketIoClient> client;
    std::uint64_t connection = 0; // the connection the event came on
    std::uint64_t id = 0;
    bool answered = false;
};

// The broadcast behind the event stream. Listeners may subscribe or cancel while an event is
// being delivered; one that is cancelled during delivery is not called afterwards.
class ListenerList : public std::enable_shared_from_this<ListenerList> {
public:
    using Listener = std::function<void(const SocketEvent&)>;

    Subscription add(Listener listener);
    void remove(std::uint64_t id);
    bool contains(std::uint64_t id) const;
    void deliver(const SocketEvent& event);
    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> m_entries;
    std::uint64_t m_lastId = 0;
};

} // namespace detail
} // namespace platform::socketio
