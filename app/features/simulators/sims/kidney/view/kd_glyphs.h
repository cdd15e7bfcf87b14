#pragma once
// The glyph of each kidney particle: a blue drop of water, an amber hexagon of glucose, a green
// diamond of an amino acid, a white square of salt, a brown dot of urea, a purple cluster of three
// beads for protein and a red disc with a pale centre for a blood cell. The followed particle
// also gets two rings that keep their pixel widths and gaps whatever its size.
#include "app/features/simulators/sims/kidney/model/kd_nephron.h"

#include "platform/ui/paint/painter_view.h"

#include <QPainter>
#include <QPointF>

namespace zirvel::kidney {

// One glyph of `radius` pixels centred on `centre`; nothing for a radius that is not positive.
void kdPaintParticle(QPainter& p, KdKind kind, QPointF centre, double radius, bool ring = false);

// The same glyph through a kept image of its kind and radius, standing on the nearest whole
// device pixel (at most half a pixel from `centre`): a stage full of particles blits them.
void kdPaintParticleKept(QPainter& p, KdKind kind, QPointF centre, double radius);

// The side of a follow chip's glyph icon.
inline constexpr double kKdIconSide = 12;

// A kind's glyph as a small legend icon, centred in its square.
class KdParticleIcon final : public platform::ui::Painter {
public:
    explicit KdParticleIcon(KdKind kind)
        : m_kind(kind)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    KdKind m_kind;
};

// The glyph's radius in a square icon of side `side` (protein and cells fill more of it).
double kdIconRadius(KdKind kind, double side);

}  // namespace zirvel::kidney
