#pragma once
// The pictures of the genetic-cross lab: one organism in the colours of its phenotype (a pea
// seed, a cow with or without horns, a horse, a rabbit, a four-o'clock plant, a fruit fly, or a
// pedigree symbol for a human trait), the steppe behind the test-cross offspring, and the
// catalogue picture. Organisms and the pasture are recorded once per size in the kit's picture
// cache and replayed.
#include "app/features/simulators/sims/genetic_cross/model/gc_engine.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointF>
#include <QRgb>

class QPainter;

namespace zirvel {

class GcGlyphPainter : public platform::ui::Painter {
public:
    GcGlyphPainter(GcGene gene, GcGenotype genotype);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    GcGene m_gene;
    GcGenotype m_genotype;
};

// The steppe backdrop of the cattle and horse test crosses.
class GcPasturePainter : public platform::ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }
};

// The catalogue picture: the Punnett square of Yy × Yy with three yellow seeds and one green.
class GcPreviewPainter : public platform::ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }
};

// One pea seed of radius r, smooth or wrinkled, centred on a point.
void gcPaintPea(QPainter& p, QPointF centre, QRgb colour, bool wrinkled, double radius);

// The picture of one genotype filling `size` (no view): the glyph painter's drawing.
void gcPaintGlyph(QPainter& p, const GcGene& gene, const GcGenotype& genotype, QSizeF size);

}  // namespace zirvel
