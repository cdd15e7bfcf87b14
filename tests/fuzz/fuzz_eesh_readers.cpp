// Any JSON value through every exam-practice reader and the rules built on their records: the
// readers are lenient, so nothing may crash and no exception may escape.
#include "app/data/models/eesh_catalog.h"
#include "app/data/models/eesh_json.h"
#include "app/data/models/eesh_replies.h"

#include <QByteArray>
#include <boost/json/parse.hpp>
#include <cstddef>
#include <cstdint>

namespace {

using namespace zirvel;
namespace json = boost::json;

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);

void readTask(const EeshTask& task)
{
    (void)task.year();
    (void)task.variant();
    (void)task.subjectId();
    (void)task.slotKeys();
    if (task.text)
        (void)task.text->figures();
}

void readObject(const json::object& m)
{
    readTask(EeshTask::fromJson(m));
    (void)EeshBlock::fromJson(m);
    (void)EeshImage::fromJson(m).toJson();

    const EeshAttempt attempt = EeshAttempt::fromJson(m, kNow);
    (void)attempt.deadline();
    (void)attempt.subjectId();
    (void)attempt.isFullPaper();
    (void)attempt.resultsHidden();
    for (const EeshTask& task : attempt.tasks)
        (void)eeshTaskStatus(task, attempt.resultFor(task.id));
    for (const auto& [id, answer] : attempt.answers)
        (void)answer.toJson();
    const EeshTaskResult result = EeshTaskResult::fromJson(m, EeshAnswer::ofChoice("A"), 1.0);
    (void)result.whyWrong();
    for (const EeshLink& link : result.links)
        (void)link.route();
    (void)EeshDuelRow::fromJson(m);

    const EeshCatalog catalog = EeshCatalog::fromJson(m);
    (void)catalog.commonTimeLimitSec();
    (void)catalog.variantCount();
    const EeshAssignment assignment = EeshAssignment::fromJson(m);
    (void)assignment.open(kNow);
    (void)assignment.done();
    (void)EeshContest::fromJson(m).closedAt(kNow);
    (void)EeshContestCurrent::fromJson(m);
    (void)EeshBoard::fromJson(m);
    (void)EeshMistake::fromJson(m).taskOrFallback();
    const EeshProgress progress = EeshProgress::fromJson(m);
    (void)progress.readiness();
    (void)progress.weakest();
    const EeshPlan plan = EeshPlan::fromJson(m);
    (void)plan.doneCount();
    for (const EeshPlanItem& item : plan.items)
        (void)item.percent();
    (void)EeshTopicStats::fromJson(m);
}

void readValue(const json::value& v)
{
    (void)jsonf::forgiving::num(&v);
    (void)jsonf::forgiving::integer(&v);
    (void)jsonf::forgiving::date(&v);
    (void)jsonf::forgiving::str(&v);
    (void)eeshYearsFrom(&v);
    (void)eeshScaledFrom(&v);
    (void)EeshText::fromJson(&v);
    (void)EeshImage::listFrom(&v);
    if (auto answer = EeshAnswer::fromJson(&v))
        (void)answer->withDigit("a", 1).hash();
    (void)eeshModeFromWire(&v);
    (void)EeshLink::listFrom(&v);
    (void)EeshDuelRow::letter(&v);
    (void)EeshDuelRow::listFrom(&v);
    (void)EeshAttempt::fromResponse(v, kNow);
    (void)EeshAttemptSummary::listFrom(&v);
    (void)EeshAssignment::listFrom(&v);
    (void)EeshBoardRow::listFrom(&v);
    (void)EeshMistakes::fromResponse(v, "soon");
    (void)EeshTaskDetail::fromResponse(v);
    if (v.is_object()) {
        readObject(v.as_object());
        for (const auto& member : v.as_object())
            if (member.value().is_object())
                readObject(member.value().as_object());
    }
    if (v.is_string())
        (void)eeshIdParts(QString::fromUtf8(v.as_string().data(), qsizetype(v.as_string().size())));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray raw(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)eeshHttpDate(raw);
    json::error_code ec;
    const json::value v = json::parse(json::string_view(raw.constData(), raw.size()), ec);
    if (!ec)
        readValue(v);
    return 0;
}
