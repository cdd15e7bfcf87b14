#include "app/data/catalogue/catalogue_repositories.h"

#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "app/data/catalogue/static_data.h"

#include <algorithm>

namespace zirvel {

namespace json = boost::json;
using jsonf::present;

namespace {

const QString kGroups = QStringLiteral("groups.json");
const QString kTopics = QStringLiteral("topics.json");
const QString kActivities = QStringLiteral("activities.json");
const QString kSimulators = QStringLiteral("simulators.json");
const QString kContents = QStringLiteral("activity_content.json");

std::optional<QString> idOf(const json::object& o)
{
    const json::value* v = o.if_contains("_id");
    if (v && v->is_string())
        return jsonf::text(v->get_string());
    return std::nullopt;
}

// An activity's content entry that a game can be picked for: an object naming its kind.
bool isReadableContent(const json::value& entry)
{
    const json::object* o = entry.if_object();
    const json::value* kind = o ? o->if_contains("kind") : nullptr;
    return kind && kind->is_string() && !kind->get_string().empty();
}

template <typename T> void sortByOrder(std::vector<T>& list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const T& a, const T& b) { return a.order < b.order; });
}

}  // namespace

// --- Groups ---

QCoro::Task<std::vector<Group>> GroupRepository::listFor(Subject subject) const
{
    const JsonRows rows = co_await m_src.data->subjectList(subject, kGroups);
    const std::optional<LiveIds> live = co_await liveSubjectIds(*m_src.data, subject, m_src.viewer);
    std::vector<Group> out;
    for (const json::object* row : rows) {
        if (live) {
            const auto id = idOf(*row);
            if (!id || !live->groups.contains(*id))
                continue;
        }
        out.push_back(Group::fromJson(*row, subject.id));
    }
    sortByOrder(out);
    co_return out;
}

QCoro::Task<std::vector<Group>> GroupRepository::listAll() const
{
    std::vector<Group> all;
    for (const Subject& subject : m_src.subjects) {
        std::vector<Group> part = co_await listFor(subject);
        std::move(part.begin(), part.end(), std::back_inserter(all));
    }
    co_return all;
}

QCoro::Task<std::optional<Group>> GroupRepository::bySlug(QString slug) const
{
    const std::vector<Group> groups = co_await listFor(subjectOfId(slug, m_src.subjects));
    for (const Group& g : groups) {
        if (g.slug == slug)
            co_return g;
    }
    co_return std::nullopt;
}

// --- Topics ---

QCoro::Task<std::vector<Topic>> TopicRepository::listFor(Subject subject) const
{
    const JsonRows rows = co_await m_src.data->subjectList(subject, kTopics);
    const std::optional<LiveIds> live = co_await liveSubjectIds(*m_src.data, subject, m_src.viewer);
    std::vector<Topic> out;
    for (const json::object* row : rows) {
        if (live) {
            const auto id = idOf(*row);
            if (!id || !live->topics.contains(*id))
                continue;
        }
        out.push_back(Topic::fromJson(*row, subject.id));
    }
    co_return out;
}

QCoro::Task<std::vector<Topic>> TopicRepository::listAll() const
{
    std::vector<Topic> all;
    for (const Subject& subject : m_src.subjects) {
        std::vector<Topic> part = co_await listFor(subject);
        std::move(part.begin(), part.end(), std::back_inserter(all));
    }
    co_return all;
}

QCoro::Task<std::optional<Topic>> TopicRepository::bySlug(QString slug) const
{
    const std::vector<Topic> topics = co_await listFor(subjectOfId(slug, m_src.subjects));
    for (const Topic& t : topics) {
        if (t.slug == slug)
            co_return t;
    }
    co_return std::nullopt;
}

QCoro::Task<std::vector<Topic>> TopicRepository::listByGroupSlug(QString groupSlug) const
{
    const Subject subject = subjectOfId(groupSlug, m_src.subjects);
    const JsonRows groups = co_await m_src.data->subjectList(subject, kGroups);
    std::optional<QString> groupId;
    for (const json::object* g : groups) {
        if (readSlug(present(*g, "slug")) == groupSlug) {
            groupId = idOf(*g);
            break;
        }
    }
    if (!groupId)
        co_return std::vector<Topic>{};
    std::vector<Topic> topics = co_await listFor(subject);
    std::erase_if(topics, [&](const Topic& t) { return t.groupId != *groupId; });
    sortByOrder(topics);
    co_return topics;
}

// --- Activities ---

QCoro::Task<std::optional<QSet<QString>>> ActivityRepository::shownTopics(Subject subject) const
{
    if (!m_src.viewer)
        co_return std::nullopt;
    const std::optional<LiveIds> live = co_await liveSubjectIds(*m_src.data, subject, m_src.viewer);
    if (!live)
        co_return std::nullopt;
    if (subject.idPrefix) {
        // When the viewer's age hides nothing here, every activity stays, even one without a
        // topic reference.
        const std::optional<LiveIds> all = co_await liveSubjectIds(*m_src.data, subject);
        if (all && all->topics.size() == live->topics.size())
            co_return std::nullopt;
    }
    const QSet<QString> topics = live->topics;
    co_return topics;
}

