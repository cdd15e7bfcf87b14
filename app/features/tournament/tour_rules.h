#pragma once
// What the tournament screens show, worked out from a tournament record and the clock: the
// shared helpers, the card's state, the check-in and registration panels, the bracket geometry
// and the round list. The views only paint these.
#include "app/data/models/tournament.h"
#include "app/state/tournament/tournament_view_controller.h"

#include <QDateTime>
#include <QPointF>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

namespace tour_colors {
inline constexpr quint32 ink = 0xFF2A1F1D;
inline constexpr quint32 page = 0xFFFFF6EA;
inline constexpr quint32 cream = 0xFFFFF1DD;
inline constexpr quint32 muted = 0xFF7A6B63;
inline constexpr quint32 body = 0xFF4F3E38;
inline constexpr quint32 orange = 0xFFF0662B;
inline constexpr quint32 red = 0xFFD94B3D;
inline constexpr quint32 green = 0xFF1A936F;
inline constexpr quint32 yellow = 0xFFFFD166;
inline constexpr quint32 teal = 0xFF0D9D88;
inline constexpr quint32 purple = 0xFF8E5CD4;
inline constexpr quint32 amber = 0xFFE97A2B;
inline constexpr quint32 sand = 0xFFEADBC3;
inline constexpr quint32 faded = 0xFFB9AA9C;
}  // namespace tour_colors

// "09:05"; empty without a time.
QString tourTimeText(const std::optional<QDateTime>& time);
// "3/3, Ням · 09:05" (translated); empty without a time.
QString tourStartText(const std::optional<QDateTime>& time);
QString tourInitial(const QString& name);
double tourChatWidth(double width);
// The user's last won match while the next one is not drawn yet.
const TourMatch* tourAwaitingNext(const Tournament& t, const std::optional<QString>& myId);

// Dash pieces [from, to) of 6 with gaps of 4 along a contour of that length.
std::vector<std::pair<double, double>> tourDashPieces(double length);

// ---- The list card ----
inline bool tourCardCompact(double height) { return height < 250; }
struct TourCardButton {
    QString label;  // source text
    bool registers = false;  // else it opens the tournament page
    quint32 fill = 0xFFFFFFFF;
    quint32 text = tour_colors::ink;
    QString key;
};
TourCardButton tourCardButton(const Tournament& t, const std::optional<QString>& myId);
// participantCount ÷ maxPlayers, capped at 1; 0 without a limit.
double tourCardProgress(const Tournament& t);
bool tourFull(const Tournament& t);
// The state lines under the type label, translated.
QStringList tourCardLines(const Tournament& t);

struct TourChip {
    QString text;  // source text
    quint32 fill;
    quint32 textColor;
    bool live = false;
};
TourChip tourStatusChip(const Tournament& t);

// ---- Actions ----
// The text a failed check-in shows.
QString tourCheckInFailureText(const TournamentApiError& error);
// The text a failed register or unregister shows.
QString tourFailureText(const TournamentApiError& error);

// ---- Registration and check-in ----
struct TourCheckInFace {
    QString caption;  // source text
    std::optional<QDateTime> target;
    QString note;  // translated
    bool buttonEnabled = false;
    bool unregisterLink = false;
};
TourCheckInFace tourCheckInFace(const Tournament& t, TourCheckInPhase phase, bool busy);
bool tourShowsCheckIn(bool registered, bool unsupported, TourCheckInPhase phase);

struct TourMainButton {
    QString label;  // source text
    enum class Action { none, registerFor, unregister } action = Action::none;
    bool orange = false;
    QString key;
};
TourMainButton tourMainButton(const Tournament& t, const std::optional<QString>& myId);
// The participant pills: at most 120, the user's own "{0} (та)".
struct TourPillEntry {
    QString text;
    bool mine = false;
};
std::vector<TourPillEntry> tourParticipantPills(const Tournament& t, const std::optional<QString>& myId);

// ---- Brackets ----
struct TourBracketLayout {
    double s = 1;
    double columnWidth = 150;
    double gap = 28;
    double cardHeight = 46;
    double bodyHeight = 0;
    int rounds = 0;
    std::vector<int> perRound;
    double xOf(int round) const { return round * (columnWidth + gap); }
    // Vertical centre from the top of the body (22 below the view's top).
    double yOf(int round, int pos) const;
    QSizeF size() const;

    // Offered height < 0: unbounded.
    static TourBracketLayout of(const Tournament& t, double offeredHeight);
};
struct TourConnector {
    std::vector<QPointF> points;  // four, in body coordinates
    bool ink = false;             // the feeder is finished
};
std::vector<TourConnector> tourConnectors(const Tournament& t, const TourBracketLayout& layout);
QString tourNameOf(const TourPlayer& player, const std::optional<QString>& myId);
// The text of an empty slot.
QString tourPlaceholder(const Tournament& t, const TourMatch& match, int slot);
QString tourGroupStatus(TourMatchStatus status);  // source text
// The tag after a player's name on a duel card (source text; empty for none). `score` is the
// snapshot's or the stored score.
struct TourSlotTag {
    QString text;
    quint32 color = tour_colors::muted;
    bool score = false;
};
TourSlotTag tourSlotTag(const TourMatch& match, const TourPlayer& player,
                        std::optional<int> liveScore);
bool tourCardTappable(const TourMatch& match);
double tourRaceCardWidth(double offeredWidth);
// An empty final slot: "A?" for a feeder labelled "… · A бүлэг", else "?".
QString tourFinalSlotText(const Tournament& t, const TourMatch& final, int slot);
// The footer under the race bracket, with the tournament's match window.
QString tourRaceBracketFooter(const Tournament& t);

// ---- Round screen ----
enum class TourRoundFilter { all, live, ready, done };
QString tourRoundFilterName(TourRoundFilter f);
bool tourRoundAdmits(TourRoundFilter f, TourMatchStatus status);
// The rows: filtered, searched by name, the user's own matches first, each part in pos order.
std::vector<TourMatch> tourRoundRows(const Tournament& t, int round, TourRoundFilter f,
                                     const QString& search, const std::optional<QString>& myId);
struct TourRoundChip {
    TourRoundFilter filter;
    QString text;  // translated
};
std::vector<TourRoundChip> tourRoundChips(const Tournament& t, int round);
QString tourRoundLine(const TourRoundStats& stats);  // translated
struct TourBadge {
    QString text;
    quint32 box;
    quint32 textColor;
};
TourBadge tourRoundBadge(const TourMatch& match, const std::optional<QDateTime>& liveEndsAt);
// The route a tap on a row opens.
QString tourRoundOpenTarget(const Tournament& t, const TourMatch& match,
                            const std::optional<QString>& myId);

}  // namespace zirvel
