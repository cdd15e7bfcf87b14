#include "app/data/repositories/feedback_repository.h"

#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"

namespace zirvel {

namespace json = boost::json;
using platform::http::HttpResponse;

namespace {
const QString kPath = QStringLiteral("/api/me/feedback");

const json::object& replyObject(const HttpResponse& response)
{
    if (!response.json.is_object())
        throw DataTypeError("feedback reply is not an object");
    return response.json.as_object();
}
}  // namespace

QCoro::Task<std::vector<FeedbackThread>> FeedbackRepository::list()
{
    const HttpResponse response = co_await m_http->get(kPath);
    std::vector<FeedbackThread> threads;
    const json::array* items = jsonf::strict::optArray(replyObject(response), "items");
    if (!items)
        co_return threads;
    // One unreadable thread must not hide the others.
    for (const json::value& item : *items) {
        if (!item.is_object())
            continue;
        try {
            threads.push_back(FeedbackThread::fromJson(item.as_object()));
        } catch (const DataTypeError&) {
        }
    }
    co_return threads;
}

QCoro::Task<FeedbackThread> FeedbackRepository::send(QString text)
{
    json::object o;
    o["text"] = jsonf::jstr(text);
    const json::value body(std::move(o));
    const HttpResponse response = co_await m_http->post(kPath, body);
    co_return FeedbackThread::fromJson(replyObject(response));
}

}  // namespace zirvel
