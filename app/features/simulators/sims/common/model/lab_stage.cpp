#include "app/features/simulators/sims/common/model/lab_stage.h"

#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "app/features/simulators/sims/common/model/lab_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel {

const std::vector<VlIndicator>& vlIndicators()
{
    static const std::vector<VlIndicator> table{
        {"lakmus", "лакмус", 0xFFE05A57, 0xFFB39DDB, 0xFF4A6FD4, "улаан", "тод ягаан", "хөх"},
        {"fenol", "фенолфталейн", 0xFFF5F1E8, 0xFFF5F1E8, 0xFFE0559B, "өнгөгүй", "өнгөгүй",
         "бөөрөлзгөнө ягаан"},
        {"metil", "метилоранж", 0xFFE04A2F, 0xFFF2D24A, 0xFFF2D24A, "улаан", "шар", "шар"},
        {"universal", "универсал", 0xFFE0402F, 0xFF6FBF62, 0xFF4A4FD4, "улаан", "ногоон",
         "хөх ягаан"},
    };
    return table;
}

const VlIndicator* vlIndicator(const QString& id)
{
    for (const VlIndicator& i : vlIndicators())
        if (i.id == id)
            return &i;
    return nullptr;
}

quint32 indicatorColor(const VlIndicator& indicator, int medium)
{
    return medium == -1 ? indicator.acid : medium == 1 ? indicator.base : indicator.neutral;
}

QString indicatorVerdict(const VlIndicator& indicator, int medium)
{
    const QString& colour = medium == -1  ? indicator.acidName
                            : medium == 1 ? indicator.baseName
                                          : indicator.neutralName;
    const QString word = medium == -1  ? labText("хүчиллэг (pH < 7)")
                         : medium == 1 ? labText("шүлтлэг (pH > 7)")
                                       : labText("саармаг (pH = 7)");
    return labTextArgs("{0}: {1} — орчин {2}", {labText(indicator.name), labText(colour), word});
}

std::optional<QString> substancePhotoAsset(const QString& formula)
{
    const std::u16string_view key(reinterpret_cast<const char16_t*>(formula.utf16()),
                                  formula.size());
    if (std::find(kSubstancePhotos.begin(), kSubstancePhotos.end(), key) == kSubstancePhotos.end())
        return std::nullopt;
    return QStringLiteral("assets/images/substances/") + formula.toLower() + QStringLiteral(".png");
}

bool metalFloats(const QString& formula)
{
    const std::u16string_view key(reinterpret_cast<const char16_t*>(formula.utf16()),
                                  formula.size());
    double density = 9;
    for (const LabMetalDensity& m : kMetalDensity)
        if (m.formula == key)
            density = m.gPerCm3;
    return density < 1;
}

namespace {

QPainterPath roundedBox(const QRectF& r, double top, double bottom)
{
    // Radii that would overlap shrink together by one factor, keeping their proportion.
    const double f = std::min(
        {1.0, r.width() / (2 * top), r.width() / (2 * bottom), r.height() / (top + bottom)});
    const double t = top * f, b = bottom * f;
    QPainterPath p;
    p.moveTo(r.left() + t, r.top());
    p.lineTo(r.right() - t, r.top());
    p.arcTo(QRectF(r.right() - 2 * t, r.top(), 2 * t, 2 * t), 90, -90);
    p.lineTo(r.right(), r.bottom() - b);
    p.arcTo(QRectF(r.right() - 2 * b, r.bottom() - 2 * b, 2 * b, 2 * b), 0, -90);
    p.lineTo(r.left() + b, r.bottom());
    p.arcTo(QRectF(r.left(), r.bottom() - 2 * b, 2 * b, 2 * b), 270, -90);
    p.lineTo(r.left(), r.top() + t);
    p.arcTo(QRectF(r.left(), r.top(), 2 * t, 2 * t), 180, -90);
    p.closeSubpath();
    return p;
}

}  // namespace

SubstanceSwatchShape substanceSwatchShape(const rl::RlSub& sub, double a)
{
    SubstanceSwatchShape s;
    if (!(a > 0) || !std::isfinite(a))
        return s;
    if (sub.kind == u"metal") {
        s.metal = true;
        s.size = QSizeF(1.15 * a, a);
        return s;
    }
    s.border = std::max(0.09 * a, 1.0);
    if (sub.phase == u"хий") {  // l10n: source only
        s.size = QSizeF(a, a);
        s.path.addEllipse(QRectF(0, 0, a, a));
    } else if (sub.phase == u"шингэн" || sub.phase == u"уусмал") {  // l10n: source only
        s.size = QSizeF(0.82 * a, a);
        s.path = roundedBox(QRectF(QPointF(0, 0), s.size), 0.5 * a, 0.42 * a);
    } else {
        s.size = QSizeF(1.1 * a, 0.72 * a);
        s.path = roundedBox(QRectF(QPointF(0, 0), s.size), 0.6 * a, 0.12 * a);
    }
    return s;
}

MetalPieceShape metalPieceShape(QPointF center, double size, int seed)
{
    MetalPieceShape m;
    m.box = QSizeF(0.78 * size, size);
    constexpr double pi = std::numbers::pi;
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * pi / 7 - pi / 2 + (fractSinHash(seed * 31 + i) - 0.5) * 0.5;
        const double e = fractSinHash(seed * 17 + i + 5) * 0.18 + 0.82;
        m.vertices[i] =
            center
            + QPointF(std::cos(a) * m.box.width() / 2 * e, std::sin(a) * m.box.height() / 2 * e);
    }
    m.apex = center + QPointF(-0.08 * m.box.width(), -0.06 * m.box.height());
    return m;
}

}  // namespace zirvel
