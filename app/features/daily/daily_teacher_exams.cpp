#include "app/features/daily/daily_teacher_exams.h"

#include "app/core/format/formatting.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/subjects/subject.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/eesh_assignment.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"

#include <algorithm>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kDoneGreen = 0xFF1A936F;
constexpr quint32 kEeshBlue = 0xFF2B6CA8;

FitText* text(const QString& source, const TextStyle& style, int lines, double min)
{
    auto* t = new FitText(source, style);
    t->setMaxLines(lines);
    t->setMinFontSize(min);
    return t;
}

QGraphicsWidget* badge(QGraphicsWidget* inside, QColor fill)
{
    auto* box = new DecoratedBox(new Align(Qt::AlignCenter, inside));
    BoxStyle style;
    style.fill = fill;
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 2;
    style.radius = 23;
    box->setBoxStyle(style);
    return new SizedBox(QSizeF(46, 46), box);
}

QGraphicsWidget* statePill(const QString& label, quint32 color, QColor fill, double spacing)
{
    auto* box = new DecoratedBox(
        text(label, AppText::body(11, {.color = color, .letterSpacing = spacing, .weight = 900}), 1,
             8));
    BoxStyle style;
    style.fill = fill;
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 1.5;
    style.radius = 999;
    box->setBoxStyle(style);
    box->setPadding(QMarginsF(10, 4, 10, 4));
    box->setObjectName(QStringLiteral("daily-teacher-state"));
    return box;
}

QGraphicsWidget* donePill()
{
    return statePill(zirvel::tr(QStringLiteral("ДУУССАН")), kDoneGreen,
                     platform::ui::overWhite(QColor::fromRgba(kDoneGreen), 0.2), 1.2);
}

QGraphicsWidget* closedPill()
{
    return statePill(zirvel::tr(QStringLiteral("ХААГДСАН")), AppColors::muted,
                     QColor::fromRgba(kCream), 1.2);
}

QGraphicsWidget* rowCard(QGraphicsWidget* icon, const QStringList& lines, QGraphicsWidget* pill,
                         std::function<void()> onTap)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(12);
    row->add(icon);
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(2);
    column->add(text(lines[0], AppText::body(16, {.color = AppColors::ink, .weight = 900}), 2, 12));
    if (!lines[1].isEmpty())
        column->add(
            text(lines[1], AppText::body(12, {.color = AppColors::muted, .weight = 700}), 2, 9));
    if (!lines[2].isEmpty())
        column->add(
            text(lines[2], AppText::body(12, {.color = AppColors::orange, .weight = 800}), 1, 9));
    row->addFlex(column);
    if (pill)
        row->add(pill);
    row->add(kitIcon(KitIcon::arrowForward, 18, AppColors::muted));
    auto* card = new PaperCard(row, std::move(onTap));
    card->setColor(AppColors::white);
    card->setRadius(20);
    card->setTilt(0.25);
    card->setPadding(QMarginsF(14, 12, 14, 12));
    return card;
}

QString localDate(const QDateTime& at)
{
    return dateShort(at.toLocalTime());
}

QGraphicsWidget* examRow(const TeacherExam& exam, platform::router::Router* router)
{
    QGraphicsWidget* pill = nullptr;
    switch (teacherExamState(exam)) {
    case TeacherItemState::done:
        pill = donePill();
        break;
    case TeacherItemState::closed:
        pill = closedPill();
        break;
    default:
        pill = statePill(QStringLiteral("%1/%2").arg(exam.doneCount).arg(exam.totalCount),
                         AppColors::ink, QColor::fromRgba(kCream), 0.5);
    }
    const QString deadline =
        exam.endsAt ? zirvel::trArgs(QStringLiteral("{0} хүртэл"), {localDate(*exam.endsAt)})
                    : QString();
    const QString id = exam.id;
    auto* card = rowCard(
        badge(new EmojiIcon(QString::fromUtf8("📝"), 22, 20),
              platform::ui::overWhite(QColor::fromRgba(AppColors::purple), 0.18)),
        {exam.shownTitle(), exam.classTeacherLine(), deadline}, pill, [router, id] {
            if (router)
                (void)router->push(QStringLiteral("/exam/") + platform::router::encodeSegment(id));
        });
    card->setObjectName(QStringLiteral("daily-exam-row"));
    return card;
}

QGraphicsWidget* eeshRow(const SubjectEeshAssignment& item, const QDateTime& now,
                         const QString& eeshSubjectId, platform::router::Router* router)
{
    const EeshAssignment& a = item.assignment;
    QGraphicsWidget* pill = nullptr;
    switch (eeshAssignmentState(a, now)) {
    case TeacherItemState::done:
        pill = donePill();
        break;
    case TeacherItemState::closed:
        pill = closedPill();
        break;
    case TeacherItemState::active:
        pill = statePill(a.myAttempt ? zirvel::tr(QStringLiteral("ҮРГЭЛЖЛҮҮЛЭХ"))
                                     : zirvel::tr(QStringLiteral("Эхлэх")).toUpper(),
                         AppColors::white, QColor::fromRgba(kEeshBlue), 1.2);
        break;
    case TeacherItemState::notStarted:
        break;
    }
    const QString title = zirvel::trArgs(QStringLiteral("ЭЕШ · {0}"),
                                         {eeshAssignmentTitle(a.kind, a.years, a.year, a.variant)});
    // l10n: source only
    auto* label = text(QStringLiteral("ЭЕШ"),
                       AppText::body(13, {.color = kEeshBlue, .weight = 900}), 1, 8);
    const QString id = a.id;
    const QString subject = item.subject;
    const std::optional<QString> attempt =
        a.done() ? std::optional<QString>(a.myAttempt->id) : std::nullopt;
    auto* card = rowCard(badge(label, platform::ui::overWhite(QColor::fromRgba(0xFF4DAEE5), 0.25)),
                         {title, eeshRowMeta(item), eeshRowDateLine(a, now)}, pill,
                         [router, eeshSubjectId, id, attempt, subject] {
                             openEeshAssignment(router, eeshSubjectId, id, attempt, subject);
                         });
    card->setObjectName(QStringLiteral("daily-eesh-") + a.id);
    return card;
}

}  // namespace

