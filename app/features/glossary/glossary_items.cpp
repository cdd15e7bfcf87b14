#include "app/features/glossary/glossary_items.h"

#include "app/core/l10n/l10n_string.h"

#include <QHash>
#include <algorithm>

namespace zirvel {

QString formatGlossaryCount(qint64 n)
{
    const QString digits = QString::number(n < 0 ? -n : n);
    QString out = n < 0 ? QStringLiteral("-") : QString();
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char(' ');
        out += digits.at(i);
    }
    return out;
}

QString glossaryGroupChipText(const glossary::GlossaryGroup& group)
{
    static const QHash<QString, QString> labels = {
        {QStringLiteral("bio-grp-01"), QStringLiteral("Судалгаа")},
        {QStringLiteral("bio-grp-02"), QStringLiteral("Ангилал")},
        {QStringLiteral("bio-grp-03"), QStringLiteral("Эс")},
        {QStringLiteral("bio-grp-04"), QStringLiteral("Молекул")},
        {QStringLiteral("bio-grp-05"), QStringLiteral("Бичил")},
        {QStringLiteral("bio-grp-06"), QStringLiteral("Фотосинтез")},
        {QStringLiteral("bio-grp-07"), QStringLiteral("Ург. зөөвөр")},
        {QStringLiteral("bio-grp-08"), QStringLiteral("Ург. үржил")},
        {QStringLiteral("bio-grp-09"), QStringLiteral("Хөдөлгөөн")},
        {QStringLiteral("bio-grp-10"), QStringLiteral("Хоол")},
        {QStringLiteral("bio-grp-11"), QStringLiteral("Амьсгал")},
        {QStringLiteral("bio-grp-12"), QStringLiteral("Цус")},
        {QStringLiteral("bio-grp-13"), QStringLiteral("Мэдрэл")},
        {QStringLiteral("bio-grp-14"), QStringLiteral("Даавар")},
        {QStringLiteral("bio-grp-15"), QStringLiteral("Хүн. үржил")},
        {QStringLiteral("bio-grp-16"), QStringLiteral("Дархлаа")},
        {QStringLiteral("bio-grp-17"), QStringLiteral("ДНХ")},
        {QStringLiteral("bio-grp-18"), QStringLiteral("Удамшил")},
        {QStringLiteral("bio-grp-19"), QStringLiteral("Эволюц")},
        {QStringLiteral("bio-grp-20"), QStringLiteral("Экосистем")},
        {QStringLiteral("bio-grp-21"), QStringLiteral("Байгаль")},
    };
    return QString::number(group.order) + QLatin1Char(' ') + tr(labels.value(group.id, group.title));
}

std::vector<GlossaryItem> glossaryItems(const glossary::GlossaryResult& result, bool hasQuery)
{
    std::vector<GlossaryItem> items;
    items.reserve(result.hits.size() + (hasQuery ? 0 : 40));
    QString letter;
    for (const glossary::GlossaryHit& hit : result.hits) {
        if (!hasQuery && (items.empty() || hit.term->letter != letter)) {
            letter = hit.term->letter;
            items.push_back({letter, {}});
        }
        items.push_back({QString(), hit});
    }
    return items;
}

std::optional<int> glossaryItemIndex(const std::vector<GlossaryItem>& items, const QString& id)
{
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].isHeader() && items[i].hit.term->id == id)
            return int(i);
    }
    return std::nullopt;
}

std::optional<double> GlossaryReveal::next(const View& view)
{
    if (view.firstBuilt < 0)
        return std::nullopt;
    if (++steps > maxSteps)
        return std::nullopt;
    int reference = 0;
    if (target < view.firstBuilt) {
        hi = std::min(hi, view.offset);
        reference = view.firstBuilt;
    } else if (target > view.lastBuilt) {
        lo = std::max(lo, view.offset);
        reference = view.lastBuilt;
    } else {
        return std::nullopt;
    }
    double estimate = view.offset
        + (view.viewport + view.maxOffset) / std::max(itemCount, 1) * (target - reference);
    const double top = std::min(hi, view.maxOffset);
    if (estimate <= lo || estimate >= top)
        estimate = (lo + top) / 2;
    if (std::abs(estimate - view.offset) < 1)
        return std::nullopt;
    return estimate;
}

}  // namespace zirvel
