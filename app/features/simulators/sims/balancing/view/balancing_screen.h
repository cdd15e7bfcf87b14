#pragma once
// Free balancing of the twenty reactions: arrows raise and lower each coefficient, the stage
// shows the molecules, a balance per element or a pair of bars per element, and a chip says
// whether the equation balances. Nothing is kept when the screen closes.
#include "app/data/catalogue/catalogue_records.h"
#include "platform/ui/layout/layout_box.h"

#include <vector>

namespace platform::ui {
class Slot;
class PainterView;
}

namespace zirvel {

class SimSegmented;

class BalancingEquationsSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit BalancingEquationsSimulator(Simulator record, QGraphicsItem* parent = nullptr);

    int reaction() const { return m_reaction; }
    int view() const { return m_view; }
    const std::vector<int>& reactantCoefs() const { return m_rc; }
    const std::vector<int>& productCoefs() const { return m_pc; }
    bool balanced() const;

    // Index into the reactants, then the products; the value stays within 0 … 8.
    void changeCoeff(bool product, int index, int step);
    void selectReaction(int index);
    void selectView(int view);
    void reset();

    platform::ui::PainterView* stage() const { return m_stage; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void resetCoeffs();
    void rebuild();
    QGraphicsWidget* chip() const;
    QGraphicsWidget* equation();

    Simulator m_record;
    int m_reaction = 0;
    int m_view = 0;
    std::vector<int> m_rc;
    std::vector<int> m_pc;
    QGraphicsWidget* m_host = nullptr;
    platform::ui::Slot* m_chip = nullptr;
    platform::ui::Slot* m_equation = nullptr;
    SimSegmented* m_views = nullptr;
    SimSegmented* m_reactions = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
};

// The catalogue card: ammonia balanced 1, 3 → 2 in the molecules view.
QGraphicsWidget* balancingEquationsPreview();

}  // namespace zirvel
