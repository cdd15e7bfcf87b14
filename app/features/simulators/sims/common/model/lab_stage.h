#pragma once
// What the controls around a lab stage know about substances and indicators: the four acid-base
// indicators and their colours, which metals float on water, which substances have a photo, the
// outline of a substance's colour tile and the facets of a drawn lump of metal.
#include "app/features/simulators/sims/reaction_lab/model/rl_tables.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace zirvel {

// An acid-base indicator; names are Mongolian source texts.
struct VlIndicator {
    QString id;
    QString name;
    quint32 acid, neutral, base;
    QString acidName, neutralName, baseName;
    bool operator==(const VlIndicator&) const = default;
};

// Litmus, phenolphthalein, methyl orange and universal, in the order a bar shows them.
const std::vector<VlIndicator>& vlIndicators();
const VlIndicator* vlIndicator(const QString& id);

// −1 acidic, 1 basic, anything else neutral.
quint32 indicatorColor(const VlIndicator& indicator, int medium);
// "лакмус: улаан — орчин хүчиллэг (pH < 7)", translated.
QString indicatorVerdict(const VlIndicator& indicator, int medium);

struct LabMetalDensity {
    std::u16string_view formula;
    double gPerCm3;
};
inline constexpr std::array<LabMetalDensity, 19> kMetalDensity{{
    {u"Li", 0.53},  {u"Na", 0.97}, {u"K", 0.86},   {u"Rb", 1.53},  {u"Cs", 1.93},
    {u"Fr", 2.9},   {u"Be", 1.85}, {u"Mg", 1.74},  {u"Ca", 1.55},  {u"Sr", 2.64},
    {u"Ba", 3.51},  {u"Ra", 5.5},  {u"Al", 2.7},   {u"Zn", 7.14},  {u"Fe", 7.87},
    {u"Pb", 11.34}, {u"Cu", 8.96}, {u"Ag", 10.49}, {u"Au", 19.32},
}};

inline constexpr std::array<std::u16string_view, 21> kSubstancePhotos{
    u"Li", u"Na", u"K",  u"Rb", u"Cs", u"Be", u"Mg", u"Ca",  u"Sr",  u"Ba", u"Al",
    u"Zn", u"Fe", u"Pb", u"Cu", u"Ag", u"Au", u"F2", u"Cl2", u"Br2", u"I2"};

// "assets/images/substances/<formula in lower case>.png" for a formula with a photo (exact match).
std::optional<QString> substancePhotoAsset(const QString& formula);
// Less dense than water; a formula outside the density table counts as 9 g/cm³.
bool metalFloats(const QString& formula);

// A substance's colour tile of size a: a lump box for metals, else a shape by state of matter
// (gas a circle, liquid or solution a drop-like tile, anything else a low heap).
struct SubstanceSwatchShape {
    QSizeF size;
    bool metal = false;
    QPainterPath path;  // in (0, 0, size); empty for a metal
    double border = 0;  // ink width around the path
};
SubstanceSwatchShape substanceSwatchShape(const rl::RlSub& sub, double a);

// The seven corners of a lump of metal around a centre, and the apex its ridges meet at.
struct MetalPieceShape {
    std::array<QPointF, 7> vertices;
    QPointF apex;
    QSizeF box;
};
MetalPieceShape metalPieceShape(QPointF center, double size, int seed);

}  // namespace zirvel
