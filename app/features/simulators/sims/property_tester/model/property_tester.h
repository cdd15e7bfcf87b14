#pragma once
// The material property tester: six everyday materials and four of their properties. Hardness
// and flexibility are teaching values on 0..1; conductivity is relative to copper's.
#include <QString>
#include <vector>

namespace zirvel::pt {

struct PtMaterial {
    QString name;   // source text
    QString emoji;
    double hardness = 0;
    double conductivity = 0;  // relative to copper (1.0)
    double flexibility = 0;
    bool magnetic = false;
};

const std::vector<PtMaterial>& ptMaterials();

// A bar never draws narrower than this share of its track, so an insulator still shows a sliver.
inline constexpr double kPtMinFill = 0.02;
double ptFill(double value);
// The value as a whole percentage of the track's fill: "2%" for rubber's conductivity.
QString ptPercent(double value);

struct PtBar {
    QString label;  // source text
    quint32 color = 0;
    double value = 0;
};
// The three bars of a material, in card order.
std::vector<PtBar> ptBars(const PtMaterial& material);
// The magnet row's text, translated.
QString ptMagnetText(bool magnetic);

}  // namespace zirvel::pt
