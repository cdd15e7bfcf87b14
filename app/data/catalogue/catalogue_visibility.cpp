#include "app/data/catalogue/catalogue_visibility.h"

#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/catalogue/static_data.h"
#include "platform/time/clock.h"

namespace zirvel {

namespace json = boost::json;
using jsonf::present;

namespace {

std::optional<QString> idOf(const json::object& o)
{
    const json::value* v = o.if_contains("_id");
    if (v && v->is_string())
        return jsonf::text(v->get_string());
    return std::nullopt;
}

// Only a non-empty text counts as a reference here.
std::optional<QString> refOf(const json::object& o, std::string_view key)
{
    const QString ref = readRef(present(o, key));
    if (ref.isEmpty())
        return std::nullopt;
    return ref;
}

}  // namespace

std::optional<MinAgeViewer> MinAgeViewer::of(const std::optional<AppUser>& user)
{
    if (!user)
        return std::nullopt;
    const std::optional<AgeBand> band = user->ageBand ? user->ageBand : ageBandFor(user->birthYear);
    if (!band)
        return std::nullopt;
    return MinAgeViewer{*band, user->birthYear};
}

QString MinAgeViewer::toString() const
{
    return QStringLiteral("MinAgeViewer(") + wireName(band) + QStringLiteral(", ")
           + (birthYear ? QString::number(*birthYear) : QStringLiteral("null")) + QLatin1Char(')');
}

bool hiddenByMinAge(std::optional<int> minAge, const std::optional<MinAgeViewer>& viewer)
{
    if (!minAge || *minAge <= 0 || !viewer)
        return false;
    if (*minAge == 13)
        return viewer->band == AgeBand::under13;
    if (*minAge == 18)
        return viewer->band != AgeBand::adult;
    if (viewer->birthYear)
        return platform::time::now().date().year() - *viewer->birthYear < *minAge;
    if (*minAge < 13)
        return false;
    return viewer->band == AgeBand::under13;
}

QCoro::Task<QSet<QString>> ageHiddenGroups(StaticData& data, Subject subject,
                                           std::optional<MinAgeViewer> viewer)
{
    const JsonRows groups = co_await data.subjectList(subject, QStringLiteral("groups.json"));
    QSet<QString> hidden;
    for (const json::object* g : groups) {
        const auto id = idOf(*g);
        // A minAge that is no number fails, as it does for the group reader.
        const std::optional<int> minAge = jsonf::strict::optInt(*g, "minAge");
        if (id && hiddenByMinAge(minAge, viewer))
            hidden.insert(*id);
    }
    co_return hidden;
}

QCoro::Task<std::optional<LiveIds>> liveSubjectIds(StaticData& data, Subject subject,
                                                   std::optional<MinAgeViewer> viewer)
{
    QSet<QString> hidden;
    if (viewer)
        hidden = co_await ageHiddenGroups(data, subject, viewer);
    const bool base = !subject.idPrefix.has_value();
    if (base && hidden.isEmpty())
        co_return std::nullopt;

    const JsonRows topics = co_await data.subjectList(subject, QStringLiteral("topics.json"));
    LiveIds live;
    if (base) {
        for (const json::object* t : topics) {
            const auto id = idOf(*t);
            const auto group = refOf(*t, "group");
            if (id && !(group && hidden.contains(*group)))
                live.topics.insert(*id);
        }
        const JsonRows groups = co_await data.subjectList(subject, QStringLiteral("groups.json"));
        for (const json::object* g : groups) {
            const auto id = idOf(*g);
            if (id && !hidden.contains(*id))
                live.groups.insert(*id);
        }
        co_return live;
    }

    const JsonRows activities =
        co_await data.subjectList(subject, QStringLiteral("activities.json"));
    for (const json::object* a : activities) {
        if (const auto ref = refOf(*a, "topic"))
            live.topics.insert(*ref);
    }
    for (const json::object* t : topics) {
        const auto id = idOf(*t);
        if (!id || !live.topics.contains(*id))
            continue;
        const auto group = refOf(*t, "group");
        if (!group)
            continue;
        if (hidden.contains(*group))
            live.topics.remove(*id);
        else
            live.groups.insert(*group);
    }
    co_return live;
}

QCoro::Task<MinAgeHidden> minAgeHiddenIds(StaticData& data, std::vector<Subject> subjects,
                                          std::optional<MinAgeViewer> viewer)
{
    MinAgeHidden out;
    for (const Subject& subject : subjects) {
        const QSet<QString> hidden = co_await ageHiddenGroups(data, subject, viewer);
        if (hidden.isEmpty())
            continue;
        out.groupIds.unite(hidden);
        const JsonRows groups = co_await data.subjectList(subject, QStringLiteral("groups.json"));
        for (const json::object* g : groups) {
            const auto id = idOf(*g);
            if (id && hidden.contains(*id))
                out.groupSlugs.insert(readSlug(present(*g, "slug")));
        }
        QSet<QString> subjectTopics;
        const JsonRows topics = co_await data.subjectList(subject, QStringLiteral("topics.json"));
        for (const json::object* t : topics) {
            const auto id = idOf(*t);
            const auto group = refOf(*t, "group");
            if (!id || !group || !hidden.contains(*group))
                continue;
            subjectTopics.insert(*id);
            out.topicIds.insert(*id);
            out.topicSlugs.insert(readSlug(present(*t, "slug")));
        }
        const JsonRows activities =
            co_await data.subjectList(subject, QStringLiteral("activities.json"));
        for (const json::object* a : activities) {
            const auto id = idOf(*a);
            const auto topic = refOf(*a, "topic");
            if (id && topic && subjectTopics.contains(*topic))
                out.activityIds.insert(*id);
        }
    }
    out.groupSlugs.remove(QString());
    out.topicSlugs.remove(QString());
    co_return out;
}

}  // namespace zirvel
