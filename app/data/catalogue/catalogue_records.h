#pragma once
// The records of the learning catalogue: groups of topics, topics holding activities, the
// simulators and the content bodies of activities. Readers are strict: a present value of the
// wrong type throws DataTypeError, and with it the whole read of the file fails.
#include <QRgb>
#include <QString>
#include <boost/json/object.hpp>
#include <optional>
#include <vector>

namespace zirvel {

// A slug is a text or an object with the text in "current"; anything else is empty.
QString readSlug(const boost::json::value* v);
// A reference is a text or an object with the id in "_ref"; anything else is empty.
QString readRef(const boost::json::value* v);
// "#2a9d8f" -> 0xFF2A9D8F; eight digits keep their own alpha; unparsable gives the fallback.
QRgb parseAccentHex(const QString& text, QRgb fallback);

struct Group {
    static Group fromJson(const boost::json::object& map, const QString& subjectId);
    bool operator==(const Group&) const = default;

    QString id;
    QString title;
    QString slug;
    std::optional<QString> description;
    int order = 0;
    QString emoji;
    QString accentHex;
    QString subjectId;

    QString iconAsset() const;
    QRgb accent() const;
};

struct Topic {
    static Topic fromJson(const boost::json::object& map, const QString& subjectId);
    bool operator==(const Topic&) const = default;

    QString id;
    QString title;
    QString slug;
    QString groupId;
    std::optional<QString> description;
    int order = 0;
    std::vector<int> grades;
    QString subjectId;

    QString iconAsset() const;
};

// The emoji of a topic without an icon picture: chemistry's test tube for a chemistry topic; in
// another subject its chapter's emoji, or the subject's sign where the chapter has only the
// flask every chapter defaults to.
QString topicEmoji(const Topic& topic, const Group* group);
// The same for a chapter: its own emoji, unless that is the flask default outside chemistry.
QString groupEmoji(const Group& group);

enum class ActivityType { onol, game, practice, quiz };
QString wireName(ActivityType type);
// "ActivityType.quiz".
QString toString(ActivityType type);

struct Activity {
    static Activity fromJson(const boost::json::object& map,
                             const QString& subjectId = QStringLiteral("chem"));
    bool operator==(const Activity&) const = default;

    QString id;
    QString title;
    QString topicId;
    ActivityType type = ActivityType::onol;
    std::optional<QString> description;
    int order = 0;
    std::optional<int> durationSeconds;
    std::optional<QString> difficulty;
    QString subjectId;
    // False for a row the catalogue marks `"playable": false`: one the app cannot play to its end
    // (see activity_playable.h).
    bool playable = true;
};

struct Simulator {
    // The default subject label is translated in the language active at reading.
    static Simulator fromJson(const boost::json::object& map, const QString& subjectId);
    bool operator==(const Simulator&) const = default;

    QString id;
    QString title;
    QString slug;
    QString kind;
    QString topic;
    QString subjectLabel;
    QString summary;
    QString description;
    int order = 0;
    QString emoji;
    QString accentHex;
    QString subjectId;

    QString iconAsset() const;
    QRgb accent() const;
};

struct ActivityContent {
    static ActivityContent fromJson(const boost::json::object& map);
    bool operator==(const ActivityContent&) const = default;

    QString kind;
    boost::json::object data;
};

}  // namespace zirvel
