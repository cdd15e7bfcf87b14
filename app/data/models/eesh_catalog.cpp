#include "app/data/models/eesh_catalog.h"

#include "app/core/json/json_fields.h"
#include "app/core/json/path_segment.h"
#include "app/data/models/eesh_json.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::forgiving;

namespace {

const json::value* firstGiven(const json::object& o, std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys)
        if (const json::value* v = at(o, key); v && !v->is_null())
            return v;
    return nullptr;
}

const json::object* objectAt(const json::object& o, std::string_view key)
{
    const json::value* v = at(o, key);
    return v && v->is_object() ? &v->as_object() : nullptr;
}

// A reply that is the list itself or an object holding it under one of `keys`.
const json::value* listIn(const json::value* v, std::initializer_list<std::string_view> keys)
{
    if (!v || v->is_array() || !v->is_object())
        return v;
    return firstGiven(v->as_object(), keys);
}

template <typename T> std::vector<T> readAll(const json::value* v)
{
    std::vector<T> out;
    for (const json::object& m : maps(v))
        out.push_back(T::fromJson(m));
    return out;
}

QString idOf(const json::object& m)
{
    return firstStr(m, {"id", "_id"}).value_or(QString());
}

std::optional<EeshContestMine> mineAt(const json::object& m, std::string_view key)
{
    if (const json::object* o = objectAt(m, key)) {
        EeshContestMine mine = EeshContestMine::fromJson(*o);
        if (!mine.id.isEmpty())
            return mine;
    }
    return std::nullopt;
}

}  // namespace

// --- catalogue ---

EeshVariantInfo EeshVariantInfo::fromJson(const json::object& m)
{
    EeshVariantInfo v;
    v.variant = str(at(m, "variant")).value_or(QString());
    v.taskCount = integer(at(m, "taskCount")).value_or(0);
    v.bestPercent = integer(at(m, "bestPercent"));
    v.attempts = integer(at(m, "attempts")).value_or(0);
    v.label = str(at(m, "label"));
    if (const auto limit = integer(at(m, "timeLimitSec")); limit && *limit >= 1)
        v.timeLimitSec = limit;
    return v;
}

EeshYearInfo EeshYearInfo::fromJson(const json::object& m)
{
    EeshYearInfo y;
    y.year = integer(at(m, "year")).value_or(0);
    y.variants = readAll<EeshVariantInfo>(at(m, "variants"));
    y.label = str(at(m, "label"));
    y.forecast = boolean(at(m, "forecast")) || y.label.has_value();
    if (const auto count = integer(at(m, "miniTaskCount")); count && *count >= 1)
        y.miniTaskCount = *count;
    return y;
}

EeshCatalog EeshCatalog::fromJson(const json::object& m)
{
    EeshCatalog c;
    c.years = readAll<EeshYearInfo>(at(m, "years"));
    std::stable_sort(c.years.begin(), c.years.end(),
                     [](const EeshYearInfo& a, const EeshYearInfo& b) { return a.year > b.year; });
    c.activeAttemptId = str(at(m, "activeAttemptId"));
    if (const auto count = integer(at(m, "miniTaskCount")); count && *count >= 1)
        c.miniTaskCount = *count;
    if (const auto count = integer(at(m, "contestTaskCount")); count && *count >= 1)
        c.contestTaskCount = *count;
    return c;
}

std::optional<int> EeshCatalog::commonTimeLimitSec() const
{
    std::map<int, int> counts;
    for (const EeshYearInfo& y : years)
        for (const EeshVariantInfo& v : y.variants)
            if (v.timeLimitSec)
                ++counts[*v.timeLimitSec];
    std::optional<int> best;
    int bestCount = 0;
    // Ascending limits, so ">=" lets the larger limit win a tie.
    for (const auto& [limit, count] : counts)
        if (count >= bestCount) {
            best = limit;
            bestCount = count;
        }
    return best;
}

int EeshCatalog::variantCount() const
{
    int n = 0;
    for (const EeshYearInfo& y : years)
        n += int(y.variants.size());
    return n;
}

