#pragma once
// The separation techniques' scene in a 150 × 100 frame, centred and scaled to fit: filtering
// through paper over a beaker, a dish boiling dry on a tripod over a spirit lamp, or a flask
// distilling through a condenser into a conical flask. t is the 6 s loop's value.
#include "app/features/simulators/sims/separation/model/sep_model.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainterPath>

namespace zirvel::sep {

class SepPainter final : public platform::ui::Painter {
public:
    SepPainter(SepTech tech, double t)
        : m_tech(tech)
        , m_t(t)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }
    SepTech tech() const { return m_tech; }

private:
    void paintFilter(QPainter& p) const;
    void paintEvaporate(QPainter& p) const;
    void paintDistill(QPainter& p) const;
    void burner(QPainter& p, double cx, double tipY) const;

    SepTech m_tech;
    double m_t;
};

}  // namespace zirvel::sep
