#include "app/core/locations/id_locations.h"

#include "platform/router/location.h"

namespace zirvel {

using platform::router::Location;

namespace {

QString segments(const QStringList& parts)
{
    return Location::fromSegments(parts).format();
}

}  // namespace

QString userLocation(const QString& userId)
{
    return segments({QStringLiteral("user"), userId});
}

QString chatLocation(const QString& userId)
{
    return segments({QStringLiteral("chat"), userId});
}

QString roomLocation(const QString& roomId)
{
    return Location(QStringLiteral("/chats"), {{QStringLiteral("room"), roomId}}).format();
}

QString duelFriendLocation(const QString& userId)
{
    return Location(QStringLiteral("/duel"), {{QStringLiteral("friend"), userId}}).format();
}

QString examLocation(const QString& examId)
{
    return segments({QStringLiteral("exam"), examId});
}

QString tournamentLocation(const QString& tournamentId)
{
    return segments({QStringLiteral("tournament"), tournamentId});
}

QString tournamentMatchLocation(const QString& tournamentId, qint64 index)
{
    return segments({QStringLiteral("tournament"), tournamentId, QStringLiteral("match"),
                     QString::number(index)});
}

QString groupLocation(const QString& slug)
{
    return segments({QStringLiteral("group"), slug});
}

QString topicLocation(const QString& slug)
{
    return segments({QStringLiteral("topic"), slug});
}

QString activityLocation(const QString& activityId)
{
    return segments({QStringLiteral("activity"), activityId});
}

QString simulatorLocation(const QString& simulatorId)
{
    return segments({QStringLiteral("simulator"), simulatorId});
}

}  // namespace zirvel
