#pragma once
// What the dice race screens show, worked out from the race state without any scene item: the
// lobby's view and room controls, the board's geometry, the play screen's texts and the overlays'
// choices. The screens only paint these.
#include "app/data/models/friends.h"
#include "app/state/race/race_state.h"
#include "platform/time/clock.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <chrono>
#include <optional>
#include <vector>

namespace zirvel {

// The one order of player colours: lobby rows, play chips, board tokens and tournament lanes.
inline constexpr quint32 kRacePlayerColors[5] = {0xFFF0662B, 0xFF3D84C6, 0xFFE95A8F, 0xFF0D9D88,
                                                 0xFF8E5CD4};
QColor racePlayerColor(int index);

// ---- Lobby ----
enum class RaceLobbyView { setup, room, rejoin };
RaceLobbyView raceLobbyViewOf(RacePhase phase);

struct RaceRoomControls {
    bool invite = false;   // "Найз урих"
    bool addBot = false;   // "Бот нэмэх"
    bool startButton = false;  // the host's start button (else the waiting pill)
    bool startEnabled = false;
    QString startText;     // source text
};
RaceRoomControls raceRoomControls(int playerCount, bool isHost);
// Whom "Найз урих" may invite: the friends, in their order, who are not in the room yet. Empty
// means the screen says there is nobody to invite instead of opening the sheet.
std::vector<Friend> raceInviteCandidates(const std::vector<Friend>& friends, const QList<RacePlayer>& players);
// Only lobby → countdown or playing hands over to the play screen.
bool raceLobbyStartPushes(RacePhase from, RacePhase to);

// ---- Board ----
struct RaceBoardMetrics {
    int n = 0;
    double height = 0;
    double amplitude = 20;
    double width = 0;
    std::vector<QPointF> points;

    static RaceBoardMetrics of(int tiles, double height);
    // At a fractional tile index, clamped to the track; straight between tile centres.
    QPointF pointAt(double x) const;
};
// Board units per pixel: height / 420 within 1.0 … 1.4.
double raceBoardScale(double availableHeight);
// The road: quadratic pieces through the midpoints, a line to the last tile.
QPainterPath raceRoadPath(const RaceBoardMetrics& metrics);
// Where the centre-line dashes begin along a contour of that length: 0, 26, 52, …
std::vector<double> raceDashStarts(double contourLength);
inline constexpr double kRaceDashLength = 12;
// The stacking offset of the token of players[index] among those on the same tile who have not
// left; a player who left has none.
std::optional<QPointF> raceStackOffset(const QList<RacePlayer>& players, int index);

// Scrolls only when the focus tile changes; the target centres it within the strip.
class RaceAutoScroll {
public:
    // The scroll target for this layout, or none when the focus is the one last scrolled to.
    std::optional<double> onLayout(const RaceBoardMetrics& metrics, int focusPos, double scale,
                                   double availableWidth);

private:
    int m_last = -1;
};
double raceScrollTarget(const RaceBoardMetrics& metrics, int focusPos, double scale,
                        double availableWidth);

struct RaceDecoration {
    QString emoji;
    QPointF topLeft;
};
std::vector<RaceDecoration> raceDecorations(RaceTheme theme, double width, double height);

// ---- Play ----
int raceWholeSeconds(std::chrono::milliseconds remaining);
// "ШОО ХАЯХ 🎲  {0}с" filled and translated.
QString raceRollButtonText(std::chrono::milliseconds remaining);
// "{0} хаяна… {1}с": the other player's own name, never "Та".
QString raceWaitingPillText(const RaceState& state);
// 🚀☢️❄️ in that order, 📵 for a lost connection, 🚪 for a player who left (never with 📵).
QString raceStatusMarks(const RacePlayer& player);
// The tile the board keeps in view.
int raceFocusPosition(const RaceState& state, const std::optional<QString>& myId);
bool raceRollEnabled(const RaceState& state);

// The dice tumble: eight 80 ms faces for a new (turnSeq, userId), then the true face.
class RaceDiceTumble {
public:
    static constexpr int ticks = 8;
    static constexpr std::chrono::milliseconds period{80};
    // Takes the roll shown now; starts a tumble when it is new. `changed` runs on every face.
    void setRoll(const std::optional<RaceRoll>& roll, std::function<void()> changed);
    int face() const { return m_face; }
    bool rolling() const { return m_rolling; }
    int tumbles() const { return m_tumbles; }
    // "🚀×2", "☢️" or empty, shown only after the tumble.
    QString badge() const;

private:
    std::optional<RaceRoll> m_roll;
    int m_face = 1;
    int m_tick = 0;
    int m_tumbles = 0;
    bool m_rolling = false;
    unsigned m_seed = 1;
    platform::time::Timer m_timer;
};

// One request at a time: a second press while the first is on its way sends nothing.
class RaceInFlight {
public:
    bool tryBegin()
    {
        if (m_busy)
            return false;
        m_busy = true;
        return true;
    }
    void end() { m_busy = false; }
    bool busy() const { return m_busy; }

private:
    bool m_busy = false;
};

// ---- Overlays ----
// Whole seconds to the start, rounded up, 0 … 3; 0 without a start.
int raceCountdownSeconds(const std::optional<QDateTime>& playStartsLocal, const QDateTime& now);
// Rows of two options; an odd last one alone.
std::vector<std::vector<int>> raceOptionRows(int count);
quint32 raceOptionColor(int index);
QString raceOptionLetter(int index);
QString raceChoiceTitle(const QString& action);  // source text

// A deadline bar runs from the time left when first seen; later states neither restart nor
// stretch it.
class RaceDeadlineBar {
public:
    // The fraction left (none: nothing to show), for the deadline at now.
    std::optional<double> fraction(const QDateTime& deadline, const QDateTime& now);
    static bool red(double fraction) { return fraction < 0.25; }

private:
    std::optional<QDateTime> m_deadline;
    qint64 m_total = 0;
};

struct RaceEndHeader {
    QString emoji;
    QString title;  // source text
    quint32 color;
};
RaceEndHeader raceEndHeader(std::optional<int> place);
std::optional<int> raceMyPlace(const RaceState& state, const std::optional<QString>& myId);
QString racePlaceText(int place);
// Source text of the reason line, empty for no line.
QString raceEndReasonText(const std::optional<QString>& reason);
// The line above "ТЭМЦЭЭН РҮҮ". The winner of the last round is the champion; `round` is the
// round of the tagged match and `roundCount` the tournament's, when known.
QString raceTournamentLine(std::optional<int> place, std::optional<int> round,
                           std::optional<int> roundCount);
// Over countdown and play only: never over the end of a race.
bool raceShowsConnectionCover(RacePhase phase, bool connected);

// The play screen closes itself when it is current in idle after a running race or the lobby;
// it checks on every rebuild, so a screen that comes back on top after a sheet closes too.
class RacePlayCloser {
public:
    // Returns true when the screen should close now.
    bool onBuild(RacePhase phase, bool current);

private:
    bool m_armed = false;  // saw lobby, countdown or playing since the last idle
};

}  // namespace zirvel
