#pragma once
// The state of a duel activity apart from its drawing: which action row it offers, how large its
// card is drawn, and the banner, busy and offline states of one start of a duel against the bot.
// The view redraws on `changed`; every timer and step stops once the flow is gone.
#include "app/features/activities/content/kit/activity_feedback.h"
#include "platform/time/clock.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>

namespace zirvel {

// The one row of actions under the duel card; the first case that holds wins.
enum class DuelActionRow { won, unavailable, signIn, offline, play };

// The first case that holds. A switch that reads off only because the settings never arrived
// (`switchUnknown`: no connection) is no reason to say the duels are coming: the row says a
// connection is needed.
DuelActionRow duelActionRow(bool wonStored, bool switchOn, bool signedIn, bool offline,
                            bool switchUnknown = false);

// The card is at most this wide and scales its parts by width ÷ 620 within 0.9–1.3.
inline constexpr double kDuelCardMaxWidth = 860;
double duelCardScale(double width);
// Narrower cards leave out the players.
bool duelCardShowsPlayers(double width);

class DuelActivityFlow {
public:
    static constexpr int kNoWinMs = 2200;
    static constexpr int kNoticeMs = 3500;
    static constexpr int kWinMs = 3000;

    // The steps of one start, each run only while the flow still exists.
    struct PlaySteps {
        std::function<QCoro::Task<bool>()> connect;
        std::function<QCoro::Task<bool>()> assets;
        std::function<QCoro::Task<void>()> join;
        // After the join: moves to the duel when the controller left idle.
        std::function<void()> joined;
    };

    DuelActivityFlow();
    ~DuelActivityFlow();
    DuelActivityFlow(const DuelActivityFlow&) = delete;
    DuelActivityFlow& operator=(const DuelActivityFlow&) = delete;

    std::function<void()> changed;

    FeedbackState feedback() const { return m_feedback; }
    // The wrong banner's source text.
    const QString& message() const { return m_message; }
    bool busy() const { return m_busy; }
    bool offline() const { return m_offline; }
    bool canPlay() const { return !m_busy && m_feedback != FeedbackState::correct; }

    // Red banner for a while; never over the green one.
    void showWrong(const QString& text, int ms);
    // The done control without a win.
    void refuseDone() { showWrong(noWinText(), kNoWinMs); }
    // The done control with a win: green, then `finish` once, unless the flow is gone first.
    void confirmWin(std::function<void()> finish);
    QCoro::Task<void> play(bool switchOn, PlaySteps steps);

    static QString noWinText();

private:
    void notify();

    FeedbackState m_feedback = FeedbackState::none;
    QString m_message;
    bool m_busy = false;
    bool m_offline = false;
    platform::time::Timer m_timer;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace zirvel
