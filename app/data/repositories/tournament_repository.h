#pragma once
// Tournaments over the API server: lists, one tournament, live snapshots, registration and
// check-in. The realtime side does not pass through here.
#include "app/data/models/tour_live.h"
#include "app/data/models/tournament.h"
#include "platform/http/http_client.h"

#include <QCoroTask>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace platform::http {
class HttpError;
}

namespace zirvel {

// A refused registration, cancellation or check-in; all fields absent when no reply came.
class TournamentApiError : public std::exception {
public:
    TournamentApiError(std::optional<QString> code, std::optional<QString> error,
                       std::optional<int> status);
    static TournamentApiError from(const platform::http::HttpError& failure);

    const std::optional<QString>& code() const { return m_code; }
    const std::optional<QString>& error() const { return m_error; }
    const std::optional<int>& status() const { return m_status; }
    QString toString() const;
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    std::optional<QString> m_code;
    std::optional<QString> m_error;
    std::optional<int> m_status;
    std::string m_what;
};

struct TourLiveReply {
    std::vector<TourLiveSnap> live;
    std::optional<int> viewers;
};

struct TourCheckInReply {
    bool checkedIn = true;
    std::optional<int> checkedInCount;
};

class TournamentRepository {
public:
    explicit TournamentRepository(platform::http::HttpClient& http)
        : m_http(&http)
    {
    }

    QCoro::Task<std::vector<Tournament>> list();
    // Also brings the tournament clock in line with the reply's serverNow.
    QCoro::Task<std::vector<MyTournament>> mine();
    QCoro::Task<std::optional<Tournament>> get(QString id);
    QCoro::Task<TourLiveReply> live(QString id, std::optional<int> idx = std::nullopt);
    // These three raise TournamentApiError for every failure of the request.
    QCoro::Task<std::optional<Tournament>> registerFor(QString id);
    QCoro::Task<std::optional<Tournament>> unregister(QString id);
    QCoro::Task<TourCheckInReply> checkIn(QString id);

private:
    platform::http::HttpClient* m_http;
};

}  // namespace zirvel
