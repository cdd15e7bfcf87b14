#include "app/features/activities/content/colour/indicator_lab_model.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"

#include <algorithm>

namespace zirvel {

namespace {

IndicatorZone band(double upper, QRgb colour, const char* name)
{
    return {upper, colour, QString::fromUtf8(name)};
}

IndicatorZone colourless(double upper)
{
    return {upper, std::nullopt, QStringLiteral("өнгөгүй")};
}

QList<IndicatorZone> cabbageZones()
{
    QList<IndicatorZone> out;
    for (const CabbageBand& band : redCabbageScale())
        out.push_back({band.upperPh, band.color, band.nameMn});
    return out;
}

}  // namespace

const IndicatorZone& Indicator::zoneFor(double ph) const
{
    for (const IndicatorZone& z : zones)
        if (z.upperPh >= ph)
            return z;
    return zones.back();
}

const QList<Indicator>& IndicatorLabModel::indicators()
{
    const QRgb red = 0xFFE03131, blue = 0xFF1971C2, orange = 0xFFF08C00, yellow = 0xFFF5C518,
               green = 0xFF2F9E44, purple = 0xFF9C36B5;
    static const QList<Indicator> table{
        {QStringLiteral("Хөх лакмус цаас"),
         true,
         blue,
         {band(4.49, red, "улаан"), band(8.3, purple, "нил ягаан"), band(99, blue, "хөх")}},
        {QStringLiteral("Улаан лакмус цаас"),
         true,
         red,
         {band(8.3, red, "улаан"), band(99, blue, "цэнхэр")}},
        {QStringLiteral("Универсал индикаторын цаас"),
         true,
         0xFFEFE3A8,
         {band(2.6, red, "улаан"), band(4.5, orange, "улбар шар"), band(6.4, yellow, "шар"),
          band(7.5, green, "ногоон"), band(9.5, 0xFF12B886, "хөх ногоон"),
          band(11.6, blue, "цэнхэр"), band(99, 0xFF6741D9, "нил ягаан")}},
        {QStringLiteral("Куркума цаас"),
         true,
         yellow,
         {band(7.4, yellow, "шар"), band(99, 0xFFC0392B, "улаан хүрэн")}},
        {QStringLiteral("Хүрэн байцааны шүүс"), false, purple, cabbageZones()},
        {QStringLiteral("Фенолфталеин"),
         false,
         0xFFEDEBE4,
         {colourless(8.19), band(99, 0xFFE64980, "ягаан")}},
        {QStringLiteral("Метилоранж"),
         false,
         orange,
         {band(3.0, red, "улаан"), band(4.4, orange, "улбар шар"), band(99, yellow, "шар")}},
        {QStringLiteral("Бромтимолын хөх"),
         false,
         blue,
         {band(5.9, yellow, "шар"), band(7.6, green, "ногоон"), band(99, blue, "цэнхэр")}},
        {QStringLiteral("Метилийн улаан"),
         false,
         red,
         {band(4.3, red, "улаан"), band(6.2, orange, "улбар шар"), band(99, yellow, "шар")}},
        {QStringLiteral("Тимолфталеин"),
         false,
         0xFFE7ECF2,
         {colourless(9.29), band(99, blue, "цэнхэр")}},
    };
    return table;
}

const QList<LabSubstance>& IndicatorLabModel::substances()
{
    static const QList<LabSubstance> table{
        {QStringLiteral("Нимбэгний шүүс"), 2.4, QStringLiteral("pic:lemon"), 0xFFF5E37A},
        {QStringLiteral("Савангийн уусмал"), 10.0, QStringLiteral("pic:soap-bar"), 0xFFE8EEF3},
        {QStringLiteral("Цуу"), 2.9, QStringLiteral("pic:vinegar-bottle"), 0xFFF2EFD8},
        {QStringLiteral("Хүнсний содын уусмал"), 8.5, QStringLiteral("pic:baking-soda"),
         0xFFEFEEE8},
        {QStringLiteral("Кола"), 2.5, QStringLiteral("pic:cola-glass"), 0xFF6B4226},
        {QStringLiteral("Шүдний оо (зутан)"), 9.0, QStringLiteral("pic:toothpaste"), 0xFFEFF5F1},
        {QStringLiteral("Жүржний шүүс"), 3.5, QStringLiteral("pic:orange-juice"), 0xFFF5A93B},
        {QStringLiteral("Аммиакийн цэвэрлэгч"), 11.5, QStringLiteral("pic:ammonia-cleaner"),
         0xFFE7F0F7},
        {QStringLiteral("Тараг"), 4.5, QStringLiteral("pic:sour-milk"), 0xFFF6F1E3},
        {QStringLiteral("Шохойн ус"), 12.4, QStringLiteral("pic:limewater-glass"), 0xFFEFF2EE},
        {QStringLiteral("Айраг"), 4.0, QStringLiteral("pic:airag"), 0xFFF3EFE2},
        {QStringLiteral("Цайруулагч"), 12.5, QStringLiteral("pic:bleach-bottle"), 0xFFF0F5EC},
        {QStringLiteral("Зөгийн балтай ус"), 3.9, QStringLiteral("pic:honey"), 0xFFEAC87A},
        {QStringLiteral("Магнийн сүү (антацид)"), 10.5, QStringLiteral("pic:antacid-tablet"),
         0xFFF4F4EF},
        {QStringLiteral("Ходоодны шүүс"), 1.5, QStringLiteral("pic:hydrochloric-acid"), 0xFFEDEDE6},
        {QStringLiteral("Идэмхий натрийн уусмал"), 13.5, QStringLiteral("pic:caustic-soda"),
         0xFFEDEDED},
        {QStringLiteral("Сүү"), 6.5, QStringLiteral("pic:milk-glass"), 0xFFF6F3EC},
        {QStringLiteral("Модны үнсний ус"), 11.0, QStringLiteral("pic:wood-ash"), 0xFFE6E4DC},
        {QStringLiteral("Алимны шүүс"), 3.0, QStringLiteral("pic:apple"), 0xFFEDD9A3},
        {QStringLiteral("Өндөгний цагаан"), 8.0, QStringLiteral("pic:egg"), 0xFFF7F3E8},
    };
    return table;
}

Medium IndicatorLabModel::mediumOf(double ph)
{
    if (ph < 6.5)
        return Medium::acidic;
    if (ph > 7.5)
        return Medium::alkaline;
    return Medium::neutral;
}

QString IndicatorLabModel::verdict(double ph)
{
    switch (mediumOf(ph)) {
    case Medium::acidic:
        return tr(QStringLiteral("Хүчиллэг орчин"));
    case Medium::alkaline:
        return tr(QStringLiteral("Шүлтлэг орчин"));
    case Medium::neutral:
        break;
    }
    return tr(QStringLiteral("Саармаг орчин"));
}

double IndicatorLabModel::stripTop(double t)
{
    using platform::time::curves::easeInOut;
    if (t <= 0)
        return 0;
    if (t < 0.3)
        return easeInOut(t / 0.3) * 60;
    if (t < 0.55)
        return 60;
    if (t < 0.85)
        return (1 - easeInOut((t - 0.55) / 0.3)) * 60;
    return 0;
}

double IndicatorLabModel::stageScale(QSizeF space)
{
    const double s =
        std::min({1.6, space.width() / kStage.width(), space.height() / kStage.height()});
    if (space.height() >= 400 && s > 1)
        return s;
    return std::min(1.0, s);
}

bool IndicatorLabModel::explored() const
{
    return m_triedSubs.size() >= kSubstancesNeeded && m_triedInds.size() >= kIndicatorsNeeded;
}

int IndicatorLabModel::examScore() const
{
    return std::min<int>(int(m_triedSubs.size()), kSubstancesNeeded)
           + std::min<int>(int(m_triedInds.size()), kIndicatorsNeeded);
}

bool IndicatorLabModel::tapSubstance(int i)
{
    if (i < 0 || i >= substances().size())
        return false;
    m_sub = i;
    return play();
}

bool IndicatorLabModel::tapIndicator(int i)
{
    if (i < 0 || i >= indicators().size())
        return false;
    m_ind = i;
    return play();
}

bool IndicatorLabModel::play()
{
    if (!m_ind)
        return false;
    m_triedSubs.insert(m_sub);
    m_triedInds.insert(*m_ind);
    return true;
}

const IndicatorZone* IndicatorLabModel::zone() const
{
    if (!m_ind)
        return nullptr;
    return &indicators()[*m_ind].zoneFor(substances()[m_sub].ph);
}

QColor IndicatorLabModel::liquid(double t) const
{
    const QColor tint = QColor::fromRgba(substances()[m_sub].tint);
    const IndicatorZone* z = zone();
    if (!z || indicators()[*m_ind].paper || !z->colour)
        return tint;
    return platform::ui::lerpColor(tint, QColor::fromRgba(*z->colour),
                                   std::clamp((t - 0.5) / 0.45, 0.0, 1.0));
}

QColor IndicatorLabModel::stripEnd(double t) const
{
    if (!m_ind)
        return {};
    const QColor own = QColor::fromRgba(indicators()[*m_ind].colour);
    const IndicatorZone* z = zone();
    if (!z->colour)
        return own;
    return platform::ui::lerpColor(own, QColor::fromRgba(*z->colour),
                                   std::clamp((t - 0.45) / 0.15, 0.0, 1.0));
}

QList<IndicatorLabModel::Drop> IndicatorLabModel::drops(double t) const
{
    QList<Drop> out;
    if (!m_ind || indicators()[*m_ind].paper)
        return out;
    for (int k = 0; k < 3; ++k) {
        const double a = (t - (0.06 + 0.13 * k)) / 0.3;
        if (a <= 0 || a >= 1)
            continue;
        out.push_back({QPointF(74 + 16 * k, 30 + 82 * a * a), a > 0.8 ? (1 - a) / 0.2 : 1.0});
    }
    return out;
}

double IndicatorLabModel::bubbleOpacity(double t)
{
    return std::clamp((t - 0.72) / 0.28, 0.0, 1.0);
}

QColor IndicatorLabModel::bubbleFill() const
{
    const IndicatorZone* z = zone();
    const QRgb base = z && z->colour ? *z->colour : substances()[m_sub].tint;
    QColor c = platform::ui::overWhite(QColor::fromRgba(base), 0.18);
    c.setAlphaF(0.85f);
    return c;
}

QString IndicatorLabModel::resultLine() const
{
    if (!m_ind)
        return tr(QStringLiteral("Баруун талаас индикатор сонгоорой 👉"));
    return tr(indicators()[*m_ind].name) + QStringLiteral(" + ") + tr(substances()[m_sub].name)
           + QStringLiteral(" → ") + tr(zone()->colourName);
}

QString IndicatorLabModel::progress() const
{
    if (explored())
        return tr(QStringLiteral("Судалгаа хийгдлээ — ✓ товчийг дараарай!"));
    return trArgs(QStringLiteral("Бодис {0}/5 · Индикатор {1}/4"),
                  {QString::number(m_triedSubs.size()), QString::number(m_triedInds.size())});
}

}  // namespace zirvel
