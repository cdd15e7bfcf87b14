#include "app/features/teacher_exam/exam_rules.h"

#include "app/core/json/json_text.h"
#include "platform/http/http_error.h"
#include "platform/router/location.h"

#include <algorithm>

namespace zirvel {

namespace {
bool isDone(const ExamItem& item, const QSet<QString>& doneHere)
{
    return item.status == QLatin1String("done") || doneHere.contains(item.id);
}

bool openable(const ExamItem& item, const QSet<QString>& hidden)
{
    if (item.kind == ExamItemKind::quiz)
        return true;
    return item.activityId && !item.activityId->isEmpty() && !hidden.contains(*item.activityId);
}
}  // namespace

const ExamItem* examNextItem(const TeacherExam& exam, const QSet<QString>& doneHere,
                             const QSet<QString>& hiddenActivities)
{
    if (!exam.open && !exam.preview)
        return nullptr;
    for (const ExamItem& item : exam.items)
        if (!isDone(item, doneHere) && openable(item, hiddenActivities))
            return &item;
    return nullptr;
}

QString examItemLocation(const QString& examId, const ExamItem& item)
{
    const QString part = platform::router::encodeSegment(item.id);
    if (item.kind == ExamItemKind::activity)
        return examLocation(examId) + QStringLiteral("/item/") + part
               + QStringLiteral("/activity/")
               + platform::router::encodeSegment(item.activityId.value_or(QString()));
    return examLocation(examId) + QStringLiteral("/quiz/") + part;
}

int examShownDone(const TeacherExam& exam, const QSet<QString>& doneHere)
{
    return exam.preview ? int(doneHere.size()) : exam.doneCount;
}

ExamText examPausedTitle(const TeacherExam& exam, const QSet<QString>& doneHere)
{
    return {QStringLiteral("{0}/{1} хэсэг хийсэн"),
            {QString::number(examShownDone(exam, doneHere)), QString::number(exam.totalCount)}};
}

ExamText examPausedLine(const TeacherExam& exam, const QSet<QString>& doneHere)
{
    const int left =
        std::clamp(exam.totalCount - examShownDone(exam, doneHere), 0, std::max(0, exam.totalCount));
    return {QStringLiteral("Дахиад {0} хэсэг үлдлээ. Дараа нь орвол эндээс үргэлжилнэ."),
            {QString::number(left)}};
}

namespace {

ExamFinished withResults(ExamFinished card, const TeacherExam& exam)
{
    int right = 0;
    int total = 0;
    for (const ExamItem& item : exam.items) {
        if (!item.score || !item.total)
            continue;
        right += *item.score;
        total += *item.total;
        card.parts.push_back(
            {item.shownTitle(),
             ExamText{QStringLiteral("Зөв: {0} · Буруу: {1}"),
                      {QString::number(*item.score), QString::number(*item.total - *item.score)}}});
    }
    if (total > 0)
        card.total = ExamText{QStringLiteral("Нийт оноо: {0}/{1}"),
                              {QString::number(right), QString::number(total)}};
    return card;
}

}  // namespace

ExamFinished examFinished(const TeacherExam& exam, const QSet<QString>& doneHere)
{
    if (exam.items.empty())
        return {{QStringLiteral("Багш хараахан хэсэг нэмээгүй байна."), {}}, {}, {}, {}};
    if (!exam.preview && !exam.open && (exam.totalCount < 1 || exam.doneCount < exam.totalCount))
        return withResults({{QStringLiteral("Шалгалтын хугацаа дууссан"), {}}, {}, {}, {}}, exam);
    const int undone = int(std::count_if(exam.items.begin(), exam.items.end(),
                                         [&](const ExamItem& i) { return !isDone(i, doneHere); }));
    if (undone > 0)
        return withResults({examPausedTitle(exam, doneHere),
                            ExamText{QStringLiteral("Үлдсэн {0} хэсгийг нээх боломжгүй байна."),
                                     {QString::number(undone)}},
                            {},
                            {}},
                           exam);
    return withResults({{QStringLiteral("Бүх хэсгийг дуусгасан 🎉"), {}}, {}, {}, {}}, exam);
}

std::optional<QDateTime> examNotStartedAt(std::exception_ptr error)
{
    if (!error)
        return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const platform::http::HttpError& e) {
        if (!e.hasResponse() || !e.body().is_object())
            return std::nullopt;
        const boost::json::object& body = e.body().as_object();
        if (e.code() != QStringLiteral("EXAM_NOT_STARTED"))
            return std::nullopt;
        const auto it = body.find("startsAt");
        if (it == body.end() || it->value().is_null())
            return std::nullopt;
        const QString text = it->value().is_string() ? jsonf::text(it->value().as_string())
                                                     : jsonf::textForm(it->value());
        QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!at.isValid())
            at = QDateTime::fromString(text, Qt::ISODate);
        if (!at.isValid())
            return std::nullopt;
        return at;
    } catch (...) {
        return std::nullopt;
    }
}

const ExamItem* examItemById(const TeacherExam& exam, const QString& itemId)
{
    for (const ExamItem& item : exam.items)
        if (item.id == itemId)
            return &item;
    return nullptr;
}

ExamQuizGate examQuizGate(const TeacherExam* exam, bool loading, const QString& itemId)
{
    if (!exam)
        return loading ? ExamQuizGate::spinner : ExamQuizGate::notFound;
    const ExamItem* item = examItemById(*exam, itemId);
    if (!item || item->kind != ExamItemKind::quiz)
        return ExamQuizGate::noSuchPart;
    if (item->status == QLatin1String("done") && !exam->preview)
        return ExamQuizGate::alreadyDone;
    if (!exam->open && !exam->preview)
        return ExamQuizGate::closed;
    if (item->questions.empty()
        || std::any_of(item->questions.begin(), item->questions.end(),
                       [](const ExamQuizQuestion& q) { return !q.usable(); }))
        return ExamQuizGate::broken;
    return ExamQuizGate::quiz;
}

QString examQuizNotice(ExamQuizGate gate)
{
    switch (gate) {
    case ExamQuizGate::notFound:
        return QStringLiteral("Шалгалт олдсонгүй");
    case ExamQuizGate::noSuchPart:
        return QStringLiteral("Хэсэг олдсонгүй");
    case ExamQuizGate::alreadyDone:
        return QStringLiteral("Энэ хэсгийг аль хэдийн хариулсан байна");
    case ExamQuizGate::closed:
        return QStringLiteral("Шалгалтын хугацаа дууссан");
    case ExamQuizGate::broken:
        return QStringLiteral("Асуултууд танигдсангүй");
    case ExamQuizGate::spinner:
    case ExamQuizGate::quiz:
        break;
    }
    return {};
}

std::vector<QuizQuestion> examQuizQuestions(const ExamItem& item)
{
    std::vector<QuizQuestion> out;
    for (const ExamQuizQuestion& q : item.questions) {
        QuizQuestion question;
        question.prompt = q.q;
        question.options = q.options;
        question.correct = -1;
        if (q.image)
            question.image = EeshImage::fromJson(*q.image);
        out.push_back(std::move(question));
    }
    return out;
}

QStringList examImageUrls(const TeacherExam& exam)
{
    QStringList urls;
    for (const ExamItem& item : exam.items)
        for (const ExamQuizQuestion& q : item.questions)
            if (q.image)
                if (const QString url = EeshImage::fromJson(*q.image).url; !url.isEmpty())
                    urls << url;
    return urls;
}

int examQuizWrong(int score, int total)
{
    return std::clamp(total - score, 0, std::max(0, total));
}

}  // namespace zirvel
