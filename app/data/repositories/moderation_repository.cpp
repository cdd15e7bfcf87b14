#include "app/data/repositories/moderation_repository.h"

#include "app/core/json/json_fields.h"
#include "app/core/json/path_segment.h"

#include <boost/json/object.hpp>

namespace zirvel {

namespace json = boost::json;
using platform::http::HttpResponse;

namespace {
QString pollPath(const QString& pollId)
{
    return QStringLiteral("/api/me/polls/") + idSegment(pollId);
}
}  // namespace

QCoro::Task<std::optional<Poll>> PollRepository::pending()
{
    const HttpResponse response = co_await m_http->get(QStringLiteral("/api/me/polls/pending"));
    const std::optional<Poll> result =
        response.json.is_object()
            ? Poll::fromJson(jsonf::present(response.json.as_object(), "poll"))
            : std::nullopt;
    co_return result;
}

QCoro::Task<void> PollRepository::answer(QString pollId, int choice)
{
    json::object o;
    o["choice"] = choice;
    const json::value body(std::move(o));
    co_await m_http->post(pollPath(pollId) + QStringLiteral("/answer"), body);
}

QCoro::Task<void> PollRepository::later(QString pollId)
{
    co_await m_http->post(pollPath(pollId) + QStringLiteral("/later"));
}

QCoro::Task<std::vector<ModNotice>> ModNoticeRepository::pending()
{
    const HttpResponse response = co_await m_http->get(QStringLiteral("/api/me/notices"));
    const std::vector<ModNotice> result =
        response.json.is_object()
            ? ModNotice::listFrom(jsonf::present(response.json.as_object(), "notices"))
            : std::vector<ModNotice>{};
    co_return result;
}

QCoro::Task<void> ModNoticeRepository::markSeen(QString noticeId)
{
    co_await m_http->post(QStringLiteral("/api/me/notices/") + idSegment(noticeId)
                          + QStringLiteral("/seen"));
}

}  // namespace zirvel
