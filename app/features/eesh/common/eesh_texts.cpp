#include "app/features/eesh/common/eesh_texts.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/subjects/subject.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/models/eesh_attempt.h"
#include "app/data/models/eesh_json.h"
#include "app/data/models/eesh_task.h"

#include <QStringList>
#include <cmath>

namespace zirvel {

namespace {

const EeshChapterShortName kChem[] = {
    {"grp-himiin-shil-sav-bagaj", "Шил сав, багаж"},
    {"grp-bodisiin-tolov-shiljilt", "Бодисын төлөв"},
    {"grp-materialiin-shinj-chanar", "Материалын шинж"},
    {"grp-materialiin-oorchlolt", "Материалын өөрчлөлт"},
    {"grp-atomiin-butets-uyeleh", "Атомын бүтэц"},
    {"grp-organik-bus-bodis", "Органик бус бодис"},
    {"grp-himiin-holboo", "Химийн холбоо"},
    {"grp-himiin-urval", "Химийн урвал"},
    {"grp-himi-ba-amidral", "Хими ба амьдрал"},
    {"grp-himiin-undsen-oilgolt", "Үндсэн ойлголт"},
    {"grp-fizik-himi", "Физик хими"},
    {"grp-organik-bus-himi", "Органик бус хими"},
    {"grp-organik-himi", "Органик хими"},
};

// Shown as they are in every language.
const EeshChapterShortName kBio[] = {
    {"bio-grp-01", "Судалгаа"},    // l10n: source only
    {"bio-grp-02", "Ангилал"},     // l10n: source only
    {"bio-grp-03", "Эс"},          // l10n: source only
    {"bio-grp-04", "Молекул"},     // l10n: source only
    {"bio-grp-05", "Бичил"},       // l10n: source only
    {"bio-grp-06", "Фотосинтез"},  // l10n: source only
    {"bio-grp-07", "Ург. зөөвөр"}, // l10n: source only
    {"bio-grp-08", "Ург. үржил"},  // l10n: source only
    {"bio-grp-09", "Хөдөлгөөн"},   // l10n: source only
    {"bio-grp-10", "Хоол"},        // l10n: source only
    {"bio-grp-11", "Амьсгал"},     // l10n: source only
    {"bio-grp-12", "Цус"},         // l10n: source only
    {"bio-grp-13", "Мэдрэл"},      // l10n: source only
    {"bio-grp-14", "Даавар"},      // l10n: source only
    {"bio-grp-15", "Хүн. үржил"},  // l10n: source only
    {"bio-grp-16", "Дархлаа"},     // l10n: source only
    {"bio-grp-17", "ДНХ"},         // l10n: source only
    {"bio-grp-18", "Удамшил"},     // l10n: source only
    {"bio-grp-19", "Эволюц"},      // l10n: source only
    {"bio-grp-20", "Экосистем"},   // l10n: source only
    {"bio-grp-21", "Байгаль"},     // l10n: source only
};

QString twoDigits(qint64 n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString joinPieces(const QStringList& pieces)
{
    return pieces.join(QStringLiteral(" · "));
}

QString paperTitleOf(const EeshAttempt& a)
{
    switch (a.mode) {
    case EeshMode::contest:
        if (!a.contestNo)
            return tr("7 хоногийн сорил");
        return trArgs("Сорил №{0}", {QString::number(*a.contestNo)});
    case EeshMode::assignment:
        if (a.isMix())
            return trArgs("Багшийн даалгавар · {0}", {tr("Холимог ЭЕШ")});
        if (a.year && a.variant)
            return trArgs("Багшийн даалгавар · {0} {1}", {QString::number(*a.year), *a.variant});
        return tr("Багшийн даалгавар");
    case EeshMode::mini:
        if (!a.year)
            return tr("Мини шалгалт");
        return trArgs("Мини · {0}", {QString::number(*a.year)});
    case EeshMode::full:
    case EeshMode::random:
        break;
    }
    if (!a.year)
        return tr("Бүтэн шалгалт");
    const QStringList args{QString::number(*a.year), a.variant.value_or(QString())};
    if (a.label)
        return trArgs("{0} · {1} хувилбар · Таамаг", args);
    return trArgs("{0} · {1} хувилбар", args);
}

}  // namespace

std::span<const EeshChapterShortName> eeshChemChapters()
{
    return kChem;
}

QString formatScore(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("—");
    const double whole = std::round(value);
    if (value == whole)
        return QString::number(qint64(whole));
    const double tenths = std::round(value * 10.0) / 10.0;
    // -0.04 rounds to nothing: no minus sign in front of a zero.
    return numTextMnPoint(tenths == 0.0 ? 0.0 : tenths, 1);
}

QString eeshLeft(std::chrono::milliseconds left)
{
    if (left.count() < 0)
        return tr("0 мин");
    const qint64 totalMin = left.count() / 60000;
    const qint64 days = totalMin / (24 * 60);
    const qint64 hours = totalMin / 60;
    if (days >= 1)
        return trArgs("{0} өдөр {1} цаг", {QString::number(days), QString::number(hours % 24)});
    if (hours >= 1)
        return trArgs("{0} цаг {1} мин", {QString::number(hours), QString::number(totalMin % 60)});
    return trArgs("{0} мин", {QString::number(std::max<qint64>(totalMin, 1))});
}

QString eeshHm(const QDateTime& time)
{
    const QTime t = time.toLocalTime().time();
    return twoDigits(t.hour()) + u':' + twoDigits(t.minute());
}

QString eeshWeekday(const QDateTime& time)
{
    static const char* const names[] = {"Даваа", "Мягмар", "Лхагва", "Пүрэв",
                                        "Баасан", "Бямба", "Ням"};
    return tr(QString::fromUtf8(names[time.toLocalTime().date().dayOfWeek() - 1]));
}

QString eeshUntil(const QDateTime& time)
{
    return trArgs("{0} {1} хүртэл", {eeshWeekday(time), eeshHm(time)});
}

QString eeshMd(const QDateTime& time)
{
    const QDate d = eeshUb(time).date();
    return twoDigits(d.month()) + u'/' + twoDigits(d.day());
}

QString eeshClock(std::chrono::milliseconds elapsed)
{
    const qint64 seconds = std::max<qint64>(elapsed.count() / 1000, 0);
    return twoDigits(seconds / 60) + u':' + twoDigits(seconds % 60);
}

QString eeshMinSec(std::optional<int> seconds)
{
    if (!seconds || *seconds < 0)
        return QStringLiteral("—");
    return QString::number(*seconds / 60) + u':' + twoDigits(*seconds % 60);
}

QString eeshScoreText(std::optional<double> score, std::optional<double> max,
                      std::optional<int> scaled)
{
    QStringList pieces;
    if (score) {
        if (max && *max > 0)
            pieces << formatScore(*score) + QStringLiteral(" / ") + formatScore(*max);
        else
            pieces << formatScore(*score);
    }
    if (scaled)
        pieces << u'≈' + QString::number(*scaled);
    return joinPieces(pieces);
}

QString eeshTaskLabel(const EeshTask& task, bool withSource)
{
    QStringList pieces;
    if (withSource) {
        if (const auto year = task.year())
            pieces << QString::number(*year);
        if (const auto variant = task.variant())
            pieces << *variant;
    }
    pieces << trArgs("{0}-р даалгавар", {task.no});
    if (task.points > 0)
        pieces << trCount("{0} оноо", std::llround(task.points), {formatScore(task.points)});
    return joinPieces(pieces);
}

QString eeshTaskSource(const EeshTask& task)
{
    const auto year = task.year();
    if (!year)
        return {};
    if (const auto variant = task.variant())
        return trArgs("{0} оны {1}", {QString::number(*year), *variant});
    return trArgs("{0} он", {QString::number(*year)});
}

QString eeshPaperTitle(const EeshAttempt& attempt)
{
    const QString title = paperTitleOf(attempt);
    const QString subject = attempt.subjectId();
    if (subject == u"chem")
        return title;
    for (const Subject& s : kSubjects)
        if (s.id == subject)
            return s.title + QStringLiteral(" · ") + title;
    return title;
}

QString eeshChapterName(const std::optional<QString>& chapterId, std::span<const Group> groups)
{
    if (!chapterId)
        return {};
    const QString& id = *chapterId;
    for (const auto& row : kChem)
        if (id == QLatin1String(row.id))
            return tr(QString::fromUtf8(row.name));
    for (const auto& row : kBio)
        if (id == QLatin1String(row.id))
            return QString::fromUtf8(row.name);
    for (const Group& g : groups)
        if (g.id == id)
            return tr(g.title);
    return id;
}

QString eeshScreenTitle(const QString& title, const Subject& subject)
{
    if (!subject.idPrefix)
        return title;
    return title + QStringLiteral(" · ") + tr(subject.title);
}

}  // namespace zirvel
