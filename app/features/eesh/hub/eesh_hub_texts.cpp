#include "app/features/eesh/hub/eesh_hub_texts.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/subjects/subject.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/eesh_assignment.h"
#include "app/features/eesh/eesh_subject.h"

namespace zirvel {

namespace {

QString num(int value)
{
    return QString::number(value);
}

// The raw-score texts are the same in every language.
QString rawTargetText(int target)
{
    return QStringLiteral("Зорилго ") + num(target) + QStringLiteral(" / 100");  // l10n: source only
}

}  // namespace

EeshHubMiniTexts eeshHubMiniTexts(const EeshCatalog* catalog)
{
    constexpr int kWholeShortPaper = 9;
    const int count = catalog && catalog->miniTaskCount ? *catalog->miniTaskCount : kWholeShortPaper;
    return {trCount(QStringLiteral("{0} даалгавар · 20 мин · нэг он эсвэл бүх оноос"), count),
            trCount(QStringLiteral("{0} даалгавар · 20 мин"), count)};
}

EeshHubCardText eeshHubStatusText(const EeshCatalog* catalog)
{
    if (!catalog)
        return {tr(QStringLiteral("ЭЕШ-ийн бэлтгэл")), QStringLiteral("…"), {}};
    EeshHubCardText out;
    out.main = trArgs(QStringLiteral("{0} хувилбар"), {num(catalog->variantCount())});
    if (!catalog->years.empty())
        out.detail = trArgs(QStringLiteral("{0}–{1} он"),
                            {num(catalog->years.back().year), num(catalog->years.front().year)});
    return out;
}

EeshHubCardText eeshHubPlanText(const EeshPlan& plan)
{
    const bool raw = plan.rawTarget();
    auto targetText = [&](int target) {
        return raw ? rawTargetText(target) : trArgs(QStringLiteral("Зорилго {0}"), {num(target)});
    };
    EeshHubCardText out;
    out.kicker = plan.daysLeft ? tr(QStringLiteral("ЭЕШ хүртэл"))
                               : tr(QStringLiteral("Зорилго, төлөвлөгөө"));
    if (plan.daysLeft)
        out.main = trCount(QStringLiteral("{0} хоног"), *plan.daysLeft, {num(*plan.daysLeft)});
    else if (!plan.target)
        out.main = tr(QStringLiteral("Зорилгоо тавих"));
    else
        out.main = targetText(*plan.target);
    QStringList parts;
    if (plan.daysLeft && plan.target)
        parts << targetText(*plan.target);
    if (raw && plan.currentRaw)
        parts << QStringLiteral("одоо ") + formatScore(*plan.currentRaw)  // l10n: source only
                     + QStringLiteral(" / 100");
    if (!raw && plan.currentScaled)
        parts << trArgs(QStringLiteral("одоо ≈{0}"), {num(*plan.currentScaled)});
    out.detail = parts.join(QStringLiteral(" · "));
    return out;
}

QString eeshHubMistakesText(std::optional<int> dueToday)
{
    if (!dueToday)
        return tr(QStringLiteral("Буруу бодсоноо давтана"));
    if (*dueToday <= 0)
        return tr(QStringLiteral("Өнөөдөр давтах зүйлгүй"));
    return trCount(QStringLiteral("Өнөөдөр {0} даалгавар"), *dueToday, {num(*dueToday)});
}

QString eeshHubContestText(const EeshContestCurrent* current, const QDateTime& now,
                           const EeshCatalog* catalog)
{
    if (!current || !current->contest) {
        constexpr int kWholeContest = 9;
        const int count = catalog && catalog->contestTaskCount ? *catalog->contestTaskCount : kWholeContest;
        return trCount(QStringLiteral("Бүгдтэй ижил {0} даалгавар"), count);
    }
    const EeshContest& contest = *current->contest;
    const auto& mine = current->myAttempt;
    if (!mine || !mine->finished()) {
        if (contest.closedAt(now))
            return tr(QStringLiteral("Дүн гарсан"));
        if (!contest.endsAt)
            return tr(QStringLiteral("Энэ 7 хоногт нэг удаа"));
        return eeshUntil(*contest.endsAt);
    }
    if (!mine->rank)
        return tr(QStringLiteral("Оролцсон · дүн харах"));
    if (contest.participants < 1)
        return trArgs(QStringLiteral("Таны байр {0}"), {num(*mine->rank)});
    return trArgs(QStringLiteral("Таны байр {0} / {1}"), {num(*mine->rank), num(contest.participants)});
}

EeshHubBannerText eeshHubBannerText(const EeshAssignment& a, const QDateTime& now)
{
    EeshHubBannerText out;
    out.open = a.open(now);
    QString paper;
    if (a.kind == u"mini") {
        paper = a.year ? trArgs(QStringLiteral("Мини · {0}"), {num(*a.year)}) : tr(QStringLiteral("Мини"));
    } else if (a.kind == u"mix") {
        paper = eeshAssignmentTitle(a.kind, a.years, a.year, a.variant);
    } else {
        QStringList parts;
        if (a.year)
            parts << num(*a.year);
        if (a.variant && !a.variant->isEmpty())
            parts << *a.variant;
        paper = parts.join(QLatin1Char(' '));
    }
    out.headline = paper.isEmpty() ? tr(QStringLiteral("Багшийн даалгавар"))
                                   : trArgs(QStringLiteral("Багшийн даалгавар · {0}"), {paper});
    QStringList detail;
    if (a.teacherName && !a.teacherName->isEmpty())
        detail << *a.teacherName;
    if (out.open || !a.startsAt) {
        if (a.endsAt)
            detail << eeshUntil(*a.endsAt);
    } else {
        detail << trArgs(QStringLiteral("{0} {1}-д эхэлнэ"), {eeshWeekday(*a.startsAt), eeshHm(*a.startsAt)});
    }
    out.detail = detail.join(QStringLiteral(" · "));
    out.action = a.inProgress() ? tr(QStringLiteral("Үргэлжлүүлэх")) : tr(QStringLiteral("Эхлэх"));
    return out;
}

EeshHubModeTexts eeshHubModeTexts(const Subject& subject, std::optional<int> timeLimitSec,
                                  std::optional<std::pair<int, int>> taskCounts)
{
    constexpr int kWholePaper = 44;
    const auto [fewest, most] = taskCounts.value_or(std::pair(kWholePaper, kWholePaper));
    if (!subject.idPrefix) {
        // The minutes the catalogue's variants share, the exam's 100 while it says none.
        const int limit = eeshFullMinutes(subject.id, timeLimitSec);
        const QString minutes = num(limit);
        return {
            fewest == most
                ? trCount(QStringLiteral("Он, хувилбараа сонгоно · {0} даалгавар · {1} мин"), most,
                          {num(most), minutes})
                : trCount(QStringLiteral("Он, хувилбараа сонгоно · {0}–{1} даалгавар · {2} мин"), most,
                          {num(fewest), num(most), minutes}),
            trArgs(QStringLiteral("Он сонгоно · {0} мин"), {minutes}),
            trArgs(QStringLiteral("Хийгээгүй хувилбараас сонгоно · {0} мин"), {minutes}),
            trArgs(QStringLiteral("Хийгээгүйгээс · {0} мин"), {minutes}),
            trCount(QStringLiteral(
                        "Хийгээгүй хувилбараас нэгийг сонгож {0} минутын шалгалт эхэлнэ. Хугацаа шууд эхэлнэ."),
                    limit, {minutes}),
        };
    }
    // Other subjects' papers differ in length; these texts are shown as they are.
    const QString m = num(eeshFullMinutes(subject.id, timeLimitSec));
    // l10n: source only
    return {
        QStringLiteral("Он, хувилбараа сонгоно · ") + m + QStringLiteral(" мин"),  // l10n: source only
        QStringLiteral("Он сонгоно · ") + m + QStringLiteral(" мин"),  // l10n: source only
        QStringLiteral("Хийгээгүй хувилбараас сонгоно · ") + m + QStringLiteral(" мин"),  // l10n: source only
        QStringLiteral("Хийгээгүйгээс · ") + m + QStringLiteral(" мин"),  // l10n: source only
        QStringLiteral("Хийгээгүй хувилбараас нэгийг сонгож ") + m  // l10n: source only
            + QStringLiteral(" минутын шалгалт эхэлнэ. Хугацаа шууд эхэлнэ."),  // l10n: source only
    };
}

QString eeshSubjectHubTitle(const Subject& subject)
{
    return QStringLiteral("ЭЕШ · ") + subject.title;  // l10n: source only
}

}  // namespace zirvel
