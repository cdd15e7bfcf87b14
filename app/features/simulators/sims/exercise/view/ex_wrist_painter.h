#pragma once
// The wrist of the pulse lab: the subject's forearm and sleeve, the artery and the pulse spot
// that swell and redden with each beat, throb arcs at the height of a beat, and the examiner's
// arm and pressing hand, lifted a little by the beat. Design space 240 × 160, fitted into the
// canvas. The still parts are replayed from the kit's picture cache.
#include "platform/ui/paint/painter_view.h"

#include <vector>

namespace zirvel::exercise {

class ExWristPainter final : public platform::ui::Painter {
public:
    ExWristPainter(double clock, std::vector<double> beatTimes)
        : m_clock(clock)
        , m_beats(std::move(beatTimes))
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    double m_clock;
    std::vector<double> m_beats;
};

}  // namespace zirvel::exercise
