#include "app/data/models/eesh_attempt.h"

#include "app/core/json/json_fields.h"
#include "app/core/json/path_segment.h"
#include "app/data/models/eesh_json.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <boost/json/array.hpp>

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::forgiving;

namespace {

constexpr std::array<const char*, 5> kModeNames = {"full", "random", "mini", "contest",
                                                   "assignment"};

bool isLetter(const QString& s)
{
    return s.size() == 1 && s[0] >= u'A' && s[0] <= u'E';
}

// A present, non-null member.
const json::value* member(const json::object& o, std::string_view key)
{
    const json::value* v = at(o, key);
    return v && !v->is_null() ? v : nullptr;
}

const json::value* firstGiven(const json::object& o, std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys)
        if (const json::value* v = member(o, key))
            return v;
    return nullptr;
}

std::optional<QDateTime> firstDate(const json::object& o,
                                   std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys)
        if (auto d = date(at(o, key)))
            return d;
    return std::nullopt;
}

}  // namespace

QString eeshModeWire(EeshMode mode)
{
    return QString::fromLatin1(kModeNames[std::size_t(mode)]);
}

EeshMode eeshModeFromWire(const json::value* v)
{
    if (v && v->is_string())
        for (std::size_t i = 0; i < kModeNames.size(); ++i)
            if (v->as_string() == kModeNames[i])
                return EeshMode(i);
    return EeshMode::full;
}

QString toString(EeshMode mode)
{
    return QStringLiteral("EeshMode.") + eeshModeWire(mode);
}

QString toString(EeshTaskStatus status)
{
    static const char* const names[] = {"correct", "partial", "wrong", "unanswered"};
    return QStringLiteral("EeshTaskStatus.") + QLatin1String(names[int(status)]);
}

QString toString(EeshTimeStatus status)
{
    static const char* const names[] = {"ok", "bad", "none"};
    return QStringLiteral("EeshTimeStatus.") + QLatin1String(names[int(status)]);
}

// --- answers ---

std::optional<EeshAnswer> EeshAnswer::fromJson(const json::value* v)
{
    if (!v)
        return std::nullopt;
    if (v->is_string()) {
        const QString letter = jsonf::text(v->as_string()).trimmed().toUpper();
        if (!isLetter(letter))
            return std::nullopt;
        return ofChoice(letter);
    }
    if (v->is_object()) {
        Slots slots;
        for (const auto& member : v->as_object())
            if (const auto d = digit(&member.value()))
                slots.emplace_back(jsonf::text(member.key()), *d);
        if (slots.empty())
            return std::nullopt;
        return ofSlots(std::move(slots));
    }
    return std::nullopt;
}

EeshAnswer EeshAnswer::ofChoice(const QString& letter)
{
    EeshAnswer answer;
    answer.m_choice = letter;
    return answer;
}

EeshAnswer EeshAnswer::ofSlots(Slots slots)
{
    EeshAnswer answer;
    answer.m_slots = std::move(slots);
    return answer;
}

json::value EeshAnswer::toJson() const
{
    if (m_choice)
        return jsonf::jstr(*m_choice);
    json::object o;
    for (const auto& [key, d] : m_slots)
        o[jsonf::jstr(key)] = d;
    return o;
}

EeshAnswer EeshAnswer::withDigit(const QString& key, int digit) const
{
    EeshAnswer out;
    out.m_slots = m_slots;
    for (auto& entry : out.m_slots) {
        if (entry.first == key) {
            entry.second = digit;
            return out;
        }
    }
    out.m_slots.emplace_back(key, digit);
    return out;
}

std::optional<int> EeshAnswer::slot(const QString& key) const
{
    for (const auto& [k, d] : m_slots)
        if (k == key)
            return d;
    return std::nullopt;
}

bool operator==(const EeshAnswer& a, const EeshAnswer& b)
{
    if (a.m_choice != b.m_choice || a.m_slots.size() != b.m_slots.size())
        return false;
    for (const auto& [key, d] : a.m_slots)
        if (b.slot(key) != d)
            return false;
    return true;
}

size_t EeshAnswer::hash() const
{
    size_t slotsHash = 0;
    for (const auto& [key, d] : m_slots)
        slotsHash += ::qHash(key + QString::number(d));
    return ::qHash(m_choice.value_or(QString())) ^ (slotsHash * 31 + 7);
}

