#pragma once
// The assistant conversation: its messages and its status. Strict readers: a present value of
// the wrong type throws DataTypeError.
#include <QDateTime>
#include <QString>
#include <boost/json/object.hpp>
#include <optional>

namespace zirvel {

struct AssistantMessage {
    QString id;
    QString role = QStringLiteral("ai");  // user, ai, staff or system
    QString text;
    std::optional<QString> kind;   // the event of a system line
    std::optional<QString> topic;  // a catalogue topic the message points to
    QDateTime at;

    static AssistantMessage fromJson(const boost::json::object& map);
    bool mine() const { return role == QLatin1String("user"); }
    bool isStaff() const { return role == QLatin1String("staff"); }
    bool isSystem() const { return role == QLatin1String("system"); }
};

struct AssistantStatus {
    QString mode = QStringLiteral("ai");  // "human" while the staff answer
    bool pending = false;
    bool needsHuman = false;
    int unread = 0;
    int limit = 15;
    int usedToday = 0;

    // The default status for none.
    static AssistantStatus fromJson(const boost::json::object* map);
    bool limitReached() const;
};

}  // namespace zirvel
