#pragma once
// The list of the current subject's simulators at "/simulators": a header, category chips with
// counts and a grid of cards that open each simulator's page.
#include "app/features/simulators/sim_shell.h"

#include <optional>

namespace zirvel {

class ScrollHeaderPage;
class SimSlot;
enum class SimCategory;

class SimulatorListScreen : public SimShellPage {
    Q_OBJECT
public:
    explicit SimulatorListScreen(SimShell shell, QGraphicsItem* parent = nullptr);

    ScrollHeaderPage* page() const { return m_page; }
    // The chip row and the grid as last built (nullptr while none is shown).
    QGraphicsWidget* chipRow() const;
    QGraphicsWidget* grid() const;

private:
    void build(platform::state::Consumer& consumer);

    ScrollHeaderPage* m_page = nullptr;
    SimSlot* m_chips = nullptr;
    SimSlot* m_body = nullptr;
    // What the grid was last built for: a new choice or list builds a new grid.
    QString m_gridKey;
};

QGraphicsWidget* makeSimulatorListScreen(SimShell shell);

}  // namespace zirvel
