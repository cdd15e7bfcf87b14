#pragma once
// The small records tournament messages carry, and the server clock offset. Lenient readers:
// a value of an unexpected type counts as absent, and nothing throws.
#include <QDateTime>
#include <QString>
#include <boost/json/value.hpp>
#include <chrono>
#include <optional>
#include <vector>

namespace zirvel {

// The tournament match a duel or race message belongs to.
struct TournamentTag {
    QString id;
    int idx = 0;
    QString label;
    QString name;

    // None unless an object with a non-empty `id` and a numeric `idx`.
    static std::optional<TournamentTag> fromJson(const boost::json::value& value);
    // Same tournament and match; label and name do not count.
    bool same(const std::optional<TournamentTag>& other) const;
};

// tour:match_ready, the user's match can be played.
struct TourMatchReady {
    QString id;
    QString name;
    int idx = 0;
    QString label;
    std::optional<QDateTime> deadline;
    bool replay = false;

    // Also brings TourClock in line with the message's serverNow.
    static std::optional<TourMatchReady> fromJson(const boost::json::value& value);
};

struct TourPerson {
    QString id;
    QString name;

    bool operator==(const TourPerson&) const = default;
    static std::optional<TourPerson> fromJson(const boost::json::value& value);
    static std::vector<TourPerson> listFrom(const boost::json::value& value);
};

// A player in a match's waiting room.
struct TourWaitingPlayer {
    QString id;
    QString name;
    bool joined = false;
    bool present = false;

    static TourWaitingPlayer fromJson(const boost::json::object& map);
    static std::vector<TourWaitingPlayer> listFrom(const boost::json::value& value);
};

// The offset between the server's clock and the local one; tournament deadlines are judged
// against now().
class TourClock {
public:
    static qint64 offsetMs();
    // Takes a numeric serverNow (milliseconds since the epoch); anything else changes nothing.
    static void sync(const boost::json::value* serverNow);
    static QDateTime now();
    // From now() to the time; zero when absent or past.
    static std::chrono::milliseconds until(const std::optional<QDateTime>& time);
};

}  // namespace zirvel
