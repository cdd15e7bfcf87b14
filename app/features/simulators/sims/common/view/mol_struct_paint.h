#pragma once
// Ball-and-stick and space-filling drawings of a catalogue molecule.
#include "app/features/simulators/sims/common/model/mol_struct.h"
#include "platform/ui/paint/painter_view.h"

class QPainter;

namespace zirvel {

struct MolStyle {
    bool labels = true;  // element letters on the balls
    bool showAngleArc = false;
    bool spaceFilling = false;  // large balls, no bonds and no arc; badges stay
};

// Each atom at center + (x, y) × scale.
void paintMolStruct(QPainter* painter, QPointF center, const MolDef& def, double scale,
                    const MolStyle& style = {});

// The model centred in its box, at min(width, height) / 3.4 (space-filling / 4.0). Entries
// of the catalogue are compared by identity.
class MolStructPainter : public platform::ui::Painter {
public:
    MolStructPainter(const MolDef* def, bool spaceFilling, bool showAngleArc, bool labels)
        : m_def(def)
        , m_style{labels, showAngleArc, spaceFilling}
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    double scaleFor(QSizeF size) const;

private:
    const MolDef* m_def;
    MolStyle m_style;
};

}  // namespace zirvel