// --- links and results ---

EeshLink EeshLink::fromJson(const json::object& m)
{
    EeshLink link;
    link.type = str(at(m, "type")).value_or(QString());
    link.slug = str(at(m, "slug"));
    link.activityId = str(at(m, "activityId"));
    link.simId = str(at(m, "simId"));
    return link;
}

std::vector<EeshLink> EeshLink::listFrom(const json::value* v)
{
    std::vector<EeshLink> out;
    for (const json::object& m : maps(v)) {
        EeshLink link = fromJson(m);
        if (link.route())
            out.push_back(std::move(link));
    }
    return out;
}

std::optional<QString> EeshLink::route() const
{
    if (type == u"topic" && slug && isPathSegment(*slug))
        return QStringLiteral("/topic/") + pathSegment(*slug);
    if ((type == u"intro" || type == u"activity") && activityId && isPathSegment(*activityId))
        return QStringLiteral("/activity/") + pathSegment(*activityId);
    if (type == u"sim" && simId && isPathSegment(*simId))
        return QStringLiteral("/simulator/") + pathSegment(*simId);
    return std::nullopt;
}

EeshTaskResult EeshTaskResult::fromJson(const json::object& m,
                                        const std::optional<EeshAnswer>& givenArg,
                                        std::optional<double> maxScoreArg)
{
    EeshTaskResult r;
    const json::value* c = member(m, "correct");
    const bool cIsBool = c && c->is_bool();
    const json::value* answerValue = firstGiven(m, {"answer", "correctAnswer"});
    if (!answerValue && c && !cIsBool)
        answerValue = c;
    r.answer = EeshAnswer::fromJson(answerValue);
    r.given = EeshAnswer::fromJson(firstGiven(m, {"given", "yourAnswer", "userAnswer"}));
    if (!r.given)
        r.given = givenArg;
    if (auto v = num(at(m, "maxScore")))
        r.maxScore = *v;
    else if (auto p = num(at(m, "points")))
        r.maxScore = *p;
    else
        r.maxScore = maxScoreArg.value_or(0);
    if (auto s = num(at(m, "score")))
        r.score = *s;
    else if (auto e = num(at(m, "earned")))
        r.score = *e;
    else
        r.score = cIsBool && c->as_bool() ? r.maxScore : 0;
    if (cIsBool)
        r.correct = c->as_bool();
    else if (r.maxScore > 0 && r.score >= r.maxScore)
        r.correct = true;
    else
        r.correct = r.given && r.answer && *r.given == *r.answer;
    if (const json::value* wrong = at(m, "wrong"); wrong && wrong->is_object())
        for (const auto& member : wrong->as_object())
            if (auto text = str(&member.value()))
                r.wrong[jsonf::text(member.key()).toUpper()] = *text;
    if (const json::value* answered = at(m, "answered"))
        r.answered = boolean(answered);
    else
        r.answered = r.given.has_value();
    r.solution = str(at(m, "solution"));
    r.links = EeshLink::listFrom(at(m, "links"));
    return r;
}

std::optional<QString> EeshTaskResult::whyWrong() const
{
    if (!given || !given->choice())
        return std::nullopt;
    const auto it = wrong.find(*given->choice());
    if (it == wrong.end())
        return std::nullopt;
    return it->second;
}

EeshTaskStatus eeshTaskStatus(const EeshTask& task, const EeshTaskResult* result)
{
    if (!result)
        return EeshTaskStatus::unanswered;
    if (result->correct)
        return EeshTaskStatus::correct;
    if (!result->answered && !(result->score > 0))
        return EeshTaskStatus::unanswered;
    const double max = result->maxScore > 0 ? result->maxScore : task.points;
    if (task.isOpen() && result->score > 0 && result->score < max)
        return EeshTaskStatus::partial;
    return EeshTaskStatus::wrong;
}

// --- attempts ---

EeshAttempt EeshAttempt::fromResponse(const json::value& body, std::optional<QDateTime> serverNow)
{
    const json::object envelope = map(&body);
    json::object attempt = map(at(envelope, "attempt"));
    const json::value* inner = at(envelope, "attempt");
    if (!inner || !inner->is_object())
        attempt = envelope;
    static const char* const carried[] = {"tasks",   "answers",        "flagged", "sheets",
                                          "results", "timeSpent",      "contest", "scaled",
                                          "subject", "assignmentKind", "years"};
    for (const char* key : carried)
        if (!attempt.contains(key))
            if (const json::value* v = envelope.if_contains(key))
                attempt[key] = *v;
    return fromJson(attempt, std::move(serverNow));
}

