#include "app/data/models/teacher_exam.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"

#include <boost/json/array.hpp>

#include <algorithm>

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::lenient;

namespace {
const json::value* at(const json::object& o, std::string_view key)
{
    return o.if_contains(json::string_view(key.data(), key.size()));
}

QString textOr(const json::object& o, std::string_view key)
{
    return textValue(at(o, key)).value_or(QString());
}

bool isTrue(const json::object& o, std::string_view key)
{
    const json::value* v = at(o, key);
    return v && v->is_bool() && v->as_bool();
}

template <typename T> std::vector<T> objects(const json::object& o, std::string_view key)
{
    std::vector<T> out;
    if (const json::value* v = at(o, key); v && v->is_array())
        for (const json::value& item : v->as_array())
            if (item.is_object())
                out.push_back(T::fromJson(item.as_object()));
    return out;
}

QString idOf(const json::object& o)
{
    return textValue(at(o, "id")).value_or(textOr(o, "_id"));
}

}  // namespace

QHash<QString, QString> examTitlesOf(const json::object& o)
{
    QHash<QString, QString> out;
    if (const json::value* v = at(o, "titles"); v && v->is_object())
        for (const auto& [code, text] : v->get_object())
            if (auto t = textValue(&text); t && !t->trimmed().isEmpty())
                out.insert(QString::fromUtf8(code.data(), qsizetype(code.size())), *t);
    return out;
}

QString examShownTitle(const QString& title, const QHash<QString, QString>& titles)
{
    return titles.value(L10n::current().languageCode(), title);
}

ExamQuizQuestion ExamQuizQuestion::fromJson(const json::object& map)
{
    ExamQuizQuestion q;
    q.q = textOr(map, "q");
    q.options = stringList(at(map, "options"));
    if (const json::value* image = at(map, "image"); image && image->is_object()) {
        const json::value* url = image->as_object().if_contains("url");
        if (url && url->is_string() && jsonf::text(url->as_string()).startsWith(u"https://"))
            q.image = image->as_object();
    }
    return q;
}

ExamItem ExamItem::fromJson(const json::object& map)
{
    ExamItem item;
    item.id = idOf(map);
    item.kind = textOr(map, "kind") == u"quiz" ? ExamItemKind::quiz : ExamItemKind::activity;
    item.title = textOr(map, "title");
    item.titles = examTitlesOf(map);
    item.activityId = textValue(at(map, "activityId"));
    item.status =
        textOr(map, "status") == u"done" ? QStringLiteral("done") : QStringLiteral("todo");
    item.questions = objects<ExamQuizQuestion>(map, "questions");
    const std::optional<int> score = intValue(at(map, "score"));
    const std::optional<int> total = intValue(at(map, "total"));
    if (score && total && *total > 0 && *score >= 0) {
        item.score = std::min(*score, *total);
        item.total = total;
    }
    return item;
}

TeacherExam TeacherExam::fromJson(const json::object& map)
{
    TeacherExam e;
    e.id = idOf(map);
    e.title = textOr(map, "title");
    e.titles = examTitlesOf(map);
    e.teacherName = textValue(at(map, "teacherName"));
    e.className = textValue(at(map, "className"));
    e.open = isTrue(map, "open");
    e.startsAt = dateValue(at(map, "startsAt"));
    e.endsAt = dateValue(at(map, "endsAt"));
    e.items = objects<ExamItem>(map, "items");
    const int done = int(std::count_if(e.items.begin(), e.items.end(),
                                       [](const ExamItem& i) { return i.status == u"done"; }));
    e.doneCount = intValue(at(map, "doneCount")).value_or(done);
    e.totalCount = intValue(at(map, "totalCount")).value_or(int(e.items.size()));
    e.preview = isTrue(map, "preview");
    return e;
}

QString TeacherExam::classTeacherLine() const
{
    QStringList parts;
    if (className && !className->isEmpty())
        parts << trArgs(QStringLiteral("{0} анги"), {*className});
    if (teacherName && !teacherName->isEmpty())
        parts << trArgs(QStringLiteral("{0} багш"), {*teacherName});
    return parts.join(QStringLiteral(" · "));
}

ClassInfo ClassInfo::fromJson(const json::object& map)
{
    return {textOr(map, "name")};
}

ExamsSnapshot ExamsSnapshot::fromJson(const json::object& map)
{
    return {objects<ClassInfo>(map, "classes"), objects<TeacherExam>(map, "exams")};
}

}  // namespace zirvel
