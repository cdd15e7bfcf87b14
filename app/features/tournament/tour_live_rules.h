#pragma once
// What the live screen of a match shows, worked out from the live snapshot, its feed and the
// clocks: the status line of each side, the centre's question, how many scorer chips fit, the feed
// lines with their ages, and the race lanes.
#include "app/data/models/tour_live.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace zirvel {

// "ХОЛБОЛТ ТАСАРСАН", "ТЭРГҮҮЛЖ БАЙНА", "ТЭНЦҮҮ" or "{0} ОНОО ДУТУУ" (translated).
QString tourSideStatus(const TourSnapPlayer& player, const TourSnapPlayer* other);
bool tourSideLeads(const TourSnapPlayer& player, const TourSnapPlayer* other);
// The most answered + 1, clamped to 1 … rounds.
int tourCurrentQuestion(const TourLiveSnap& snap, int rounds);
// The chips that fit: ⌊(width + 6) / 32⌋, clamped to 1 … 40.
int tourScorerChipCount(double width);
// The last `count` scorers, in order.
QStringList tourShownScorers(const QStringList& scorers, int count);
// A feed line (translated; names as they came).
QString tourFeedText(const TourFeedEntry& entry);
// "саяхан" up to 4 whole seconds, else "{0} өмнө" (translated), on the device clock.
QString tourFeedAge(const QDateTime& at, const QDateTime& now);
// The race's finish tile: the snapshot's goal, or 25 when it is 1 or less.
int tourRaceGoal(const TourLiveSnap& snap);
// A lane's colour by the player's index, in the order the race screens use, so a player keeps
// one colour across the race and the live view.
quint32 tourLaneColor(int index);

}  // namespace zirvel