std::optional<std::pair<int, int>> EeshCatalog::taskCountRange() const
{
    std::optional<std::pair<int, int>> range;
    for (const EeshYearInfo& y : years)
        for (const EeshVariantInfo& v : y.variants) {
            if (v.taskCount < 1)
                continue;
            if (!range)
                range = std::pair(v.taskCount, v.taskCount);
            range->first = std::min(range->first, v.taskCount);
            range->second = std::max(range->second, v.taskCount);
        }
    return range;
}

// --- history and assignments ---

EeshAttemptSummary EeshAttemptSummary::fromJson(const json::object& m)
{
    EeshAttemptSummary s;
    s.id = idOf(m);
    s.mode = eeshModeFromWire(at(m, "mode"));
    s.percent = integer(at(m, "percent"));
    s.finishedAt = date(at(m, "finishedAt"));
    return s;
}

std::vector<EeshAttemptSummary> EeshAttemptSummary::listFrom(const json::value* v)
{
    return readAll<EeshAttemptSummary>(listIn(v, {"attempts", "items"}));
}

EeshContestMine EeshContestMine::fromJson(const json::object& m)
{
    EeshContestMine mine;
    mine.id = idOf(m);
    mine.status = str(at(m, "status"));
    mine.score = num(at(m, "score"));
    mine.durationSec = integer(at(m, "durationSec"));
    mine.rank = integer(at(m, "rank"));
    return mine;
}

EeshAssignment EeshAssignment::fromJson(const json::object& m)
{
    EeshAssignment a;
    a.id = idOf(m);
    a.kind = str(at(m, "kind")).value_or(QStringLiteral("full"));
    a.year = integer(at(m, "year"));
    a.variant = str(at(m, "variant"));
    a.years = eeshYearsFrom(at(m, "years"));
    a.teacherName = str(at(m, "teacherName"));
    a.startsAt = date(at(m, "startsAt"));
    a.endsAt = date(at(m, "endsAt"));
    a.myAttempt = mineAt(m, "myAttempt");
    a.status = str(at(m, "status"));
    a.taskCount = integer(at(m, "taskCount"));
    a.timeLimitSec = integer(at(m, "timeLimitSec"));
    return a;
}

std::vector<EeshAssignment> EeshAssignment::listFrom(const json::value* v)
{
    std::vector<EeshAssignment> out;
    for (EeshAssignment& a : readAll<EeshAssignment>(listIn(v, {"assignments", "items"})))
        if (!a.id.isEmpty())
            out.push_back(std::move(a));
    return out;
}

bool EeshAssignment::open(const QDateTime& now) const
{
    if (closed())
        return false;
    if (startsAt && now < *startsAt)
        return false;
    return !endsAt || now < *endsAt;
}

// --- contests ---

EeshContest EeshContest::fromJson(const json::object& m)
{
    EeshContest c;
    c.id = idOf(m);
    c.no = integer(at(m, "no"));
    c.startsAt = date(at(m, "startsAt"));
    c.endsAt = date(at(m, "endsAt"));
    c.taskCount = integer(at(m, "taskCount")).value_or(9);
    c.maxScore = num(at(m, "maxScore"));
    c.participants = integer(at(m, "participants")).value_or(0);
    return c;
}

EeshBoardRow EeshBoardRow::fromJson(const json::object& m)
{
    EeshBoardRow r;
    r.rank = integer(at(m, "rank")).value_or(0);
    r.name = str(at(m, "name")).value_or(QString());
    r.score = num(at(m, "score")).value_or(0);
    r.durationSec = integer(at(m, "durationSec"));
    r.me = boolean(at(m, "me"));
    return r;
}

std::vector<EeshBoardRow> EeshBoardRow::listFrom(const json::value* v)
{
    return readAll<EeshBoardRow>(v);
}

