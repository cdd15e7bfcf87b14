#pragma once
// The dialysis stage: the whole dialyser in a band at the top with a dashed callout around one
// spot of its fibre bundle, and below it that spot magnified, one hollow fibre carrying blood to
// the right while the solution flows to the left around it. Urea and glucose particles cross
// into the solution as the hours pass; protein and blood cells stay in the blood.
#include "app/features/simulators/sims/kidney/model/kd_geom.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::kidney {

class KdDialyserPainter : public platform::ui::Painter {
public:
    KdDialyserPainter(KdDialysis dialysis, double phase)
        : m_dialysis(dialysis)
        , m_phase(phase)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    KdDialysis m_dialysis;
    double m_phase;
};

}  // namespace zirvel::kidney
