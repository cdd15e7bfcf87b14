#include "app/data/repositories/tournament_repository.h"

#include "app/core/json/json_fields.h"
#include "app/core/json/path_segment.h"
#include "platform/http/http_error.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

namespace zirvel {

namespace json = boost::json;
using platform::http::HttpError;
using platform::http::HttpRequest;
using platform::http::HttpResponse;

namespace {
QString tourPath(const QString& id)
{
    return QStringLiteral("/api/tournaments/") + idSegment(id);
}

std::optional<Tournament> tournamentOf(const json::value& body)
{
    if (!body.is_object())
        return std::nullopt;
    const json::value* t = jsonf::present(body.as_object(), "tournament");
    return t ? Tournament::fromJson(*t) : std::nullopt;
}

const json::value* member(const json::value& body, std::string_view key)
{
    return body.is_object() ? jsonf::present(body.as_object(), key) : nullptr;
}

std::optional<int> numberOf(const json::value* v)
{
    if (!v || !jsonf::isNumber(*v))
        return std::nullopt;
    return jsonf::truncated(*v);
}

QString orNull(const std::optional<QString>& s)
{
    return s.value_or(QStringLiteral("null"));
}
}  // namespace

TournamentApiError::TournamentApiError(std::optional<QString> code, std::optional<QString> error,
                                       std::optional<int> status)
    : m_code(std::move(code))
    , m_error(std::move(error))
    , m_status(status)
    , m_what(toString().toStdString())
{
}

TournamentApiError TournamentApiError::from(const HttpError& failure)
{
    if (!failure.hasResponse())
        return TournamentApiError(std::nullopt, std::nullopt, std::nullopt);
    return TournamentApiError(failure.code(), failure.errorText(), failure.status());
}

QString TournamentApiError::toString() const
{
    return QStringLiteral("TournamentApiError(")
           + (m_status ? QString::number(*m_status) : QStringLiteral("null")) + QLatin1Char(' ')
           + orNull(m_code) + QLatin1Char(' ') + orNull(m_error) + QLatin1Char(')');
}

QCoro::Task<std::vector<Tournament>> TournamentRepository::list()
{
    const HttpResponse response = co_await m_http->get(QStringLiteral("/api/tournaments"));
    std::vector<Tournament> out;
    if (const json::value* items = member(response.json, "items"); items && items->is_array())
        for (const json::value& item : items->as_array())
            if (auto t = Tournament::fromJson(item))
                out.push_back(std::move(*t));
    const std::vector<Tournament> result = std::move(out);
    co_return result;
}

QCoro::Task<std::vector<MyTournament>> TournamentRepository::mine()
{
    const HttpResponse response = co_await m_http->get(QStringLiteral("/api/me/tournaments"));
    std::vector<MyTournament> out;
    if (response.json.is_object()) {
        TourClock::sync(member(response.json, "serverNow"));
        if (const json::value* items = member(response.json, "items"); items && items->is_array())
            for (const json::value& item : items->as_array())
                if (auto t = MyTournament::fromJson(item))
                    out.push_back(std::move(*t));
    }
    const std::vector<MyTournament> result = std::move(out);
    co_return result;
}

QCoro::Task<std::optional<Tournament>> TournamentRepository::get(QString id)
{
    const HttpResponse response = co_await m_http->get(tourPath(id));
    const std::optional<Tournament> result = tournamentOf(response.json);
    co_return result;
}

QCoro::Task<TourLiveReply> TournamentRepository::live(QString id, std::optional<int> idx)
{
    HttpRequest request;
    if (idx)
        request.addQuery(QStringLiteral("idx"), QString::number(*idx));
    const HttpResponse response =
        co_await m_http->get(tourPath(id) + QStringLiteral("/live"), request);
    TourLiveReply out;
    if (response.json.is_object()) {
        TourClock::sync(member(response.json, "serverNow"));
        if (const json::value* live = member(response.json, "live"); live && live->is_array()) {
            for (const json::value& item : live->as_array()) {
                if (!item.is_object())
                    continue;
                const json::object& o = item.as_object();
                const json::value* itemIdx = o.if_contains("idx");
                const json::value* snap = o.if_contains("snap");
                if (!itemIdx || !jsonf::isNumber(*itemIdx) || !snap)
                    continue;
                if (auto s = TourLiveSnap::fromJson(jsonf::truncated(*itemIdx),
                                                    o.if_contains("kind"), *snap))
                    out.live.push_back(std::move(*s));
            }
        }
        out.viewers = numberOf(member(response.json, "viewers"));
    }
    const TourLiveReply result = std::move(out);
    co_return result;
}

QCoro::Task<std::optional<Tournament>> TournamentRepository::registerFor(QString id)
{
    json::object body;
    body["v"] = 2;
    const QString path = tourPath(id) + QStringLiteral("/register");
    HttpResponse response;
    try {
        response = co_await m_http->post(path, json::value(std::move(body)));
    } catch (const HttpError& failure) {
        throw TournamentApiError::from(failure);
    }
    const std::optional<Tournament> result = tournamentOf(response.json);
    co_return result;
}

QCoro::Task<std::optional<Tournament>> TournamentRepository::unregister(QString id)
{
    HttpResponse response;
    try {
        response = co_await m_http->del(tourPath(id) + QStringLiteral("/register"));
    } catch (const HttpError& failure) {
        throw TournamentApiError::from(failure);
    }
    const std::optional<Tournament> result = tournamentOf(response.json);
    co_return result;
}

QCoro::Task<TourCheckInReply> TournamentRepository::checkIn(QString id)
{
    HttpResponse response;
    try {
        response = co_await m_http->post(tourPath(id) + QStringLiteral("/checkin"));
    } catch (const HttpError& failure) {
        throw TournamentApiError::from(failure);
    }
    TourCheckInReply out;
    const json::value* checkedIn = member(response.json, "checkedIn");
    out.checkedIn = !(checkedIn && checkedIn->is_bool() && !checkedIn->as_bool());
    out.checkedInCount = numberOf(member(response.json, "checkedInCount"));
    const TourCheckInReply result = out;
    co_return result;
}

}  // namespace zirvel
