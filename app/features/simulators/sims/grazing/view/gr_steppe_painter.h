#pragma once
// The steppe scene of the grazing lab: a backdrop that turns from green to grazed to snowy, bare
// patches, feather-grass tufts, wormwood and weeds that follow the cover, the herd, a drought tint
// and, in winter, drifts, snow on the tufts and at the animals' feet and falling flakes.
#include "app/features/simulators/sims/grazing/model/gr_scene.h"
#include "platform/ui/paint/painter_view.h"

#include <QStringList>

class QPainter;

namespace zirvel::grazing {

// Draws the scene; when `figures` is given, the name of every kit figure drawn is appended to it
// in drawing order.
void grPaintSteppe(QPainter& p, const GrSceneInput& in, QSizeF size, QStringList* figures = nullptr);

class GrSteppePainter : public platform::ui::Painter {
public:
    explicit GrSteppePainter(const GrSceneInput& in) : m_in(in) {}
    const GrSceneInput& input() const { return m_in; }
    void paint(QPainter& painter, QSizeF size) const override { grPaintSteppe(painter, m_in, size); }
    bool shouldRepaint(const Painter& old) const override;

private:
    GrSceneInput m_in;
};

}  // namespace zirvel::grazing
