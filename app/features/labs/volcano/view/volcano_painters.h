#pragma once
// The foamy volcano's drawings shared by its stage and its result: the clay cone with its crater,
// the lava-like foam flows running down both sides, and the foam cloud swelling out of the
// crater with its pop rings, shine, soap dots and steam; and the result's still picture of them.
// Drawn in the lab's 480 × 272 design space, the crater at (240, 124).
#include "app/features/labs/volcano/model/volcano_stage_geo.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>

class QPainter;

namespace zirvel::labs::volcano {

// The cone at stroke scale `s` (its ink never thinner than 0.75 of its width in pixels).
void paintVolcanoCone(QPainter& p, double s);
// The two flows grown `flow` (0 … 1) of their length down the cone; `thin` (0 … 1) makes
// collapsed flows up to a fifth thinner. Nothing at 0.005 or less.
void paintVolcanoFlows(QPainter& p, const QColor& colour, double flow, double thin);
struct VolcanoFoamLook {
    QColor colour;
    double scale = 1;   // the drawing's scale (for stroke widths)
    double size = 0;    // the cloud's size about the crater; nothing at 0.01 or less
    double clock = 0;   // s
    bool live = true;   // bobbing, popping and steaming; else the still pose at time 0
    bool soap = false;  // shine dots on the foam
};
void paintVolcanoFoam(QPainter& p, const VolcanoFoamLook& look);

// The line colour of the vinegar in the cylinder (the vinegar meter fills with it too).
QColor volcanoVinegarLine();

// What the stage shows besides its clock: the step, the soda (spoons, animated, may overshoot),
// soap, dye and foam colours, the share of the cylinder still full and whether vinegar runs.
struct VolcanoStageLook {
    VolcanoStep step = VolcanoStep::soda;
    double spoons = 2;
    bool soap = true;
    QColor dye;
    QColor foam;
    double cylinderLevel = 1;
    bool pouring = false;
    double loop = 0;   // 0 … 1 every 2.4 s
    double tip = 0;    // 0 … 1 over the 0.52 s after a spoon change
    double foamLevel = 0;  // shown foam level, 0 … 1.3
    double flow = 0;
    double thin = 0;
    double clock = 0;  // s since the vinegar step was entered
};

// The stage: the cone on the floor; the cut-away window with the soda heap (and the dyed liquid
// and soap on the extras step), the spoon or the bottles dripping into the crater; on the
// vinegar step the flows, the foam, the stream while pouring and the measuring cylinder.
// Without its backdrop it leaves the floor and the cone to a VolcanoStageBackdropPainter
// behind it.
class VolcanoStagePainter : public platform::ui::Painter {
public:
    VolcanoStagePainter(VolcanoStageGeo geo, VolcanoStageLook look, bool withBackdrop = true)
        : m_geo(geo), m_look(look), m_withBackdrop(withBackdrop) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }
    // On the vinegar step, the boxes of the parts that moved: the foam (at both sizes), the
    // flows, the stream and the strip of the cylinder whose vinegar went.
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override;

private:
    VolcanoStageGeo m_geo;
    VolcanoStageLook m_look;
    bool m_withBackdrop;
};

// The stage's floor and cone alone, for a stage view to keep as its background image while
// the foam grows over them.
class VolcanoStageBackdropPainter : public platform::ui::Painter {
public:
    explicit VolcanoStageBackdropPainter(VolcanoStageGeo geo) : m_geo(geo) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    VolcanoStageGeo m_geo;
};

// The result's small volcano in its box: the cone, the full flows and the still foam.
class VolcanoMiniPainter : public platform::ui::Painter {
public:
    VolcanoMiniPainter(QColor colour, double level, double flow)
        : m_colour(colour), m_level(level), m_flow(flow) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    QColor m_colour;
    double m_level, m_flow;
};

}  // namespace zirvel::labs::volcano
