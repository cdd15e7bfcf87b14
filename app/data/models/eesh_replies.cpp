#include "app/data/models/eesh_replies.h"

#include "app/data/models/eesh_json.h"

#include <QRegularExpression>

namespace zirvel {

namespace json = boost::json;

namespace {

int monthOf(QStringView name)
{
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i)
        if (name.compare(QLatin1String(months[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

}  // namespace

EeshTaskDetail EeshTaskDetail::fromResponse(const json::value& body)
{
    json::object m = jsonf::forgiving::map(&body);
    if (const json::value* inner = jsonf::forgiving::at(m, "task"); inner && inner->is_object()) {
        const json::object copy = inner->as_object();
        m = copy;
    }
    EeshTaskDetail detail;
    detail.task = EeshTask::fromJson(m);
    json::object copy = m;
    const json::value* answer = jsonf::forgiving::at(m, "answer");
    const json::value* correct = jsonf::forgiving::at(m, "correct");
    // A correct that is no flag is the correct answer itself.
    if ((!answer || answer->is_null()) && correct && !correct->is_null() && !correct->is_bool())
        copy["answer"] = *correct;
    copy["correct"] = false;
    copy["answered"] = false;
    detail.result = EeshTaskResult::fromJson(copy, std::nullopt, detail.task.points);
    return detail;
}

EeshTopicStats EeshTopicStats::fromJson(const json::object& m)
{
    EeshTopicStats stats;
    stats.total = jsonf::forgiving::integer(jsonf::forgiving::at(m, "total")).value_or(0);
    stats.correct = jsonf::forgiving::integer(jsonf::forgiving::at(m, "correct")).value_or(0);
    for (const json::object& row : jsonf::forgiving::maps(jsonf::forgiving::at(m, "byYear")))
        if (const auto year = jsonf::forgiving::integer(jsonf::forgiving::at(row, "year")))
            stats.byYear.insert_or_assign(*year,
                                          jsonf::forgiving::integer(jsonf::forgiving::at(row, "count")).value_or(0));
    return stats;
}

std::optional<QDateTime> eeshHttpDate(const QByteArray& raw)
{
    static const QRegularExpression fixed(QStringLiteral(
        R"(^[A-Za-z]{3}, (\d{2}) ([A-Za-z]{3}) (\d{4}) (\d{2}):(\d{2}):(\d{2}) GMT$)"));
    static const QRegularExpression rfc850(QStringLiteral(
        R"(^[A-Za-z]{6,9}, (\d{2})-([A-Za-z]{3})-(\d{2}) (\d{2}):(\d{2}):(\d{2}) GMT$)"));
    static const QRegularExpression asctime(
        QStringLiteral(R"(^[A-Za-z]{3} ([A-Za-z]{3}) ([ \d]\d) (\d{2}):(\d{2}):(\d{2}) (\d{4})$)"));
    const QString text = QString::fromLatin1(raw).trimmed();
    int day = 0, month = 0, year = 0, h = 0, min = 0, s = 0;
    if (const auto m = fixed.match(text); m.hasMatch()) {
        day = m.captured(1).toInt();
        month = monthOf(m.capturedView(2));
        year = m.captured(3).toInt();
        h = m.captured(4).toInt();
        min = m.captured(5).toInt();
        s = m.captured(6).toInt();
    } else if (const auto m = rfc850.match(text); m.hasMatch()) {
        day = m.captured(1).toInt();
        month = monthOf(m.capturedView(2));
        // Two-digit years: 70..99 are 19xx, the rest 20xx.
        year = 1900 + m.captured(3).toInt();
        if (year < 1970)
            year += 100;
        h = m.captured(4).toInt();
        min = m.captured(5).toInt();
        s = m.captured(6).toInt();
    } else if (const auto m = asctime.match(text); m.hasMatch()) {
        month = monthOf(m.capturedView(1));
        day = m.captured(2).trimmed().toInt();
        h = m.captured(3).toInt();
        min = m.captured(4).toInt();
        s = m.captured(5).toInt();
        year = m.captured(6).toInt();
    } else {
        return std::nullopt;
    }
    const QDate date(year, month, day);
    const QTime time(h, min, s == 60 ? 59 : s);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

}  // namespace zirvel
