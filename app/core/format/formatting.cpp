#include "app/core/format/formatting.h"

#include "app/core/l10n/app_locale.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>

namespace zirvel {

namespace {

bool isMongolian()
{
    return service(appLocaleProvider).current() == QLatin1String("mn");
}

QString asciiDigits(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}

std::vector<int> sortedUnique(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

QString withDigits(const QString& text, char16_t zero, const char16_t* table = nullptr)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            const int d = c.unicode() - u'0';
            out += QChar(table ? table[d] : char16_t(zero + d));
        } else {
            out += c;
        }
    }
    return out;
}

// Superscript 1, 2 and 3 live in Latin-1, the rest from U+2070.
constexpr char16_t kSuperscripts[10] = {u'\u2070', u'\u00B9', u'\u00B2', u'\u00B3', u'\u2074',
                                        u'\u2075', u'\u2076', u'\u2077', u'\u2078', u'\u2079'};

// Grade labels and dates in words exist only in Mongolian. l10n: source only
const QString kGradeSuffix = QString::fromUtf8("-р анги");
const QString kEnDash = QString(QChar(0x2013));

}  // namespace

std::optional<QString> normalizeMnPhone(const QString& text)
{
    QString digits = asciiDigits(text);
    if (digits.size() == 11 && digits.startsWith(QLatin1String("976")))
        digits = digits.mid(3);
    static const QRegularExpression mobile(QStringLiteral("^[5-9]\\d{7}$"));
    if (mobile.match(digits).hasMatch())
        return digits;
    return std::nullopt;
}

std::optional<QString> normalizePhone(const QString& text)
{
    if (auto mn = normalizeMnPhone(text))
        return mn;
    const QString trimmed = text.trimmed();
    const bool international = trimmed.startsWith(u'+') || trimmed.startsWith(QLatin1String("00"));
    QString digits = asciiDigits(trimmed);
    if (trimmed.startsWith(QLatin1String("00")))
        digits = digits.mid(2);
    if (digits.isEmpty() || digits.front() == u'0')
        return std::nullopt;
    if (digits.size() == 11 && digits.startsWith(QLatin1String("976")))
        return normalizeMnPhone(digits);
    const int n = int(digits.size());
    if ((international && n >= 7 && n <= 15) || (n >= 10 && n <= 15))
        return QStringLiteral("+") + digits;
    return std::nullopt;
}

namespace {
// How each language writes a day of a month, without and with the year, and the locale whose
// month names it takes (Russian and Polish in the genitive, "30 июня", as QLocale gives them).
struct DatePattern {
    const char* code;
    const char* locale;
    const char* dayMonth;
    const char* dayMonthYear;
};
constexpr DatePattern kDatePatterns[] = {
    {"ru", "ru_RU", "d MMMM", "d MMMM yyyy"},
    {"kk", "kk_KZ", "d MMMM", "yyyy 'ж'. d MMMM"}, // l10n: source only
    {"uz", "uz_Latn_UZ", "d-MMMM", "yyyy-'yil' d-MMMM"},
    {"ky", "ky_KG", "d-MMMM", "yyyy-'ж'. d-MMMM"}, // l10n: source only
    {"en", "en_GB", "d MMMM", "d MMMM yyyy"},
    {"de", "de_DE", "d. MMMM", "d. MMMM yyyy"},
    {"fr", "fr_FR", "d MMMM", "d MMMM yyyy"},
    {"es", "es_ES", "d 'de' MMMM", "d 'de' MMMM 'de' yyyy"},
    {"pl", "pl_PL", "d MMMM", "d MMMM yyyy"},
    {"sv", "sv_SE", "d MMMM", "d MMMM yyyy"},
};

const DatePattern* datePattern()
{
    const QString code = L10n::current().languageCode();
    for (const DatePattern& p : kDatePatterns)
        if (code == QLatin1String(p.code))
            return &p;
    return nullptr;  // Mongolian
}

QString localeDate(const DatePattern& p, const QDate& d, bool withYear)
{
    return QLocale(QLatin1String(p.locale))
        .toString(d, QString::fromUtf8(withYear ? p.dayMonthYear : p.dayMonth));
}
}  // namespace