EeshAttempt EeshAttempt::fromJson(const json::object& m, std::optional<QDateTime> serverNowArg)
{
    EeshAttempt a;
    a.mode = eeshModeFromWire(at(m, "mode"));
    if (const json::value* answers = at(m, "answers"); answers && answers->is_object())
        for (const auto& member : answers->as_object())
            if (auto answer = EeshAnswer::fromJson(&member.value()))
                a.answers.insert_or_assign(jsonf::text(member.key()), std::move(*answer));
    for (const json::object& t : maps(at(m, "tasks")))
        a.tasks.push_back(EeshTask::fromJson(t));
    a.finishedAt = date(at(m, "finishedAt"));
    const QString status = str(at(m, "status")).value_or(QString());
    a.finished = status == u"finished" || status == u"done" || a.finishedAt.has_value()
                 || boolean(at(m, "finished"));

    std::map<QString, json::object> byTask;
    for (json::object& r : maps(at(m, "results")))
        byTask.insert_or_assign(firstStr(r, {"taskId", "id"}).value_or(QString()), std::move(r));
    static const char* const graded[] = {"correct", "answer",        "score",
                                         "earned",  "correctAnswer", "solution"};
    for (const EeshTask& task : a.tasks) {
        json::object merged = task.raw;
        if (const auto it = byTask.find(task.id); it != byTask.end())
            for (const auto& member : it->second)
                merged[member.key()] = member.value();
        bool hasGrade = a.finished;
        for (const char* key : graded)
            hasGrade = hasGrade || merged.contains(key);
        if (!hasGrade)
            continue;
        std::optional<EeshAnswer> answer;
        if (const auto it = a.answers.find(task.id); it != a.answers.end())
            answer = it->second;
        a.results.insert_or_assign(task.id, EeshTaskResult::fromJson(merged, answer, task.points));
    }

    const EeshTask* first = a.tasks.empty() ? nullptr : &a.tasks.front();
    if (const auto limit = integer(at(m, "timeLimitSec")))
        a.timeLimitSec = *limit;
    else if (a.mode == EeshMode::mini || a.mode == EeshMode::contest)
        a.timeLimitSec = 1200;
    else
        a.timeLimitSec = first && first->subjectId() == u"bio" ? 4800 : 6000;
    a.deadlineAt = firstDate(m, {"deadlineAt", "endsAt", "deadline"});
    std::optional<QDateTime> estimate;
    if (const auto remaining = integer(at(m, "remainingSec"));
        remaining && a.deadlineAt && !a.finished)
        estimate = a.deadlineAt->addSecs(-qint64(*remaining));
    if (const json::value* spent = at(m, "timeSpent"); spent && spent->is_object())
        for (const auto& member : spent->as_object())
            if (const auto n = integer(&member.value()); n && *n >= 0)
                a.timeSpent.insert_or_assign(jsonf::text(member.key()).replace(u'_', u'.'), *n);
    const json::value* contest = at(m, "contest");
    const json::object* contestObject =
        contest && contest->is_object() ? &contest->as_object() : nullptr;
    if (a.mode == EeshMode::assignment)
        a.assignmentKind = str(at(m, "assignmentKind"));
    const bool mix = a.isMix();
    a.id = firstStr(m, {"id", "_id", "attemptId"}).value_or(QString());
    a.year = integer(at(m, "year"));
    // Without a year of its own an attempt is of its tasks' year, when they all share one: a
    // short paper drawn from several years has none.
    if (!a.year && !mix && first) {
        const auto yearOf = [](const EeshTask& t) { return wholeNumber(eeshIdParts(t.id).front()); };
        const auto year = yearOf(*first);
        if (std::all_of(a.tasks.begin(), a.tasks.end(), [&](const EeshTask& t) { return yearOf(t) == year; }))
            a.year = year;
    }
    a.variant = str(at(m, "variant"));
    if (!a.variant && !mix && a.mode != EeshMode::mini && a.mode != EeshMode::contest && first)
        a.variant = first->variant();
    a.startedAt = firstDate(m, {"startedAt", "createdAt"});
    a.serverNow = date(at(m, "serverNow"));
    if (!a.serverNow)
        a.serverNow = estimate ? estimate : serverNowArg;
    if (const json::value* flagged = at(m, "flagged"); flagged && flagged->is_array())
        for (const json::value& item : flagged->as_array())
            if (auto id = str(&item); id && !a.flagged.contains(*id))
                a.flagged.push_back(*id);
    a.sheets = EeshImage::listFrom(at(m, "sheets"));
    a.percent = integer(at(m, "percent"));
    a.score = num(at(m, "score"));
    a.maxScore = num(at(m, "maxScore"));
    a.durationSec = integer(at(m, "durationSec"));
    a.isFirst = boolean(at(m, "isFirst"));
    a.scaled = eeshScaledFrom(at(m, "scaled"));
    a.contestId = str(at(m, "contestId"));
    if (!a.contestId)
        a.contestId = contestObject ? firstStr(*contestObject, {"id", "_id"}) : str(contest);
    a.contestNo = integer(at(m, "contestNo"));
    if (!a.contestNo && contestObject)
        a.contestNo = integer(at(*contestObject, "no"));
    a.contestEndsAt = date(at(m, "contestEndsAt"));
    if (!a.contestEndsAt && contestObject)
        a.contestEndsAt = date(at(*contestObject, "endsAt"));
    a.label = str(at(m, "label"));
    a.raw = m;
    return a;
}

