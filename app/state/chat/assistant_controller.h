#pragma once
// The assistant conversation while its screen is open: questions over HTTP, answers from the
// reply, from realtime updates, or from a reload every 4 s while one is pending and the realtime
// channel is down.
#include "app/data/models/assistant_records.h"
#include "app/state/chat/chat_hooks.h"
#include "platform/state/providers.h"
#include "platform/state/subscription.h"
#include "platform/time/clock.h"

#include <QCoroTask>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel {

struct SocketEvent;
class AssistantRepository;

struct AssistantChatState {
    std::vector<AssistantMessage> messages;  // oldest first
    AssistantStatus status;
    bool enabled = true;
    bool loading = true;  // until the first load ends
    bool sending = false;
    bool hasMore = false;
    std::optional<QString> error;  // "load" after a failed first load
};

// The held messages with the incoming ones whose id is new and not empty, ordered by time, ties
// by id; the held list unchanged when nothing is new.
std::vector<AssistantMessage> mergeAssistantMessages(const std::vector<AssistantMessage>& held,
                                                     const std::vector<AssistantMessage>& incoming);

class AssistantController : public platform::state::Controller<AssistantChatState> {
public:
    static constexpr std::chrono::milliseconds kReloadEvery{4000};

    AssistantController(std::shared_ptr<AssistantRepository> repo, ChatHooks hooks);
    ~AssistantController() override;

    // Subscribes and starts the first load; called once by the provider.
    void start();
    void dispose();

    // None when the question was accepted; else "INVALID", the server's code or "network".
    QCoro::Task<std::optional<QString>> send(QString text);
    // Reloads the conversation silently.
    QCoro::Task<void> refresh();
    // Older messages, silently; a call while one loads does nothing.
    QCoro::Task<void> loadMore();
    // "ai" or "human"; true when the server accepted it.
    QCoro::Task<bool> setMode(QString mode);

    bool pollTimerActive() const { return m_pollTimer.isActive(); }

private:
    QCoro::Task<void> load();
    void merge(const std::vector<AssistantMessage>& incoming,
               const std::optional<AssistantStatus>& status);
    void syncPoll();
    void markRead();
    void onUpdate(const SocketEvent& event);

    std::shared_ptr<AssistantRepository> m_repo;
    ChatHooks m_hooks;
    bool m_loadingOlder = false;
    platform::state::Subscription m_updates;
    platform::time::Timer m_pollTimer;
};

extern const platform::state::NotifierProvider<AssistantController> assistantControllerProvider;

}  // namespace zirvel
