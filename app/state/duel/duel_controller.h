#pragma once
// The app-wide holder of the one live duel: follows the server's duel messages, sends the user's
// requests and moves, and keeps a 200 ms clock while a duel runs. The server decides every
// outcome; the controller guards against moves the server would refuse and marks pending ones.
#include "app/data/models/chat_records.h"
#include "app/state/duel/duel_state.h"
#include "platform/state/providers.h"
#include "platform/time/clock.h"

#include <QCoroTask>
#include <boost/json/object.hpp>
#include <functional>
#include <optional>

namespace zirvel {

struct SocketEvent;
class SocketService;

// An acknowledgement as the socket hands it over: none when it never came.
using DuelAck = std::optional<boost::json::object>;

// A refused request: the server's code (or ours) and the text for the user.
struct DuelRequestError {
    std::optional<QString> code;
    QString message;
};

struct ChallengeAnswer {
    std::optional<QString> code;
    QString message;
    bool ok = false;
    // The mute of a learner refused as muted (MUTED), as the server sent it.
    std::optional<ChatMute> mute;
};

class DuelController : public platform::state::Controller<DuelState> {
public:
    explicit DuelController(platform::state::Ref& ref);
    ~DuelController() override;

    // Subscribes to the socket and the sign-in state; called once by the provider.
    void start();
    // Cancels the clock and the subscriptions and stops counting as an active duel.
    void dispose();

    // --- Life cycle ---
    DuelState patch(const std::function<DuelState(const DuelState&)>& update);
    // Leaves the duel: declines a pending rematch, tells the server the user left a running duel
    // (whose later start or resume is then ignored) and resets.
    void exit();
    // Leaves a running duel and stays for its result, which the server sends at once (a loss
    // for leaving); false, having done nothing, when there is no running duel or no connection
    // to tell (the caller then exits).
    bool leaveRunning();
    void attachScreen() { ++m_screenCount; }
    void detachScreen() { m_screenCount = std::max(0, m_screenCount - 1); }
    int screenCount() const { return m_screenCount; }
    const std::optional<QString>& leftDuelId() const { return m_leftDuelId; }
    bool connecting() const { return m_connecting; }
    // The signed-in user's id, read anew each time.
    std::optional<QString> myId() const;
    bool isMyTurn() const;

    // The room challenge the user posted and that is still open; set by the room chat.
    std::optional<QString> openChallengeId;
    // Raised each time the user's posted challenge turns into a duel.
    platform::state::Notifier<int> challengeStarts{0, platform::state::Notify::Always};
    // Raised each time the server hands back a duel of the user's while no play screen is open
    // (an app started again in the middle of one, or after it ended meanwhile): the app root
    // opens the play screen, which shows the match where it stands or its result.
    platform::state::Notifier<int> returns{0, platform::state::Notify::Always};

    // --- Start and clock ---
    // True when the controller now waits for that tournament match.
    bool expectTournamentMatch(DuelMode mode, const TournamentTag& tournament);
    // Starts the background download of the subject's pack; returns at once.
    void fetchDuelAssets(const QString& subject);
    // One step of the 200 ms clock.
    void tick();

    // --- Invitations and request errors ---
    QCoro::Task<void> respondInvite(bool accept);
    // The user text for a refused or missing acknowledgement.
    static QString ackError(const DuelAck& ack);
    // Shown when a biology puzzle's pictures are still being downloaded (a source text).
    static QString picturesMissingText();

    // --- Matchmaking ---
    QCoro::Task<void> joinQueue(DuelMode mode, QString subject, bool vsBot,
                                std::optional<QString> activityId = std::nullopt);
    void cancelSearch();
    void waitMoreInQueue();
    QCoro::Task<void> playBotFromQueue();
    QCoro::Task<std::optional<DuelRequestError>>
    inviteFriend(QString userId, DuelMode mode, std::optional<QString> name, QString subject);
    QCoro::Task<ChallengeAnswer> acceptChallenge(QString messageId, DuelMode mode, QString subject);
    // The user's open card closed (taken, cancelled, expired): it is no longer open, but a duel
    // that starts from it afterwards is still the user's.
    void challengeClosed(const QString& messageId);
    void cancelTournamentWait(const TournamentTag& tournament);
    QCoro::Task<void> rematch();
    QCoro::Task<void> replayActivity();

    // --- Moves ---
    QCoro::Task<void> answer(int choice);
    QCoro::Task<void> answerPeriodic(int choice);
    QCoro::Task<void> tugAnswer(int option);
    QCoro::Task<void> rpsPick(QString pick);
    QCoro::Task<void> memoryFlip(int position);
    QCoro::Task<void> guess(int elementNumber);
    QCoro::Task<void> ask(QString qid);
    void puzzleTap(int position);
    // The moves of the newer modes; each runs the mode's action and completes when it does.
    QCoro::Task<void> bubblePop(int id);
    QCoro::Task<void> hotcoldTap(int number);
    void measurePourStart();
    void measurePourStop();
    void measureDrop();
    QCoro::Task<void> cardsTap(int number);
    void xoSelectCell(std::optional<int> cell);
    QCoro::Task<void> xoPlace(int number);
    void numbersKey(QString key);
    QCoro::Task<void> numbersSubmit();

private:
    SocketService& socket() const;
    void onEvent(const SocketEvent& event);
    void handleEvent(const SocketEvent& event);
    bool byMe(const boost::json::object& data) const;
    void onInvited(const boost::json::object& data);
    void onStartMessage(const boost::json::object& data);
    void onEnd(const boost::json::object& data);
    void onStart(const boost::json::object& message, bool resume);
    void onConnectionChange(bool connected);
    // Asks a server reached again whether the running duel is still there; a restarted one has
    // lost it, and the duel is called off.
    QCoro::Task<void> checkAfterReconnect(QString duelId);
    // Asks the server for a duel of the user's that ended while this app was away (a killed app
    // started again); one that still runs comes back by itself on each connection.
    void rejoin();
    // Has the play screen opened for a duel handed back while none is open.
    void opened();
    void onUserChange(const std::optional<QString>& previous, const std::optional<QString>& next);
    void reset();
    void startClock();
    bool assetsReady(DuelMode mode, const QString& subject) const;
    QCoro::Task<bool> connectFirst(DuelPhase phase, bool notice = true);
    QCoro::Task<void> sendArrangement(QList<int> arrangement, int attempt);
    QCoro::Task<void> sendAnswer(int choice, bool periodic);
    QCoro::Task<void> storeActivityWin(QString userId, QString activityId, int myScore,
                                       int oppScore);

    platform::time::Timer m_clock;
    platform::state::Subscription m_events;
    platform::state::Subscription m_connection;
    platform::state::Subscription m_matchActive;
    std::optional<QString> m_leftDuelId;
    // Counts the connections made; a restarted server numbers its duels anew, so a new duel may
    // carry the left duel's id once the connection that started the left one is gone.
    quint64 m_connectionCount = 0;
    quint64 m_duelConnection = 0;
    quint64 m_leftConnection = 0;
    // The user's card that closed last: a server may announce the card taken before the duel it
    // started arrives, and that start must still open the duel for the card's author.
    std::optional<QString> m_closedChallengeId;
    int m_screenCount = 0;
    bool m_connecting = false;
    bool m_disposed = false;
};

}  // namespace zirvel