QCoro::Task<std::vector<Activity>> ActivityRepository::listFor(Subject subject) const
{
    const JsonRows rows = co_await m_src.data->subjectList(subject, kActivities);
    const std::optional<QSet<QString>> limit = co_await shownTopics(subject);
    std::vector<Activity> out;
    for (const json::object* row : rows) {
        if (limit) {
            const json::value* topic = present(*row, "topic");
            const QString ref = readRef(topic);
            if (ref.isEmpty() || !limit->contains(ref))
                continue;
        }
        out.push_back(Activity::fromJson(*row, subject.id));
    }
    co_return out;
}

QCoro::Task<std::vector<Activity>> ActivityRepository::listAll() const
{
    std::vector<Activity> all;
    for (const Subject& subject : m_src.subjects) {
        std::vector<Activity> part = co_await listFor(subject);
        std::move(part.begin(), part.end(), std::back_inserter(all));
    }
    co_return all;
}

QCoro::Task<std::optional<Activity>> ActivityRepository::byId(QString id) const
{
    const Subject subject = subjectOfId(id, m_src.subjects);
    const JsonRows rows = co_await m_src.data->subjectList(subject, kActivities);
    const json::object* found = nullptr;
    for (const json::object* row : rows) {
        if (idOf(*row) == id) {
            found = row;
            break;
        }
    }
    if (!found)
        co_return std::nullopt;
    const std::optional<QSet<QString>> limit = co_await shownTopics(subject);
    if (limit && !limit->contains(readRef(present(*found, "topic"))))
        co_return std::nullopt;
    co_return Activity::fromJson(*found, subject.id);
}

QCoro::Task<std::vector<Activity>> ActivityRepository::listByTopicSlug(QString topicSlug) const
{
    const Subject subject = subjectOfId(topicSlug, m_src.subjects);
    const JsonRows topics = co_await m_src.data->subjectList(subject, kTopics);
    std::optional<QString> topicId;
    for (const json::object* t : topics) {
        if (readSlug(present(*t, "slug")) == topicSlug) {
            topicId = idOf(*t);
            break;
        }
    }
    if (!topicId)
        co_return std::vector<Activity>{};
    const std::optional<QSet<QString>> limit = co_await shownTopics(subject);
    if (limit && !limit->contains(*topicId))
        co_return std::vector<Activity>{};
    const JsonRows rows = co_await m_src.data->subjectList(subject, kActivities);
    std::vector<Activity> out;
    for (const json::object* row : rows) {
        if (readRef(present(*row, "topic")) == *topicId)
            out.push_back(Activity::fromJson(*row, subject.id));
    }
    sortByOrder(out);
    co_return out;
}

// --- Simulators ---

QCoro::Task<std::vector<Simulator>> SimulatorRepository::listFor(Subject subject) const
{
    const JsonRows rows = co_await m_src.data->subjectList(subject, kSimulators);
    std::vector<Simulator> out;
    out.reserve(rows.size());
    for (const json::object* row : rows)
        out.push_back(Simulator::fromJson(*row, subject.id));
    sortByOrder(out);
    co_return out;
}

QCoro::Task<std::vector<Simulator>> SimulatorRepository::listAll() const
{
    std::vector<Simulator> all;
    for (const Subject& subject : m_src.subjects) {
        std::vector<Simulator> part = co_await listFor(subject);
        std::move(part.begin(), part.end(), std::back_inserter(all));
    }
    co_return all;
}

QCoro::Task<std::optional<Simulator>> SimulatorRepository::byId(QString id) const
{
    const std::vector<Simulator> sims = co_await listFor(subjectOfId(id, m_src.subjects));
    for (const Simulator& s : sims) {
        if (s.id == id)
            co_return s;
    }
    co_return std::nullopt;
}

// --- Activity contents ---

QCoro::Task<std::optional<ActivityContent>>
ActivityContentRepository::byId(QString activityId) const
{
    const Subject subject = subjectOfId(activityId, m_src.subjects);
    const JsonMap map = co_await m_src.data->subjectMap(subject, kContents);
    const json::value* entry = map.find(activityId);
    if (entry && isReadableContent(*entry))
        co_return ActivityContent::fromJson(entry->get_object());
    if (!entry)
        co_return std::nullopt;
    // A damaged entry of a downloaded file: the built-in entry of the same activity stands in.
    const JsonMap builtIn = co_await m_src.data->builtInSubjectMap(subject, kContents);
    const json::value* own = builtIn.find(activityId);
    if (own && isReadableContent(*own))
        co_return ActivityContent::fromJson(own->get_object());
    if (entry->is_object())
        co_return ActivityContent::fromJson(entry->get_object());
    // There is content, but nothing of it can be read: the page says so rather than showing
    // the activity as one whose content has not come yet.
    throw DataTypeError("the content of " + activityId.toStdString() + " cannot be read");
}

}  // namespace zirvel
