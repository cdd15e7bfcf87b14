#pragma once
// The user's pending poll and moderation notices. A malformed reply gives no poll or notices.
#include "app/data/models/moderation.h"
#include "platform/http/http_client.h"

#include <QCoroTask>
#include <optional>
#include <vector>

namespace zirvel {

class PollRepository {
public:
    explicit PollRepository(platform::http::HttpClient& http)
        : m_http(&http)
    {
    }

    QCoro::Task<std::optional<Poll>> pending();
    // choice: the position of the chosen option.
    QCoro::Task<void> answer(QString pollId, int choice);
    QCoro::Task<void> later(QString pollId);

private:
    platform::http::HttpClient* m_http;
};

class ModNoticeRepository {
public:
    explicit ModNoticeRepository(platform::http::HttpClient& http)
        : m_http(&http)
    {
    }

    QCoro::Task<std::vector<ModNotice>> pending();
    QCoro::Task<void> markSeen(QString noticeId);

private:
    platform::http::HttpClient* m_http;
};

}  // namespace zirvel
