#pragma once
// The potato tab's graph: % change in mass of the seven cylinders against the sucrose of their
// tubes, the learner's orange marker on the concentration axis and, once a check finds it right,
// the true zero crossing as a green dot.
#include "app/features/simulators/sims/membrane/model/bm_geometry.h"
#include "platform/ui/paint/painter_view.h"

#include <QRgb>
#include <optional>
#include <vector>

namespace zirvel::membrane {

inline constexpr QRgb kBmCrossingGreen = 0xFF1A936F;
inline constexpr QRgb kBmMarkerOrange = 0xFFF0662B;

class BmGraphPainter final : public platform::ui::Painter {
public:
    struct Params {
        std::optional<std::vector<double>> pcts;  // none until the re-weighing is complete
        double marker = 0;
        std::optional<double> crossing;
        bool showMarker = false;
        double labelSize = 9.5;
    };
    explicit BmGraphPainter(Params params);
    // Where the plot sits on a canvas, leaving room for the axis labels at their text size so
    // none is cut by the canvas edge. Taps and the marker's pill use the same plot.
    static BmGraphGeom geomOf(QSizeF size, double labelSize);
    void paint(QPainter& p, QSizeF size) const override;
    // Built anew on every rebuild of its card.
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    Params m;
};

}  // namespace zirvel::membrane
