#pragma once
// The pH beaker stage: the pH scale with its pointer while the probe reads, the water tap and its
// stream, the solution in its beaker with the litre marks, the drain, the dropper and its
// falling drops, and the probe on its cable over everything. A pure function of its scene.
#include "app/features/simulators/sims/ph_scale/model/ph_model.h"
#include "app/features/simulators/sims/ph_scale/view/ph_bar_paint.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QRectF>
#include <vector>

namespace zirvel::ph {

struct PhScene {
    QRectF scaleRect = {};
    QRectF beaker = {};
    double fillTop = 0;
    QColor fillColor = {};
    double ph = 7;
    bool probeIn = false;
    QPointF probe = {};
    double probeRadius = 0;
    QColor liquidColor = {};
    QRectF dropper = {};
    bool waterOn = false;
    bool drainOn = false;
    QPointF waterTap = {};
    QPointF drainTap = {};
    std::vector<double> drops = {};
    // Whether the parts that stand still (the scale, the tap and drain bodies) are drawn here too;
    // a stage that shows them with PhStillPainter behind leaves them out.
    bool withStill = true;
    // The bar's numbers and words and the pointer's value; a picture too small to read them
    // (the catalogue card's) leaves them out.
    bool texts = true;
};

PhScene phSceneOf(const PhBeakerState& state);

class PhScalePainter final : public platform::ui::Painter {
public:
    explicit PhScalePainter(PhScene scene) : m_scene(std::move(scene)) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

    // The water stream, under the spout down to the surface (empty while the tap is off).
    static QRectF waterStream(const PhScene& scene);
    // The drain's stream while it is open.
    static QRectF drainStream(const PhScene& scene);

private:
    PhScene m_scene;
};

// What of the stage stands still between layouts: the scale with its ticks and words, and the
// bodies of the tap and the drain. Drawn behind PhScalePainter and kept as an image.
class PhStillPainter final : public platform::ui::Painter {
public:
    explicit PhStillPainter(PhScene scene) : m_scene(std::move(scene)) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    PhScene m_scene;
};

// The blue-white-red look of this stage's scale.
PhBarLook phBeakerBarLook(double barWidth);

// The list tile: half-full orange juice with the probe in it.
QGraphicsWidget* phScalePreview();

}  // namespace zirvel::ph