QString dateLong(const QDateTime& date)
{
    const QDate d = date.date();
    if (const DatePattern* p = datePattern())
        return localeDate(*p, d, true);
    // l10n: source only
    return QString::fromUtf8("%1 оны %2-р сарын %3").arg(d.year()).arg(d.month()).arg(d.day());
}

QString dateShort(const QDateTime& date)
{
    const QDate d = date.date();
    if (const DatePattern* p = datePattern())
        return localeDate(*p, d, false);
    // l10n: source only
    return QString::fromUtf8("%1-р сарын %2").arg(d.month()).arg(d.day());
}

QString dateTimeShort(const QDateTime& date)
{
    const QTime t = date.time();
    if (t.hour() == 0 && t.minute() == 0)
        return dateShort(date);
    return dateShort(date)
           + QStringLiteral(" %1:%2")
                 .arg(t.hour(), 2, 10, QLatin1Char('0'))
                 .arg(t.minute(), 2, 10, QLatin1Char('0'));
}

std::optional<QString> groupGradeLabel(const std::vector<int>& grades)
{
    if (!isMongolian() || grades.empty())
        return std::nullopt;
    const auto g = sortedUnique(grades);
    if (g.size() == 1)
        return QString::number(g.front()) + kGradeSuffix;
    return QString::number(g.front()) + kEnDash + QString::number(g.back()) + kGradeSuffix;
}

std::optional<QString> topicGradeLabel(const std::vector<int>& grades)
{
    if (!isMongolian() || grades.empty())
        return std::nullopt;
    const auto g = sortedUnique(grades);
    QString label;
    if (g.size() == 1) {
        label = QString::number(g.front());
    } else if (qsizetype(g.size()) == qsizetype(g.back()) - g.front() + 1) {
        label = QString::number(g.front()) + kEnDash + QString::number(g.back());
    } else {
        QStringList parts;
        for (const int v : g)
            parts << QString::number(v);
        label = parts.join(QStringLiteral(", "));
    }
    return label + kGradeSuffix;
}

QString groupLabel(int group)
{
    return isMongolian() ? mnGroupLabel(group) : QString::number(group);
}

QString mnGroupLabel(int group)
{
    if (group == 1 || group == 2)
        return QString::number(group) + u'A';
    if (group >= 3 && group <= 7)
        return QString::number(group) + u'B';
    if (group >= 8 && group <= 10)
        return QStringLiteral("8B");
    if (group == 11)
        return QStringLiteral("1B");
    if (group == 12)
        return QStringLiteral("2B");
    if (group >= 13 && group <= 18)
        return QString::number(group - 10) + u'A';
    return QString::number(group);
}

QString formulaSub(const QString& text)
{
    // Digits are never part of a surrogate pair, so a pair passes through unchanged.
    return withDigits(text, u'\u2080');
}

QString isotopeLabel(int mass, const QString& symbol)
{
    return withDigits(QString::number(mass), 0, kSuperscripts) + symbol;
}

GradeChip::GradeChip(const QString& label, QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setObjectName(QStringLiteral("grade-chip"));
    auto* text = new FitText(
        label, AppText::body(10, {.color = AppColors::ink, .letterSpacing = 0.4, .weight = 900}));
    m_text = text;
    adopt(m_text);
    setPadding(QMarginsF(7 + 1.5, 1 + 1.5, 7 + 1.5, 1 + 1.5));
}

QSizeF GradeChip::measureContent(QSizeF constraint) const
{
    return measure(m_text, constraint);
}

void GradeChip::arrange(const QRectF& content)
{
    place(m_text, content);
}

void GradeChip::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box = rect().adjusted(0.75, 0.75, -0.75, -0.75);
    const double r = std::min(box.width(), box.height()) / 2;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(AppColors::color(AppColors::ink), 1.5));
    painter->setBrush(AppColors::color(AppColors::cream));
    painter->drawRoundedRect(box, r, r);
}

}  // namespace zirvel
