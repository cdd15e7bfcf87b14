#pragma once
// The diffusion tab's two drawings: the glass chamber split by the membrane with its pores and the
// particles moving in both halves, and beside it the chart of the small particles on each side
// over time. Both read the live model at paint time; the chamber's still parts (wall, bench, glass,
// water, membrane) are kept pictures, so a frame draws only the particles anew.
#include "app/features/simulators/sims/membrane/model/bm_diffusion.h"
#include "platform/ui/paint/painter_view.h"

#include <QRgb>
#include <QSizeF>
#include <QString>
#include <memory>

namespace zirvel::membrane {

inline constexpr QRgb kBmSmallParticle = 0xFF8E5CD4;
inline constexpr QRgb kBmLargeParticle = 0xFFF6A04D;
// The chart's lines, the same as the legend beside it: blue the left half, orange the right.
inline constexpr QRgb kBmLeftLine = 0xFF3D84C6;
inline constexpr QRgb kBmRightLine = 0xFFF0662B;

// Keys of the kept pictures: the under layer per canvas size, the over layer per size and pores,
// and one particle of each kind per chamber scale.
QString bmChamberUnderKey(QSizeF canvas);
QString bmChamberOverKey(QSizeF canvas, int pores);
QString bmParticleKey(bool large, double scale);

class BmBoxPainter final : public platform::ui::Painter {
public:
    explicit BmBoxPainter(std::shared_ptr<const BmDiffusion> diffusion);
    void paint(QPainter& p, QSizeF size) const override;
    // The model moves under the painter, so every new value draws anew.
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    std::shared_ptr<const BmDiffusion> m_diffusion;
};

class BmChartPainter final : public platform::ui::Painter {
public:
    explicit BmChartPainter(std::shared_ptr<const BmDiffusion> diffusion);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    std::shared_ptr<const BmDiffusion> m_diffusion;
};

}  // namespace zirvel::membrane
