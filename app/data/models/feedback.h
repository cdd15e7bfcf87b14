#pragma once
// A feedback conversation between the user and the app's team, and one of its messages. Strict
// readers: a present value of the wrong type throws DataTypeError.
#include <QDateTime>
#include <QString>
#include <boost/json/object.hpp>
#include <optional>
#include <vector>

namespace zirvel {

struct FeedbackMessage {
    QString from = QStringLiteral("user");  // "admin" marks a staff message
    QString text;
    std::optional<QDateTime> at;

    bool fromAdmin() const { return from == QLatin1String("admin"); }
    static FeedbackMessage fromJson(const boost::json::object& map);
    bool operator==(const FeedbackMessage&) const = default;
};

struct FeedbackThread {
    QString id;
    QString status = QStringLiteral("open");  // "answered" once staff replied
    std::vector<FeedbackMessage> messages;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> lastMessageAt;

    bool answered() const { return status == QLatin1String("answered"); }
    // The first message not from staff; the first message when all are; none without messages.
    const FeedbackMessage* userMessage() const;
    // The last staff message, or none.
    const FeedbackMessage* adminReply() const;

    // Throws DataTypeError without a text id.
    static FeedbackThread fromJson(const boost::json::object& map);
    bool operator==(const FeedbackThread&) const = default;
};

}  // namespace zirvel
