#pragma once
// The one poll the server hands the signed-in user, and the moderation notices (warnings and
// chat bans) waiting for the user's acknowledgement. Both feed the overlay gates. What the user
// answered, postponed, closed or acknowledged stays hidden for the rest of the run.
#include "app/core/gates/gate_sources.h"
#include "app/data/models/moderation.h"
#include "platform/state/providers.h"
#include "platform/state/subscription.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel {

struct SocketEvent;
class PollRepository;
class ModNoticeRepository;

// The signed-in user's id, or none.
using CurrentUser = std::function<std::optional<QString>()>;

class PollController : public platform::state::Controller<std::optional<Poll>>, public PollSource {
public:
    PollController(std::shared_ptr<PollRepository> repo, CurrentUser currentUser);
    ~PollController() override;

    QCoro::Task<void> load();
    void clear();
    // Hides the poll for the run without telling the server.
    void dismiss() override;
    // Hides the poll for the run and tells the server to ask again later.
    void later() override;
    // The zero-based option; true when the server took the answer (or already had one).
    QCoro::Task<bool> answer(int choice) override;
    void dispose();

    platform::state::Notifier<std::optional<PendingPoll>>& pending() override { return m_pending; }
    bool isSignedIn() const { return m_currentUser().has_value(); }
    const QSet<QString>& handledKeys() const { return handled(); }
    const std::optional<QDateTime>& lastLoadAt() const { return m_lastLoadAt; }

    // Fetches again on a return to the app once the last fetch is this old.
    static constexpr qint64 kReloadAfterMs = 3 * 60 * 60 * 1000;

private:
    void show(std::optional<Poll> poll);
    void onResume();
    QString key(const Poll& poll) const;

    std::shared_ptr<PollRepository> m_repo;
    CurrentUser m_currentUser;
    static QSet<QString>& handled();
    std::optional<QDateTime> m_lastLoadAt;
    bool m_disposed = false;
    std::unique_ptr<QObject> m_lifecycle;
    platform::state::Notifier<std::optional<PendingPoll>> m_pending;
};

class ModNoticesController : public platform::state::Controller<std::vector<ModNotice>>,
                             public ModNoticeSource {
public:
    ModNoticesController(std::shared_ptr<ModNoticeRepository> repo, CurrentUser currentUser);
    ~ModNoticesController() override;

    // Subscribes to the socket and loads; called once by the provider.
    void start();
    QCoro::Task<void> load();
    void clear();
    void acknowledge(const QString& id) override;
    void dispose();

    platform::state::Notifier<std::vector<PendingModNotice>>& notices() override
    {
        return m_notices;
    }
    bool isSignedIn() const { return m_currentUser().has_value(); }
    const QSet<QString>& acknowledgedIds() const { return acknowledged(); }

private:
    void show(std::vector<ModNotice> notices);
    void onNotice(const SocketEvent& event);

    std::shared_ptr<ModNoticeRepository> m_repo;
    CurrentUser m_currentUser;
    static QSet<QString>& acknowledged();
    bool m_disposed = false;
    platform::state::Subscription m_events;
    platform::state::Subscription m_connected;
    platform::state::Notifier<std::vector<PendingModNotice>> m_notices;
};

extern const platform::state::NotifierProvider<PollController> pollProvider;
extern const platform::state::NotifierProvider<ModNoticesController> modNoticesProvider;

}  // namespace zirvel
