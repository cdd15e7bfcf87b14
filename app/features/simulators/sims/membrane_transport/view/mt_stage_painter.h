#pragma once
// The membrane transport stage: the compartments in their colours, the membranes with their
// proteins, every free particle, the arrows of recent crossings, the compartment names, and in
// the cells the tissue around the membranes (the root's cell wall and mitochondria; the gut's and
// kidney's villi, mitochondria and drifting red blood cells). It reads a world and never changes
// it; the world moves under it, so every frame paints anew. The particles, the bilayers and the
// tissue come back from kept pictures: each particle stands on a whole device pixel, at most half
// a pixel from its place, so one picture per species and size serves them all.
#include "app/features/simulators/sims/membrane_transport/model/mt_world.h"
#include "app/features/simulators/sims/membrane_transport/view/mt_drawings.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QStringList>
#include <vector>

namespace zirvel::membrane_transport {

MtShape mtShapeOf(MtSpecies species);
QRgb mtSpeciesColour(MtSpecies species);
// The arrow of a crossing: Na⁺ and K⁺ in their own darker colours, every other species brown.
QRgb mtArrowColour(MtSpecies species);
// One particle of the species at radius r.
void mtPaintSpecies(QPainter& p, QPointF centre, MtSpecies species, double r);
// A protein of the kind in the rectangle; with a protein given, at its position and with what it
// holds (without one: a pump open to the bottom, any other kind to the top, holding nothing).
void mtPaintProtein(QPainter& p, const QRectF& rect, const MtProtein* protein, MtKind kind,
                    double particleR = 4);
// Whether the stage shows its particles, bilayers, tissue and names from kept pictures (on by
// default; tests compare against the picture drawn in full).
void mtSetKeeping(bool on);
// The compartments' colours from the top.
std::vector<QRgb> mtCompartmentColors(MtMode mode, MtCase which);

class MtStagePainter final : public platform::ui::Painter {
public:
    // `world` outlives the painter (the screen's controller or the preview holds it); `time`
    // drifts the blood cells; `labels` are the translated compartment names from the top.
    MtStagePainter(const MtWorld& world, double time, double labelSize, QStringList labels);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    void paintCompartments(QPainter& p, double w, double h) const;
    void paintDecor(QPainter& p, double w, double h, double band) const;
    void paintLabels(QPainter& p, double w, double h, double band) const;

    const MtWorld* m_world;
    double m_time;
    double m_labelSize;
    QStringList m_labels;
};

}  // namespace zirvel::membrane_transport