EeshContestCurrent EeshContestCurrent::fromJson(const json::object& m)
{
    EeshContestCurrent c;
    if (const json::object* contest = objectAt(m, "contest")) {
        EeshContest read = EeshContest::fromJson(*contest);
        if (!read.id.isEmpty())
            c.contest = std::move(read);
    }
    c.myAttempt = mineAt(m, "myAttempt");
    if (const json::object* previous = objectAt(m, "previous")) {
        c.previousNo = integer(at(*previous, "no"));
        c.previousId = firstStr(*previous, {"id", "_id"});
        c.previousParticipants = integer(at(*previous, "participants"));
        if (!c.previousParticipants)
            c.previousParticipants = integer(at(*previous, "total"));
        c.previousTop = EeshBoardRow::listFrom(at(*previous, "top"));
    }
    return c;
}

EeshBoard EeshBoard::fromJson(const json::object& m)
{
    EeshBoard b;
    b.rows = EeshBoardRow::listFrom(at(m, "rows"));
    if (const json::object* me = objectAt(m, "me")) {
        json::object mine = *me;
        mine["me"] = true;
        b.me = EeshBoardRow::fromJson(mine);
        b.myAttemptId = str(at(*me, "attemptId"));
    } else {
        const auto it =
            std::find_if(b.rows.begin(), b.rows.end(), [](const EeshBoardRow& r) { return r.me; });
        if (it != b.rows.end())
            b.me = *it;
    }
    b.total = integer(at(m, "total")).value_or(int(b.rows.size()));
    b.hasClass = boolean(at(m, "hasClass"));
    b.className = str(at(m, "className"));
    if (!b.className)
        b.className = str(at(map(at(m, "class")), "name"));
    if (const json::object* contest = objectAt(m, "contest"))
        b.contest = EeshContest::fromJson(*contest);
    return b;
}

// --- mistakes ---

EeshMistake EeshMistake::fromJson(const json::object& m)
{
    EeshMistake e;
    e.taskId = firstStr(m, {"taskId", "id"}).value_or(QString());
    const QStringList parts = eeshIdParts(e.taskId);
    e.no = str(at(m, "no")).value_or(parts.back());
    e.year = integer(at(m, "year"));
    if (!e.year)
        e.year = wholeNumber(parts.front());
    e.variant = str(at(m, "variant"));
    if (!e.variant && parts.size() >= 3)
        e.variant = parts[1];
    e.chapter = str(at(m, "chapter"));
    e.dueAt = date(at(m, "dueAt"));
    if (const json::object* task = objectAt(m, "task")) {
        json::object merged;
        merged["id"] = jsonf::jstr(e.taskId);
        for (const auto& member : *task)
            merged[member.key()] = member.value();
        e.task = EeshTask::fromJson(merged);
    } else if (const json::value* imgs = at(m, "imgs"); imgs && imgs->is_array()) {
        json::object copy = m;
        copy["id"] = jsonf::jstr(e.taskId);
        e.task = EeshTask::fromJson(copy);
    }
    return e;
}

EeshTask EeshMistake::taskOrFallback() const
{
    // A task the server sent with its own text is shown as written, pictures or not: the guessed
    // paper picture below would hide that text.
    if (task && (!task->imgs.empty() || task->text))
        return *task;
    EeshTask t;
    t.id = taskId;
    t.no = no;
    t.chapter = chapter;
    t.kind = task ? task->kind : no.contains(u'.') ? QStringLiteral("open") : QStringLiteral("mc");
    t.points = task ? task->points : 0;
    if (year && variant && isPathSegment(*variant) && isPathSegment(no))
        t.imgs.push_back({QStringLiteral("/eesh-img/") + QString::number(*year) + u'/'
                              + pathSegment(*variant) + u'/' + pathSegment(no)
                              + QStringLiteral(".webp"),
                          0, 0});
    if (task && !task->slots.empty())
        t.slots = task->slots;
    else if (no.contains(u'.'))
        for (const char* key : {"a", "b", "c", "d", "e", "f", "g", "h"})
            t.slots.push_back({QString::fromLatin1(key)});
    return t;
}

