#pragma once
// Drawing of the balancing molecules and of the balancing stage in its three views.
#include "app/features/simulators/sims/balancing/model/bce_model.h"
#include "platform/ui/paint/painter_view.h"

class QPainter;

namespace zirvel {

// Draws the molecule with its origin at `centre`, `scale` logical pixels per molecule unit:
// shaded, outlined balls with soft shadows, later balls over earlier ones.
void paintBceMolecule(QPainter& painter, QPointF centre, const BceMolecule& molecule,
                      double scale);

class BceViewPainter final : public platform::ui::Painter {
public:
    enum View { molecules = 0, scale = 1, bars = 2 };

    BceViewPainter(BceReaction reaction, std::vector<int> reactantCoefs,
                   std::vector<int> productCoefs, int view);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    const std::vector<int>& reactantCoefs() const { return m_rc; }
    const std::vector<int>& productCoefs() const { return m_pc; }
    int view() const { return m_view; }

private:
    void paintMolecules(QPainter& painter, QSizeF size) const;
    void paintScales(QPainter& painter, QSizeF size) const;
    void paintBars(QPainter& painter, QSizeF size) const;

    BceReaction m_reaction;
    std::vector<int> m_rc;
    std::vector<int> m_pc;
    int m_view;
};

}  // namespace zirvel
