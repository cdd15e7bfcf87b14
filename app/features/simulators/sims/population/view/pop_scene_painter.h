#pragma once
// The population scene: pikas, voles and flying buzzards, or a takhi herd on the steppe (greener
// with a bigger pond as the pasture grows, straw-coloured as it is grazed), fish in a lake, or
// paramecia in one or two culture jars. Everything that does not move is drawn from kept
// pictures; only the wash, the pond, the tufts and the figures are issued per paint.
#include "app/features/simulators/sims/population/model/pop_scene.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainter>

namespace zirvel::population {

// One figure in a square box, mirrored, at an opacity (1 opaque).
void popPaintFigure(QPainter& p, const QRectF& box, PopFigure figure, bool mirror, double opacity);

class PopScenePainter final : public platform::ui::Painter {
public:
    explicit PopScenePainter(PopScene scene)
        : m_scene(std::move(scene))
    {
    }
    const PopScene& scene() const { return m_scene; }
    void paint(QPainter& p, QSizeF size) const override;
    // A flock whose seed or size alone changes draws the same: the screen never changes them
    // alone.
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    PopScene m_scene;
};

}  // namespace zirvel::population