std::optional<QDateTime> EeshAttempt::deadline() const
{
    if (deadlineAt)
        return deadlineAt;
    if (startedAt)
        return startedAt->addSecs(timeLimitSec);
    return std::nullopt;
}

QString EeshAttempt::subjectId() const
{
    if (const json::value* subject = at(raw, "subject");
        subject && subject->is_string() && !subject->as_string().empty())
        return jsonf::text(subject->as_string());
    if (tasks.empty())
        return QStringLiteral("chem");
    return eeshIdPrefix(tasks.front().id).value_or(QStringLiteral("chem"));
}

bool EeshAttempt::isMix() const
{
    return mode == EeshMode::assignment && assignmentKind == u"mix";
}

bool EeshAttempt::isFullPaper() const
{
    switch (mode) {
    case EeshMode::full:
    case EeshMode::random:
        return true;
    case EeshMode::assignment:
        return maxScore.value_or(0) >= 100;
    default:
        return false;
    }
}

const EeshTaskResult* EeshAttempt::resultFor(const QString& taskId) const
{
    const auto it = results.find(taskId);
    return it == results.end() ? nullptr : &it->second;
}

bool EeshAttempt::resultsHidden() const
{
    if (!finished || tasks.empty())
        return false;
    for (const EeshTask& task : tasks) {
        const EeshTaskResult* r = resultFor(task.id);
        if (r && (r->answer || r->solution || task.raw.contains("correct")))
            return false;
    }
    return true;
}

// --- duel rows ---

std::optional<QString> EeshDuelRow::letter(const json::value* v)
{
    auto fromIndex = [](int i) -> std::optional<QString> {
        if (i < 0 || i > 4)
            return std::nullopt;
        return QString(QChar(u'A' + i));
    };
    if (!v)
        return std::nullopt;
    if (jsonf::isNumber(*v))
        return fromIndex(jsonf::truncated(*v));
    if (v->is_string()) {
        const QString t = jsonf::text(v->as_string()).trimmed().toUpper();
        if (isLetter(t))
            return t;
        if (const auto n = wholeNumber(t))
            return fromIndex(*n);
    }
    return std::nullopt;
}

EeshDuelRow EeshDuelRow::fromJson(const json::object& m)
{
    EeshDuelRow row;
    row.taskId = firstStr(m, {"taskId", "id"}).value_or(QString());
    row.myChoice = letter(firstGiven(m, {"myChoice", "my", "yourChoice"}));
    row.oppChoice = letter(firstGiven(m, {"oppChoice", "opp"}));
    row.correct = letter(firstGiven(m, {"correct", "answer"}));
    return row;
}

std::vector<EeshDuelRow> EeshDuelRow::listFrom(const json::value* v)
{
    std::vector<EeshDuelRow> out;
    for (const json::object& m : maps(v)) {
        EeshDuelRow row = fromJson(m);
        if (!row.taskId.isEmpty())
            out.push_back(std::move(row));
    }
    return out;
}

}  // namespace zirvel
