#include "app/data/catalogue/catalogue_records.h"

#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/subjects/subject.h"

#include <boost/json/array.hpp>

namespace zirvel {

namespace json = boost::json;
using jsonf::present;
using jsonf::text;

namespace {

QString memberText(const json::object& o, std::string_view member)
{
    return jsonf::strict::optString(o, member).value_or(QString());
}

QString iconPath(const QString& subjectId, const char* folder, const QString& slug)
{
    return subjectById(subjectId).imageRoot + QLatin1String(folder) + slug + QStringLiteral(".png");
}

QString optText(const json::object& o, std::string_view key, const QString& fallback)
{
    return jsonf::strict::optString(o, key).value_or(fallback);
}

}  // namespace

QString readSlug(const json::value* v)
{
    if (!v)
        return {};
    if (v->is_string())
        return text(v->get_string());
    if (v->is_object())
        return memberText(v->get_object(), "current");
    return {};
}

QString readRef(const json::value* v)
{
    if (!v)
        return {};
    if (v->is_string())
        return text(v->get_string());
    if (v->is_object())
        return memberText(v->get_object(), "_ref");
    return {};
}

QRgb parseAccentHex(const QString& hex, QRgb fallback)
{
    QString s = hex;
    if (const qsizetype at = s.indexOf(QLatin1Char('#')); at >= 0)
        s.remove(at, 1);
    s = s.trimmed();
    if (s.size() == 6)
        s.prepend(QStringLiteral("FF"));
    // Only plain digits: toULongLong would also take a sign or a "0x".
    if (s.isEmpty())
        return fallback;
    for (const QChar c : s) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return fallback;
    }
    bool ok = false;
    const qulonglong n = s.toULongLong(&ok, 16);
    if (!ok)
        return fallback;
    return QRgb(n & 0xFFFFFFFFu);
}

Group Group::fromJson(const json::object& map, const QString& subjectId)
{
    Group g;
    g.id = jsonf::strict::requiredString(map, "_id");
    g.title = optText(map, "title", {});
    g.slug = readSlug(present(map, "slug"));
    g.description = jsonf::strict::optString(map, "description");
    g.order = jsonf::strict::intOr(map, "order", 0);
    g.emoji = optText(map, "emoji", QStringLiteral("\u2697\uFE0F"));
    g.accentHex = optText(map, "accent", QStringLiteral("#FF7A45"));
    // Read by the minimum-age rule from the file; checked here so a bad value fails the read.
    (void)jsonf::strict::optInt(map, "minAge");
    g.subjectId = subjectId;
    return g;
}

QString Group::iconAsset() const
{
    return iconPath(subjectId, "/icons/groups/", slug);
}

QRgb Group::accent() const
{
    return parseAccentHex(accentHex, 0xFFFF7A45);
}

Topic Topic::fromJson(const json::object& map, const QString& subjectId)
{
    Topic t;
    t.id = jsonf::strict::requiredString(map, "_id");
    t.title = optText(map, "title", {});
    t.slug = readSlug(present(map, "slug"));
    if (const json::value* group = present(map, "group"))
        t.groupId = readRef(group);
    else
        t.groupId = readRef(present(map, "world"));
    t.description = jsonf::strict::optString(map, "description");
    t.order = jsonf::strict::intOr(map, "order", 0);
    if (const json::value* grades = present(map, "grades"); grades && grades->is_array()) {
        for (const json::value& g : grades->get_array()) {
            if (jsonf::isNumber(g))
                t.grades.push_back(jsonf::truncated(g));
        }
    }
    t.subjectId = subjectId;
    return t;
}

QString Topic::iconAsset() const
{
    return iconPath(subjectId, "/icons/topics/", slug);
}

QString groupEmoji(const Group& group)
{
    const Subject subject = subjectById(group.subjectId);
    const bool flaskOnly = group.emoji.isEmpty() || group.emoji == QStringLiteral("\u2697\uFE0F");
    if (subject.idPrefix && flaskOnly)
        return subject.sign;
    return group.emoji.isEmpty() ? QStringLiteral("\u2697\uFE0F") : group.emoji;
}

QString topicEmoji(const Topic& topic, const Group* group)
{
    const Subject subject = subjectById(topic.subjectId);
    if (!subject.idPrefix)
        return QStringLiteral("🧪");
    return group ? groupEmoji(*group) : subject.sign;
}

QString wireName(ActivityType type)
{
    switch (type) {
    case ActivityType::onol:
        return QStringLiteral("onol");
    case ActivityType::game:
        return QStringLiteral("game");
    case ActivityType::practice:
        return QStringLiteral("practice");
    case ActivityType::quiz:
        return QStringLiteral("quiz");
    }
    return QStringLiteral("onol");
}

QString toString(ActivityType type)
{
    return QStringLiteral("ActivityType.") + wireName(type);
}

Activity Activity::fromJson(const json::object& map, const QString& subjectId)
{
    Activity a;
    a.id = jsonf::strict::requiredString(map, "_id");
    a.title = optText(map, "title", {});
    a.topicId = readRef(present(map, "topic"));
    if (const json::value* type = present(map, "type"); type && type->is_string()) {
        const QString name = text(type->get_string());
        for (ActivityType t :
             {ActivityType::onol, ActivityType::game, ActivityType::practice, ActivityType::quiz}) {
            if (wireName(t) == name) {
                a.type = t;
                break;
            }
        }
    }
    a.description = jsonf::strict::optString(map, "description");
    a.order = jsonf::strict::intOr(map, "order", 0);
    a.durationSeconds = jsonf::strict::optInt(map, "durationSeconds");
    a.difficulty = jsonf::strict::optString(map, "difficulty");
    a.subjectId = subjectId;
    a.playable = jsonf::strict::optBool(map, "playable").value_or(true);
    return a;
}

Simulator Simulator::fromJson(const json::object& map, const QString& subjectId)
{
    Simulator s;
    s.id = jsonf::strict::requiredString(map, "_id");
    s.title = optText(map, "title", {});
    s.slug = readSlug(present(map, "slug"));
    s.kind = optText(map, "kind", {});
    s.topic = optText(map, "topic", {});
    if (auto label = jsonf::strict::optString(map, "subject"))
        s.subjectLabel = *label;
    else
        s.subjectLabel = tr(QStringLiteral("ШИНЖЛЭХ УХААН"));
    s.summary = optText(map, "summary", {});
    s.description = optText(map, "description", {});
    s.order = jsonf::strict::intOr(map, "order", 0);
    s.emoji = optText(map, "emoji", QStringLiteral("🔬"));
    s.accentHex = optText(map, "accent", QStringLiteral("#3D84C6"));
    s.subjectId = subjectId;
    return s;
}

QString Simulator::iconAsset() const
{
    return iconPath(subjectId, "/icons/simulators/", slug);
}

QRgb Simulator::accent() const
{
    return parseAccentHex(accentHex, 0xFF3D84C6);
}

ActivityContent ActivityContent::fromJson(const json::object& map)
{
    ActivityContent c;
    c.kind = memberText(map, "kind");
    c.data = map;
    return c;
}

}  // namespace zirvel
