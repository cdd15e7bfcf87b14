#pragma once
// The other learner of a duel against the app on the local server: a plain realtime client that
// queues, invites or answers when told, plays nothing of its own, and keeps every duel message it
// hears.
#include "platform/socketio/socket_io_client.h"
#include "support/server/local_server.h"

#include <boost/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

class DuelStayer {
public:
    DuelStayer(const LocalServer& server, const LocalServer::Learner& learner)
    {
        platform::socketio::SocketIoOptions options;
        options.url = server.url();
        m_client = std::make_unique<platform::socketio::SocketIoClient>(options);
        m_client->setAuth(boost::json::object{{"token", learner.token.toStdString()}});
        m_events = m_client->subscribe([this](const platform::socketio::SocketEvent& e) {
            if (e.data().is_object())
                heard.push_back({e.name.toStdString(), e.data().as_object()});
        });
        m_client->connect();
    }
    bool connected() const { return m_client->isConnected(); }
    // A chemistry match names no subject.
    void queue(const std::string& mode, const std::string& subject = "chem")
    {
        boost::json::object join{{"mode", mode}};
        if (subject != "chem")
            join["subject"] = subject;
        send("duel:queue_join", std::move(join));
    }
    void send(const char* name, boost::json::object payload)
    {
        m_client->emit(QString::fromLatin1(name), std::move(payload));
    }
    // The last message of this name, if one came.
    std::optional<boost::json::object> last(const std::string& name) const
    {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->first == name)
                return it->second;
        return std::nullopt;
    }
    // The id of the last duel that started.
    std::string duelId() const
    {
        const auto start = last("duel:start");
        const boost::json::value* id = start ? start->if_contains("duelId") : nullptr;
        return id && id->is_string() ? std::string(id->as_string()) : std::string();
    }
    std::vector<std::pair<std::string, boost::json::object>> heard;

private:
    std::unique_ptr<platform::socketio::SocketIoClient> m_client;
    platform::socketio::Subscription m_events;
};

}  // namespace test_support