TeacherItemState teacherExamState(const TeacherExam& exam)
{
    if (exam.totalCount >= 1 && exam.doneCount >= exam.totalCount)
        return TeacherItemState::done;
    return exam.open ? TeacherItemState::active : TeacherItemState::closed;
}

TeacherItemState eeshAssignmentState(const EeshAssignment& assignment, const QDateTime& now)
{
    if (assignment.done())
        return TeacherItemState::done;
    if (assignment.startsAt && *assignment.startsAt > now)
        return TeacherItemState::notStarted;
    return assignment.open(now) ? TeacherItemState::active : TeacherItemState::closed;
}

std::vector<DailyTeacherItem> dailyTeacherItems(const std::vector<TeacherExam>& exams,
                                                const std::vector<SubjectEeshAssignment>& assignments,
                                                const QDateTime& now)
{
    struct Dated {
        DailyTeacherItem item;
        std::optional<QDateTime> deadline;
    };
    std::vector<Dated> active;
    std::vector<DailyTeacherItem> rest;
    for (const TeacherExam& exam : exams) {
        const DailyTeacherItem item{&exam, nullptr, teacherExamState(exam)};
        if (item.state == TeacherItemState::active)
            active.push_back({item, exam.endsAt});
        else
            rest.push_back(item);
    }
    for (const SubjectEeshAssignment& a : assignments) {
        const DailyTeacherItem item{nullptr, &a, eeshAssignmentState(a.assignment, now)};
        if (item.state == TeacherItemState::active)
            active.push_back({item, a.assignment.endsAt});
        else
            rest.push_back(item);
    }
    // Stable, so equal deadlines keep the order met.
    std::stable_sort(active.begin(), active.end(), [](const Dated& x, const Dated& y) {
        if (!x.deadline || !y.deadline)
            return x.deadline.has_value() && !y.deadline.has_value();
        return *x.deadline < *y.deadline;
    });
    std::vector<DailyTeacherItem> out;
    out.reserve(active.size() + rest.size());
    for (const Dated& d : active)
        out.push_back(d.item);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

QString eeshRowMeta(const SubjectEeshAssignment& item)
{
    const EeshAssignment& a = item.assignment;
    QStringList parts;
    if (a.teacherName && !a.teacherName->isEmpty())
        parts << zirvel::trArgs(QStringLiteral("{0} багш"), {*a.teacherName});
    if (const Subject subject = subjectById(item.subject); subject.idPrefix)
        parts << subject.title;
    if (a.taskCount && *a.taskCount > 0)
        parts << zirvel::trCount(QStringLiteral("{0} даалгавар"), *a.taskCount);
    if (const auto minutes = eeshMinutes(a.timeLimitSec))
        parts << zirvel::trArgs(QStringLiteral("{0} мин"), {QString::number(*minutes)});
    return parts.join(QStringLiteral(" · "));
}

QString eeshRowDateLine(const EeshAssignment& assignment, const QDateTime& now)
{
    if (assignment.startsAt && *assignment.startsAt > now)
        return zirvel::trArgs(QStringLiteral("Эхлэх: {0}"),
                              {dateTimeShort(assignment.startsAt->toLocalTime())});
    if (assignment.endsAt)
        return zirvel::trArgs(QStringLiteral("{0} хүртэл"), {localDate(*assignment.endsAt)});
    return {};
}

QGraphicsWidget* dailyTeacherExamsSection(const std::vector<TeacherExam>& exams,
                                          const std::vector<SubjectEeshAssignment>& assignments,
                                          const QDateTime& now, const QString& eeshSubjectId,
                                          platform::router::Router* router)
{
    if (exams.empty() && assignments.empty())
        return nullptr;
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setObjectName(QStringLiteral("daily-teacher-exams"));
    column->addSpacing(18);
    auto* header = new Row;
    header->setCrossAlign(CrossAlign::Center);
    header->setSpacing(6);
    header->add(text(QString::fromUtf8("📝"), AppText::body(14), 1, 8));
    header->add(text(zirvel::tr(QStringLiteral("БАГШИЙН ШАЛГАЛТУУД")),
                     AppText::body(12, {.color = AppColors::purple, .letterSpacing = 2.5,
                                        .weight = 900}),
                     1, 8));
    header->addStretch();
    column->add(header);
    for (const DailyTeacherItem& item : dailyTeacherItems(exams, assignments, now)) {
        column->addSpacing(10);
        column->add(item.exam ? examRow(*item.exam, router)
                              : eeshRow(*item.assignment, now, eeshSubjectId, router));
    }
    return column;
}

}  // namespace zirvel
