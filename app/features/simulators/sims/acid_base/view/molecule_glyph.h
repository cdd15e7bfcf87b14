#pragma once
// The ball picture of an acid-base species: every ball with a soft shadow, its body, an ink rim
// and a highlight, later balls over earlier ones. The stage draws dozens of them every frame, so
// on screen each species is drawn once per size into a picture and blitted; a recording painter
// (tests) gets the shapes.
#include "app/features/simulators/sims/acid_base/model/acid_base_model.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointF>

class QPainter;

namespace zirvel::ab {

// Paints the species centred at `centre`, one picture unit `scale` pixels long. A ball whose
// radius comes to 0.2 px or less is left out.
void paintMolecule(QPainter& painter, QPointF centre, Species species, double scale);

// The glyph of a solution row and an equation term: the species centred in a square at scale
// 0.3 × its side. It repaints only for another species.
class MoleculeGlyphPainter final : public platform::ui::Painter {
public:
    explicit MoleculeGlyphPainter(Species species) : m_species(species) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    Species species() const { return m_species; }

private:
    Species m_species;
};

// A `size` × `size` item holding the glyph.
platform::ui::PainterView* moleculeGlyph(Species species, double size);

// How many species pictures were drawn since start (tests and benches).
int moleculeSpriteRenders();

}  // namespace zirvel::ab
