#include "platform/socketio/socket_event.h"

#include "platform/socketio/socket_io_client.h"

namespace platform::socketio {

const boost::json::value& SocketEvent::data() const
{
    static const boost::json::value none;
    return args.empty() ? none : args.front();
}

bool SocketEvent::wantsAck() const
{
    return ackRequest != nullptr;
}

void SocketEvent::ack(boost::json::array answer) const
{
    if (!ackRequest || ackRequest->answered)
        return;
    ackRequest->answered = true;
    if (auto* client = ackRequest->client.data())
        client->answerServerAck(ackRequest->connection, ackRequest->id, std::move(answer));
}

Subscription::Subscription(Subscription&& other) noexcept
    : m_list(std::move(other.m_list))
    , m_id(std::exchange(other.m_id, 0))
{
}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        cancel();
        m_list = std::move(other.m_list);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

Subscription::~Subscription()
{
    cancel();
}

void Subscription::cancel()
{
    if (m_id == 0)
        return;
    if (auto list = m_list.lock())
        list->remove(m_id);
    m_id = 0;
    m_list.reset();
}

bool Subscription::isActive() const
{
    auto list = m_list.lock();
    return m_id != 0 && list && list->contains(m_id);
}

namespace detail {

Subscription ListenerList::add(Listener listener)
{
    const auto id = ++m_lastId;
    m_entries.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return Subscription(weak_from_this(), id);
}

void ListenerList::remove(std::uint64_t id)
{
    std::erase_if(m_entries, [id](const Entry& e) { return e.id == id; });
}

bool ListenerList::contains(std::uint64_t id) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [id](const Entry& e) { return e.id == id; });
}

void ListenerList::deliver(const SocketEvent& event)
{
    // A listener may destroy the client (and with it this list) or change the subscriptions.
    const auto keepAlive = shared_from_this();
    const auto snapshot = m_entries;
    for (const auto& entry : snapshot) {
        if (contains(entry.id))
            (*entry.listener)(event);
    }
}

} // namespace detail
} // namespace platform::socketio
