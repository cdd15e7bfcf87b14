#include "app/data/models/feedback.h"

#include "app/core/json/json_fields.h"

namespace zirvel {

using namespace jsonf::strict;

namespace {
std::optional<QDateTime> optDate(const boost::json::object& map, std::string_view key)
{
    const std::optional<QString> text = optString(map, key);
    return text ? jsonf::parseIsoDate(*text) : std::nullopt;
}
}  // namespace

FeedbackMessage FeedbackMessage::fromJson(const boost::json::object& map)
{
    FeedbackMessage out;
    if (auto from = optString(map, "from"))
        out.from = *from;
    out.text = optString(map, "text").value_or(QString());
    out.at = optDate(map, "at");
    return out;
}

FeedbackThread FeedbackThread::fromJson(const boost::json::object& map)
{
    FeedbackThread out;
    out.id = requiredString(map, "id");
    if (auto status = optString(map, "status"))
        out.status = *status;
    for (const boost::json::object* item : jsonf::strict::objectList(map, "messages"))
        out.messages.push_back(FeedbackMessage::fromJson(*item));
    out.createdAt = optDate(map, "createdAt");
    out.lastMessageAt = optDate(map, "lastMessageAt");
    return out;
}

const FeedbackMessage* FeedbackThread::userMessage() const
{
    for (const FeedbackMessage& m : messages)
        if (!m.fromAdmin())
            return &m;
    return messages.empty() ? nullptr : &messages.front();
}

const FeedbackMessage* FeedbackThread::adminReply() const
{
    for (auto it = messages.rbegin(); it != messages.rend(); ++it)
        if (it->fromAdmin())
            return &*it;
    return nullptr;
}

}  // namespace zirvel
