#pragma once
// The molecules-and-light stage: the dark rounded stage, photons on the beam line, the molecule
// (whole or in two drifting groups, glowing when excited) and the lamp.
#include "app/features/simulators/sims/molecules_light/model/molecules_light_run.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <vector>

namespace zirvel::ml {

class MlPainter final : public platform::ui::Painter {
public:
    MlPainter(QColor color, std::vector<double> photons, std::vector<MlGroup> groups, bool glow)
        : m_color(color)
        , m_photons(std::move(photons))
        , m_groups(std::move(groups))
        , m_glow(glow)
    {
    }
    // The painter of the run as it is now.
    static MlPainter of(const MoleculesLightRun& run);

    static double beamY(QSizeF size) { return 0.46 * size.height(); }
    static double photonX(QSizeF size, double progress)
    {
        return (0.17 + 0.88 * progress) * size.width();
    }
    static double moleculeScale(QSizeF size)
    {
        return 0.11 * std::min(size.width(), size.height());
    }
    static QPointF groupCentre(QSizeF size, QPointF offset)
    {
        return {(0.56 + 0.14 * offset.x()) * size.width(),
                beamY(size) + offset.y() * moleculeScale(size)};
    }

    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    QColor m_color;
    std::vector<double> m_photons;
    std::vector<MlGroup> m_groups;
    bool m_glow;
};

// The list picture: infrared photons on their way to a carbon dioxide molecule.
platform::ui::PainterPtr moleculesLightPreviewPainter();

}  // namespace zirvel::ml
