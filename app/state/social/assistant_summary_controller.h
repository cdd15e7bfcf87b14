#pragma once
// Whether the assistant is offered to the signed-in user and how many of its replies are unread,
// for the assistant row and badge outside the assistant screen. While that screen is open its
// own controller reads the replies, so none count as unread here.
#include "app/data/repositories/assistant_repository.h"
#include "platform/state/providers.h"
#include "platform/state/subscription.h"

#include <QCoroTask>
#include <QString>
#include <boost/json/object.hpp>
#include <memory>
#include <optional>

namespace zirvel {

struct SocketEvent;

class AssistantSummaryController : public platform::state::Controller<AssistantSummary> {
public:
    AssistantSummaryController(platform::state::ProviderContainer& container,
                               std::shared_ptr<AssistantRepository> repo);
    ~AssistantSummaryController() override;

    // Starts following the socket and the signed-in user and loads; called once by the provider.
    void start();
    QCoro::Task<void> load();
    // Set by the assistant screen's controller; opening it clears the unread count.
    void setScreenOpen(bool open);
    bool screenOpen() const { return m_screenOpen; }
    void dispose();

    // A copy of the value when it is an object, else an empty object (reads event data).
    static boost::json::object map(const boost::json::value* value);

private:
    void onUpdate(const SocketEvent& event);

    platform::state::ProviderContainer* m_container;
    std::shared_ptr<AssistantRepository> m_repo;
    std::optional<QString> m_userId;
    bool m_screenOpen = false;
    bool m_disposed = false;
    platform::state::Subscription m_updates;
    platform::state::Subscription m_user;
};

extern const platform::state::NotifierProvider<AssistantSummaryController> assistantSummaryProvider;

}  // namespace zirvel
