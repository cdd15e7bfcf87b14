#include "app/features/activities/content/colour/ph_ladder_model.h"

#include "app/core/l10n/l10n_string.h"

#include <algorithm>
#include <array>

namespace zirvel {

double PhLadderLayout::chrome(double t)
{
    return (1.4 * 12 * t + 8) + 4 + 24 + 6 + (1.4 * 14 * t + 24 + 1.4 * 10.5 * t) + 2 * kTickRoom;
}

QRectF PhLadderLayout::block(int ph) const
{
    // At the ladder's ends the block keeps its width and moves inwards, so a long end name has
    // the room of the others.
    const double width = std::min(B, 15 * w);
    const double left = std::clamp((ph + 0.5) * w - B / 2, 0.0, 15 * w - width);
    return {left, ph % 2 == 0 ? 0 : P + C + 2 * kTickRoom, width, P};
}

QPointF PhLadderLayout::blockAnchor(int ph) const
{
    const QRectF b = block(ph);
    const double centre = (ph + 0.5) * w;
    double x = centre - b.left();
    if (centre - B / 2 < 0)
        x = 0;
    else if (centre + B / 2 > 15 * w)
        x = b.width();
    return {x, ph % 2 == 0 ? P : 0};
}

const QList<PhProduct>& PhLadderModel::products()
{
    static const QList<PhProduct> table{
        {QStringLiteral("Аккумуляторын хүчил"), QStringLiteral("pic:battery"),
         QStringLiteral("Хамгийн хүчтэй хүчиллэг — маш аюултай!")},
        // The stomach's acid digests food: the meal, not a test tube of lab acid.
        {QStringLiteral("Ходоодны хүчил"), QStringLiteral("🍽️"),
         QStringLiteral("Ходоод хоол шингээхдээ давсны хүчил ашигладаг.")},
        {QStringLiteral("Нимбэг"), QStringLiteral("pic:lemon"),
         QStringLiteral("Нимбэгийн хүчилтэй учраас исгэлэн.")},
        {QStringLiteral("Цуу"), QStringLiteral("pic:vinegar-bottle"),
         QStringLiteral("Цууны хүчил — салатны амтлагч.")},
        {QStringLiteral("Улаан лооль"), QStringLiteral("🍅"),
         QStringLiteral("Сул хүчиллэг — тиймээс шүүс нь жоохон исгэлэн.")},
        {QStringLiteral("Банан"), QStringLiteral("pic:banana"),
         QStringLiteral("Саармагт ойрхон сул хүчиллэг.")},
        {QStringLiteral("Сүү"), QStringLiteral("pic:milk-glass"),
         QStringLiteral("Гайхалтай нь: сүү бага зэрэг хүчиллэг!")},
        {QStringLiteral("Цэвэр ус"), QStringLiteral("pic:water-droplet"),
         QStringLiteral("Яг саармаг — хүчил ч биш, суурь ч биш.")},
        {QStringLiteral("Өндөгний цагаан"), QStringLiteral("pic:egg"),
         QStringLiteral("Сул шүлтлэг хүнс.")},
        {QStringLiteral("Хүнсний сода"), QStringLiteral("pic:baking-soda"),
         QStringLiteral("Зөгийн хатгасныг намдаадаг сул суурь.")},
        {QStringLiteral("Магнийн сүү"), QStringLiteral("pic:antacid-tablet"),
         QStringLiteral("Ходоодны хүчлийг саармагжуулдаг эм.")},
        {QStringLiteral("Аммиакийн уусмал"), QStringLiteral("pic:ammonia-cleaner"),
         QStringLiteral("Цонх цэвэрлэгчийн үнэртэй суурь.")},
        {QStringLiteral("Шохойн ус"), QStringLiteral("pic:limewater-glass"),
         QStringLiteral("Хана будах, хөрс саармагжуулахад хэрэглэнэ.")},
        {QStringLiteral("Зуух цэвэрлэгч"), QStringLiteral("pic:caustic-soda"),
         QStringLiteral("Хүчтэй суурь — бээлийтэй л барина!")},
        {QStringLiteral("Ус зайлуулах цэвэрлэгч"), QStringLiteral("pic:lye-bottle"),
         QStringLiteral("Хамгийн хүчтэй шүлтлэг — идэмхий!")},
    };
    return table;
}

QRgb PhLadderModel::cellColour(int ph)
{
    static constexpr std::array<QRgb, kCells> colours{
        0xFFD32F2F, 0xFFE24A31, 0xFFF06A21, 0xFFF08C00, 0xFFF5AE13,
        0xFFF5C518, 0xFFC9CF1F, 0xFF2F9E44, 0xFF12B886, 0xFF0CA678,
        0xFF1098AD, 0xFF1971C2, 0xFF3B5BDB, 0xFF6741D9, 0xFF862E9C};
    return colours[size_t(std::clamp(ph, 0, kCells - 1))];
}

PhLadderLayout PhLadderModel::layoutFor(QSizeF body, double t)
{
    PhLadderLayout l;
    l.s = std::clamp((body.height() - PhLadderLayout::chrome(t)) / 226, 0.35, 1.0);
    l.w = std::min(body.width() / kCells, 76.0);
    l.P = 84 * l.s;
    l.C = 58 * l.s;
    l.L = 2 * 1.35 * 9.5 * t;
    l.B = std::min(2 * l.w - 6, 84.0);
    l.F = std::min(l.w - 4, 64.0);
    l.G = std::clamp(l.P - l.L - 2, 18.0, 38.0);
    return l;
}

void PhLadderModel::pick(int ph)
{
    if (ph < 0 || ph >= kCells)
        return;
    m_selected = ph;
    m_viewed.insert(ph);
}

QString PhLadderModel::caption() const
{
    if (m_selected < 0)
        return tr(QStringLiteral("Бүтээгдэхүүн дээр дарж pH-ийг нь мэдээрэй 👆"));
    const PhProduct& p = products()[m_selected];
    return tr(p.name) + QStringLiteral(" — pH %1. ").arg(m_selected) + tr(p.fact);
}

QString PhLadderModel::progress() const
{
    if (!explored())
        return trArgs(QStringLiteral("Үзсэн: {0}/5"), {QString::number(m_viewed.size())});
    return tr(QStringLiteral("Хангалттай үзлээ — ✓ товчийг дараарай!"));
}

}  // namespace zirvel
