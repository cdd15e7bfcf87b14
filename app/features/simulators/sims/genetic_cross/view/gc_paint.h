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
#include <memory>
#include <optional>
#include <vector>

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

// The offspring field: the newest glyphs that fit, in wrapped rows, the newest drawn at its
// grow-in scale. The field's view keeps the glyphs that stand still as its background image and
// draws the newest alone over it, so a grow-in frame replays one glyph; a new value with the same
// offspring and another scale says that only the newest glyph's cell changed. Cells of 17 with
// gaps of 3 make the results card's field, cells of 22 with gaps of 4 the test's pasture.
class GcFieldPainter : public platform::ui::Painter {
public:
    enum class Part { all, still, newest };
    using Offspring = std::shared_ptr<const std::vector<GcGenotype>>;
    GcFieldPainter(GcGene gene, Offspring recent, double newestScale, double cell, double gap,
                   Part part = Part::all);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    std::optional<std::vector<QRectF>> changedAreas(const platform::ui::Painter& old,
                                                    QSizeF size) const override;

private:
    struct Grid {
        int columns = 0;
        int shown = 0;
    };
    Grid grid(QSizeF size) const;
    QRectF cellAt(const Grid& grid, int k) const;
    bool sameOffspring(const GcFieldPainter& o) const;

    GcGene m_gene;
    Offspring m_recent;
    double m_scale;
    double m_cell;
    double m_gap;
    Part m_part;
};

// The radius of the paddock's inner edge (its box's corner less its border), which the pasture
// keeps to.
inline constexpr double kGcPastureCorner = 6;

// The steppe backdrop of the cattle and horse test crosses, its corners rounded to the paddock's
// inner edge.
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
