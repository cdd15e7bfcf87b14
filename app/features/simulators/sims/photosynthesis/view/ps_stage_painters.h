#pragma once
// The two stages of the photosynthesis lab on the bench: the lamp on its stand aimed at the
// plant with its light cone, the heat-shield tank and the rulers under the lamp; then either the
// beaker with the upturned tube over the pondweed, its rising bubbles and the thermometer, or the
// rack with the plant's tube and the control tube of indicator.
#include "app/features/simulators/sims/photosynthesis/model/ps_geom.h"
#include "platform/ui/paint/painter_view.h"

#include <vector>

namespace zirvel::photosynthesis {

class PsBubbleStagePainter : public platform::ui::Painter {
public:
    PsBubbleStagePainter(PsConditions conditions, std::vector<PsBubble> bubbles)
        : conditions(conditions)
        , bubbles(std::move(bubbles))
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

    PsConditions conditions;
    std::vector<PsBubble> bubbles;
};

class PsIndicatorStagePainter : public platform::ui::Painter {
public:
    PsIndicatorStagePainter(PsConditions conditions, double shift)
        : conditions(conditions)
        , shift(shift)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    PsConditions conditions;
    double shift;
};

// The filter's colour for the beam, glow and filter glass; none for white light.
std::optional<QRgb> psFilterColour(PsLight light);

// Whether the stages keep their still lamp side (bench, beam, shield and lamp) as one picture per
// set-up and size (on by default; off draws it in full each time, to compare against).
void psKeepLampSide(bool keep);

}  // namespace zirvel::photosynthesis
