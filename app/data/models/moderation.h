#pragma once
// A pending poll for the user and the moderation notices kept until seen. Card readers: a value
// that fails their conditions gives no record.
#include <QString>
#include <QStringList>
#include <boost/json/value.hpp>
#include <optional>
#include <vector>

namespace zirvel {

struct Poll {
    QString id;
    QString question;     // trimmed
    QStringList options;  // trimmed; the answer is an option's position

    // None unless every condition holds: a text id, a question and at least two options, none
    // of them blank.
    static std::optional<Poll> fromJson(const boost::json::value* value);
    bool operator==(const Poll&) const = default;
};

struct ModNotice {
    QString id;
    QString kind;  // "ban" or "warning"
    QString text;
    std::optional<int> days;

    // None unless an object with a text id and a non-empty text; a non-numeric `days` throws.
    static std::optional<ModNotice> fromJson(const boost::json::value& value);
    static std::vector<ModNotice> listFrom(const boost::json::value* value);
    bool isBan() const { return kind == QLatin1String("ban"); }
    QString title() const;
    std::optional<QString> periodLabel() const;
    bool operator==(const ModNotice&) const = default;
};

}  // namespace zirvel
