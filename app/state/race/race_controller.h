#pragma once
// The app-wide holder of the one dice race: follows the server's race messages, answers
// invitations, sends the user's lobby and play actions, ticks the clock while a race runs and
// gives a race up when the server stays silent after a reconnection.
#include "app/state/race/race_state.h"
#include "platform/state/providers.h"
#include "platform/state/subscription.h"
#include "platform/time/clock.h"

#include <QCoroTask>
#include <boost/json/object.hpp>
#include <optional>

namespace zirvel {

struct SocketEvent;

// The user text for a failed acknowledgement (none: no acknowledgement came).
QString raceAckError(const std::optional<boost::json::object>& ack);

class RaceController : public platform::state::Controller<RaceState> {
public:
    static constexpr std::chrono::milliseconds tickPeriod{200};
    static constexpr std::chrono::milliseconds reconnectGrace{5000};
    static constexpr std::chrono::milliseconds rejoinBlock{8000};

    explicit RaceController(platform::state::ProviderContainer& container);
    ~RaceController() override;

    // Subscribes to the socket and the sign-in state; called once by the provider.
    void start();
    void dispose();

    std::optional<QString> myId() const { return m_userId; }
    bool isMyTurn() const;
    const std::optional<TournamentTag>& awaitedMatch() const { return m_awaited; }

    void leaveRoom();
    // False while a race is on; otherwise leaves what there is and waits for that match.
    bool expectTournamentMatch(const TournamentTag& tag);
    void cancelTournamentWait(const TournamentTag& tag);
    QCoro::Task<void> respondInvite(bool accept);

    QCoro::Task<void> createRoom(int goal, RaceTheme theme);
    QCoro::Task<void> inviteFriend(QString userId);
    QCoro::Task<void> addBot();
    QCoro::Task<void> removeBot(QString botId);
    QCoro::Task<void> requestStart();
    QCoro::Task<void> roll();
    QCoro::Task<void> answer(int choice);
    QCoro::Task<void> choose(QString targetUserId);

private:
    void update(const RaceChanges& changes) { setState(state().copyWith(changes)); }
    void reset(std::optional<QString> notice = std::nullopt);
    void onUserChanged(std::optional<QString> next);
    void onConnectionChange(bool connected);
    // Asks the server whether the race still stands after a reconnection; calls it off if not.
    QCoro::Task<void> checkAfterReconnect(QString roomId);
    void startTicker();
    void tick();

    void onEvent(const SocketEvent& event);
    void dispatch(const SocketEvent& event);
    void onInvited(const boost::json::object& data);
    void onInviteResult(const boost::json::object& data);
    void onLobby(const boost::json::object& data);
    void onCancelled(const boost::json::object& data);
    void onStartMessage(const boost::json::object& data);
    void onStart(const boost::json::object& data);
    void onResume(const boost::json::object& data);
    void onTurn(const boost::json::object& data);
    void onRolled(const boost::json::object& data);
    void onEffect(const boost::json::object& data);
    void onChoose(const boost::json::object& data);
    void onQuestion(const boost::json::object& data);
    void onQuestionResult(const boost::json::object& data);
    void onEnd(const boost::json::object& data);
    QList<RacePlayer> applySnapshots(const boost::json::object& data) const;
    QList<RacePlayer> markPlayer(const QString& userId, bool RacePlayer::*flag, bool value) const;
    bool roomMatch(const boost::json::object& data) const;

    // A lobby action: sends with acknowledgement and shows a refusal as the notice.
    QCoro::Task<void> lobbyAction(QString event, boost::json::object data,
                                  std::optional<QString> successNotice);

    // Texts of the event banner.
    QString nameOf(const QString& userId) const;
    QString friendName(const QString& userId) const;
    QString com(const QString& userId) const;
    QString acc(const QString& userId) const;
    QString gen(const QString& userId) const;
    QString effectText(const boost::json::object& data) const;
    QString rollText(const RaceRoll& roll) const;

    platform::state::ProviderContainer* m_container;
    std::optional<QString> m_userId;
    platform::state::Subscription m_events;
    platform::state::Subscription m_connected;
    platform::state::Subscription m_matchActive;
    platform::state::Subscription m_user;
    platform::time::Timer m_ticker;
    platform::time::Timer m_reconnectCheck;
    qint64 m_lastRaceEventMs = 0;
    std::optional<QString> m_lastLeftRoom;
    qint64 m_leftAtMs = 0;
    std::optional<TournamentTag> m_awaited;
};

extern const platform::state::NotifierProvider<RaceController> raceControllerProvider;

}  // namespace zirvel
