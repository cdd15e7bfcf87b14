#pragma once
// One tournament kept current for the tournament pages: the REST record, refreshed every 20 s
// while the realtime watch is off, the realtime record and patches while it is on, live match
// snapshots with their feeds, and the user's registration and check-in.
#include "app/data/models/tour_live.h"
#include "app/data/repositories/tournament_repository.h"
#include "platform/state/providers.h"
#include "platform/state/shared_future.h"
#include "platform/state/subscription.h"
#include "platform/time/clock.h"

#include <QCoroTask>
#include <QList>
#include <QMap>
#include <QStringList>
#include <boost/json/object.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel {

struct SocketEvent;

struct TourViewState;

struct TourViewChanges {
    std::optional<Tournament> tournament = std::nullopt;
    std::optional<bool> loading = std::nullopt;
    std::optional<bool> notFound = std::nullopt;
    std::optional<QString> error = std::nullopt;
    std::optional<bool> watching = std::nullopt;
    std::optional<int> viewers = std::nullopt;
    std::optional<QMap<int, TourLiveSnap>> live = std::nullopt;
    std::optional<QMap<int, QList<TourFeedEntry>>> feed = std::nullopt;
    std::optional<QMap<int, QStringList>> scorers = std::nullopt;
    std::optional<bool> checkInUnsupported = std::nullopt;
    bool clearError = false;
};

struct TourViewState {
    std::optional<Tournament> tournament;
    bool loading = true;
    bool notFound = false;
    std::optional<QString> error;
    bool watching = false;
    int viewers = 0;
    QMap<int, TourLiveSnap> live;
    QMap<int, QList<TourFeedEntry>> feed;  // newest first
    QMap<int, QStringList> scorers;        // one id per point, oldest first
    bool checkInUnsupported = false;

    TourViewState copyWith(const TourViewChanges& changes) const;
};

class TournamentViewController : public platform::state::Controller<TourViewState> {
public:
    static constexpr std::chrono::milliseconds refreshPeriod{20000};
    static constexpr std::chrono::milliseconds pollPeriod{2000};
    static constexpr int feedLimit = 40;

    TournamentViewController(platform::state::ProviderContainer& container,
                             std::shared_ptr<TournamentRepository> repo, QString id);
    ~TournamentViewController() override;

    // Subscribes, starts the refresh, loads and watches; called once by the provider.
    void start();
    void dispose();

    const QString& id() const { return m_id; }
    // One REST load at a time; a call during a load shares it.
    QCoro::Task<void> load();
    void watchLive();
    void unwatchLive();
    QCoro::Task<void> pollLive();
    void focusMatch(int idx);
    void unfocusMatch(int idx);
    std::optional<int> focusedMatch() const;
    void applySnap(const TourLiveSnap& snap, std::optional<int> viewers);
    void applyPatch(const boost::json::object& data);

    // A refusal comes back as the result; other failures are raised.
    QCoro::Task<std::optional<TournamentApiError>> registerFor();
    QCoro::Task<std::optional<TournamentApiError>> unregister();
    QCoro::Task<std::optional<TournamentApiError>> checkIn();

    int liveViewCount() const { return m_liveViews; }
    bool polling() const { return m_pollTimer.isActive(); }

private:
    void update(const TourViewChanges& changes) { setState(state().copyWith(changes)); }
    platform::state::SharedFuture<void> startLoad();
    void requestReload();
    QCoro::Task<void> restLoad();
    QCoro::Task<void> watch();
    QCoro::Task<void> tellFocus();
    void onEvent(const SocketEvent& event);
    void onOwnEvent(const SocketEvent& event);
    void onConnection(bool connected);
    void syncPoll();
    void prune();
    Tournament keepFlags(const Tournament& record) const;
    void afterRegistrationChange();

    platform::state::ProviderContainer* m_container;
    std::shared_ptr<TournamentRepository> m_repo;
    QString m_id;
    std::optional<QString> m_userId;
    platform::state::Subscription m_events;
    platform::state::Subscription m_connected;
    platform::state::Subscription m_user;
    platform::time::Timer m_refreshTimer;
    platform::time::Timer m_pollTimer;
    int m_liveViews = 0;
    bool m_pollInFlight = false;
    std::vector<int> m_focus;
    // Records taken from the realtime channel, patches left unapplied, and the gaps the held
    // record already covers: an older REST reply must not overwrite a newer realtime record.
    int m_snapshotSeq = 0;
    int m_gapSeq = 0;
    int m_gapSeqSeen = 0;
    std::optional<platform::state::SharedFuture<void>> m_load;
    bool m_reloadQueued = false;
};

// The tournament view of one id; disposed when no view watches it.
extern const platform::state::Family<platform::state::NotifierProvider<TournamentViewController>,
                                     QString>
    tournamentViewProvider;

}  // namespace zirvel
