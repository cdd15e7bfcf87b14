#pragma once
// The user's assistant conversation on the API server.
#include "app/data/models/assistant_records.h"
#include "platform/http/http_client.h"

#include <QCoroTask>
#include <optional>
#include <vector>

namespace zirvel {

struct AssistantSummary {
    bool enabled = false;
    int unread = 0;
};

struct AssistantConversation {
    bool enabled = false;
    bool hasMore = false;
    std::vector<AssistantMessage> messages;
    AssistantStatus status;
};

struct AssistantPage {
    bool hasMore = false;
    std::vector<AssistantMessage> messages;
};

// A refused send carries the server's code; no code means the request never got an answer.
struct AssistantSendResult {
    std::optional<QString> code;
    std::optional<AssistantMessage> message;
    bool ok = false;
    std::optional<AssistantStatus> status;
};

struct AssistantModeResult {
    std::optional<AssistantMessage> message;
    AssistantStatus status;
};

class AssistantRepository {
public:
    explicit AssistantRepository(platform::http::HttpClient& http)
        : m_http(&http)
    {
    }

    QCoro::Task<AssistantSummary> summary();
    QCoro::Task<AssistantConversation> load();
    QCoro::Task<AssistantPage> older(QString before);
    // Failures of the request become a result; a malformed success reply throws.
    QCoro::Task<AssistantSendResult> send(QString text);
    QCoro::Task<void> markRead();
    // mode: "human" to ask for the staff, "ai" to go back to the assistant.
    QCoro::Task<AssistantModeResult> setMode(QString mode);

private:
    platform::http::HttpClient* m_http;
};

}  // namespace zirvel
