#pragma once
// The locations that carry an id or slug from outside (a server record, a realtime message, a
// notification). Each id goes into its segment or query value through the router's encoders, so
// "/", "?", "#" or "%" in an id never opens another page. A screen that opens such a page builds
// its location here, never by joining texts.
#include <QString>

namespace zirvel {

// "/user/<id>": a learner's profile.
QString userLocation(const QString& userId);
// "/chat/<id>": the direct chat with a learner.
QString chatLocation(const QString& userId);
// "/chats?room=<id>": a room chat.
QString roomLocation(const QString& roomId);
// "/duel?friend=<id>": a duel offered to a friend.
QString duelFriendLocation(const QString& userId);
// "/exam/<id>": a teacher's exam.
QString examLocation(const QString& examId);
// "/tournament/<id>" and "/tournament/<id>/match/<index>".
QString tournamentLocation(const QString& tournamentId);
QString tournamentMatchLocation(const QString& tournamentId, qint64 index);
// "/group/<slug>", "/topic/<slug>" and "/activity/<id>": the catalogue's pages.
QString groupLocation(const QString& slug);
QString topicLocation(const QString& slug);
QString activityLocation(const QString& activityId);
// "/simulator/<id>".
QString simulatorLocation(const QString& simulatorId);

}  // namespace zirvel
