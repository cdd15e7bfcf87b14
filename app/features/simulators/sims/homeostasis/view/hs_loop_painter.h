#pragma once
// The feedback loop of the loop mode: five nodes top to bottom (stimulus, receptor, control
// centre, effector, response) joined by arrows, a dashed feedback arrow back up the left side,
// green for negative and red for positive feedback, and a signal dot running from the receptor
// to the control centre once per delay.
#include "app/features/simulators/sims/homeostasis/model/hs_model.h"
#include "platform/ui/paint/painter_view.h"

#include <optional>

namespace zirvel::bio {
class BkShapes;
}

namespace zirvel::homeostasis {

struct HsLoopInputs {
    double timeMin = 0;
    double delayMin = 1;
    bool positive = false;
    std::optional<HsStimulus> stimulus;
    double activity = 0;  // the strongest effector's level
    double error = 0;     // the delayed reading minus the set point, °C

    static HsLoopInputs of(const HsThermo& loopLab);
};

class HsLoopPainter : public platform::ui::Painter {
public:
    explicit HsLoopPainter(HsLoopInputs inputs)
        : m_in(inputs)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }
    const HsLoopInputs& inputs() const { return m_in; }

    // The node's background: pale blue or orange for the stimulus on, warming for the working
    // effector, else white.
    static QRgb nodeFill(const HsLoopInputs& in, int node);
    // The top of the response thermometer's column in node units: 30 higher per degree of
    // delayed error, held within ±1 °C.
    static double columnTop(double error);

private:
    HsLoopInputs m_in;
};

inline constexpr QRgb kHsArrowGrey = 0xFF6E6560;
inline constexpr QRgb kHsNegativeGreen = 0xFF3A9A52;
inline constexpr QRgb kHsPositiveRed = 0xFFD94B3D;
inline constexpr QRgb kHsNodePurple = 0xFF9B6BC4;

// The loop nodes' shapes, in node units (the node disc has radius 38 about the origin).
const bio::BkShapes& hsNodeShapes();

}  // namespace zirvel::homeostasis
