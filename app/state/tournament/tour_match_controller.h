#pragma once
// The user's side of one tournament match's waiting room: joins on request and again after every
// reconnection or replay, follows who is present, and learns the user's next ready match.
#include "app/data/models/tour_records.h"
#include "platform/state/providers.h"
#include "platform/state/subscription.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

struct SocketEvent;

struct TourWaitChanges {
    std::optional<bool> joining = std::nullopt;
    std::optional<QString> status = std::nullopt;
    std::optional<QDateTime> deadline = std::nullopt;
    std::optional<std::vector<TourWaitingPlayer>> players = std::nullopt;
    std::optional<QString> errorCode = std::nullopt;
    std::optional<QString> error = std::nullopt;
    std::optional<bool> joined = std::nullopt;
    std::optional<int> nextIdx = std::nullopt;
    bool clearError = false;
};

struct TourWaitState {
    bool joining = false;
    std::optional<QString> status;
    std::optional<QDateTime> deadline;  // local time
    std::vector<TourWaitingPlayer> players;
    std::optional<QString> errorCode;  // "NETWORK", "ERROR" or the server's code
    std::optional<QString> error;
    bool joined = false;
    std::optional<int> nextIdx;

    TourWaitState copyWith(const TourWaitChanges& changes) const;
};

class TourMatchController : public platform::state::Controller<TourWaitState> {
public:
    TourMatchController(QString id, int idx);
    ~TourMatchController() override;

    void start();
    void dispose();
    QCoro::Task<void> join();

private:
    void update(const TourWaitChanges& changes) { setState(state().copyWith(changes)); }
    void onEvent(const SocketEvent& event);

    QString m_id;
    int m_idx;
    bool m_joinRequested = false;
    platform::state::Subscription m_events;
    platform::state::Subscription m_connected;
};

extern const platform::state::Family<platform::state::NotifierProvider<TourMatchController>,
                                     std::pair<QString, int>>
    tourMatchProvider;

}  // namespace zirvel