EeshMistakes EeshMistakes::fromResponse(const json::value& body, const QString& bucket)
{
    EeshMistakes out;
    out.items = readAll<EeshMistake>(listIn(&body, {"items", "mistakes", "list"}));
    const json::object counts = map(body.is_object() ? at(body.as_object(), "counts") : nullptr);
    const int n = int(out.items.size());
    out.today = integer(at(counts, "today")).value_or(bucket == u"today" ? n : 0);
    out.soon = integer(at(counts, "soon")).value_or(bucket == u"soon" ? n : 0);
    out.learned = integer(at(counts, "learned")).value_or(bucket == u"learned" ? n : 0);
    return out;
}

// --- progress and plan ---

EeshSeriesPoint EeshSeriesPoint::fromJson(const json::object& m)
{
    EeshSeriesPoint p;
    p.label = str(at(m, "label")).value_or(QString());
    p.percent = integer(at(m, "percent")).value_or(0);
    p.scaled = eeshScaledFrom(at(m, "scaled"));
    return p;
}

EeshChapterStat EeshChapterStat::fromJson(const json::object& m)
{
    EeshChapterStat s;
    s.chapter = str(at(m, "chapter")).value_or(QString());
    s.percent = integer(at(m, "percent")).value_or(0);
    s.answered = integer(at(m, "answered")).value_or(0);
    return s;
}

EeshProgress EeshProgress::fromJson(const json::object& m)
{
    EeshProgress p;
    p.series = readAll<EeshSeriesPoint>(at(m, "series"));
    p.chapters = readAll<EeshChapterStat>(at(m, "chapters"));
    const json::object counts = map(at(m, "counts"));
    p.full = integer(at(counts, "full")).value_or(0);
    p.mini = integer(at(counts, "mini")).value_or(0);
    p.playground = integer(at(counts, "playground")).value_or(0);
    return p;
}

std::optional<int> EeshProgress::readiness() const
{
    double weighted = 0;
    double answered = 0;
    for (const EeshChapterStat& c : chapters)
        if (c.answered > 0) {
            weighted += double(c.percent) * c.answered;
            answered += c.answered;
        }
    if (answered <= 0)
        return std::nullopt;
    return int(std::round(weighted / answered));
}

std::optional<EeshChapterStat> EeshProgress::weakest() const
{
    std::optional<EeshChapterStat> out;
    for (const EeshChapterStat& c : chapters)
        if (c.answered > 0 && (!out || c.percent < out->percent))
            out = c;
    return out;
}

EeshPlanItem EeshPlanItem::fromJson(const json::object& m)
{
    EeshPlanItem item;
    item.key = str(at(m, "key")).value_or(QString());
    item.done = integer(at(m, "done")).value_or(0);
    item.of = integer(at(m, "of")).value_or(1);
    item.chapter = str(at(m, "chapter"));
    return item;
}

int EeshPlanItem::percent() const
{
    if (of <= 0)
        return 0;
    return int(std::clamp(std::round(double(done) * 100.0 / of), 0.0, 100.0));
}

EeshPlan EeshPlan::fromJson(const json::object& m)
{
    EeshPlan p;
    p.examDate = date(at(m, "examDate"));
    p.daysLeft = integer(at(m, "daysLeft"));
    p.target = integer(at(m, "target"));
    if (const json::object* current = objectAt(m, "current")) {
        p.currentRaw = num(at(*current, "raw"));
        p.currentScaled = eeshScaledFrom(at(*current, "scaled"));
    }
    const json::object week = map(at(m, "week"));
    p.weekStart = date(at(week, "start"));
    p.weekEnd = date(at(week, "end"));
    for (const json::object& o : maps(at(week, "items"))) {
        EeshPlanItem item = EeshPlanItem::fromJson(o);
        if (!item.key.isEmpty())
            p.items.push_back(std::move(item));
    }
    p.targetUnit = str(at(m, "targetUnit"));
    return p;
}

int EeshPlan::doneCount() const
{
    return int(std::count_if(items.begin(), items.end(),
                             [](const EeshPlanItem& i) { return i.of >= 1 && i.done >= i.of; }));
}

}  // namespace zirvel
