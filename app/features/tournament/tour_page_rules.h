#pragma once
// What a tournament's page shows, worked out from the record, the page's size and the user: the
// width rules of its chat, which body stands under the strips, the header's subtitle, the strips
// and where PLAY leads; and the stage table and featured matches of a big tournament.
#include "app/data/models/tour_live.h"
#include "app/data/models/tournament.h"
#include "app/features/tournament/tour_rules.h"

#include <QMap>
#include <QString>
#include <optional>
#include <vector>

namespace zirvel {

struct DuelState;
struct RaceState;

// Wide from 720, or from 1100 for a running big tournament.
bool tourPageWide(double width, const Tournament* t);
// The chat's own choice wins; without one it shows exactly on a wide page.
bool tourChatShown(std::optional<bool> choice, bool wide);

enum class TourPageBody { bigRegistration, registration, empty, raceBracket, bigRunning, duelBracket };
TourPageBody tourPageBody(const Tournament& t);
// The centred text of an empty body (source text).
QString tourEmptyBodyText(const Tournament& t);

// The header's subtitle, translated.
QString tourPageSubtitle(const Tournament& t, const std::optional<QString>& myId);

// The second line of the ready banner (translated).
QString tourMyMatchLine(const Tournament& t, const TourMatch& match, const std::optional<QString>& myId);
// The next-opponent strip's two lines (translated); none when the user has an open match.
struct TourNextStrip {
    int wonIdx = 0;
    QString headline;
    QString line;
};
std::optional<TourNextStrip> tourNextStrip(const Tournament& t, const std::optional<QString>& myId);
// "Аварга: {0}" (translated), none without a finished tournament's champion.
std::optional<QString> tourChampionText(const Tournament& t, const std::optional<QString>& myId,
                                        const QString& myName);

// Where PLAY on the user's match leads.
QString tourPlayTarget(const Tournament& t, const TourMatch& match, const DuelState& duel,
                       const RaceState& race);

// ---- The big view ----
// The progress text of a stage line (translated).
QString tourStageProgressText(const TourRoundStats& stats);
struct TourStageMe {
    QString text;  // source text, empty for none
    quint32 color = tour_colors::ink;
};
TourStageMe tourStageMe(const Tournament& t, int round, const std::optional<QString>& myId);
// The live matches in the order they are featured: with a snapshot first, then later rounds,
// then lower positions.
std::vector<TourMatch> tourFeaturedLive(const Tournament& t, const QMap<int, TourLiveSnap>& live);
// How many 64-unit cards fit in the column's height.
int tourFeaturedRoom(double height);

}  // namespace zirvel
