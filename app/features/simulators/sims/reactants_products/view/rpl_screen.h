#pragma once
// The reactants-and-leftovers screen: the header, the balanced recipe, the box of reactants with
// their amount steps and the limiting mark, the box of products and leftovers, and the reaction
// tabs.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/reactants_products/model/rpl_model.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

namespace platform::ui {
class Slot;
}

namespace zirvel {
class SimSegmented;
}

namespace zirvel::rpl {

// A molecule drawn in a square of side s at scale 0.3 s.
class GlyphPainter final : public platform::ui::Painter {
public:
    explicit GlyphPainter(BceMolecule molecule) : m_molecule(std::move(molecule)) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    BceMolecule m_molecule;
};

class ReactantsProductsSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit ReactantsProductsSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~ReactantsProductsSimulator() override;

    int reactionIndex() const { return m_reaction; }
    const std::vector<int>& amounts() const { return m_amounts; }
    void selectReaction(int index);
    void step(int reactant, int delta);
    void reset();
    // The scale of the boxes, from the width of the work area.
    double boxScale() const { return m_k; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();
    QGraphicsWidget* beforeBox();
    QGraphicsWidget* afterBox();

    Simulator m_record;
    int m_reaction = 0;
    std::vector<int> m_amounts;
    double m_k = 1;
    bool m_rebuildQueued = false;
    QGraphicsWidget* m_host = nullptr;
    platform::ui::Slot* m_work = nullptr;
    SimSegmented* m_tabs = nullptr;
};

// The list tile: H₂ + O₂ → H₂O.
QGraphicsWidget* reactantsProductsPreview();

}  // namespace zirvel::rpl
