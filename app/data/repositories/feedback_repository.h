#pragma once
// The signed-in user's feedback threads. HTTP failures reach the caller unchanged; a reply of the
// wrong shape throws DataTypeError, while a list item that cannot be read is left out.
#include "app/data/models/feedback.h"
#include "platform/http/http_client.h"

#include <QCoroTask>
#include <vector>

namespace zirvel {

class FeedbackRepository {
public:
    explicit FeedbackRepository(platform::http::HttpClient& http)
        : m_http(&http)
    {
    }

    QCoro::Task<std::vector<FeedbackThread>> list();
    // Starts a thread with the text; gives the thread as the server stored it.
    QCoro::Task<FeedbackThread> send(QString text);

private:
    platform::http::HttpClient* m_http;
};

}  // namespace zirvel
