#pragma once
// The periodic trends screen: the header without reset; four trend chips over the first twenty
// elements coloured as a heat map of the chosen trend, beside the panel of the chosen element,
// its value, a low-to-high legend and the trend's rule. Cells fade to new colours over 200 ms.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/periodic_trends/model/trend_lists.h"

#include <array>

namespace zirvel {

class SimFadingBox;

class PeriodicTrendsSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit PeriodicTrendsSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~PeriodicTrendsSimulator() override;

    static constexpr int kStartZ = 9;

    Trend trend() const { return m_trend; }
    int selectedZ() const { return m_z; }
    // The tile of z (1 … 20), as the table shows it.
    const SimFadingBox* cell(int z) const { return m_cells[size_t(z - 1)]; }

    void chooseTrend(Trend trend);
    void select(int z);

private:
    void restyleCells();
    void rebuildChips();
    void rebuildPanel();

    Simulator m_record;
    Trend m_trend = Trend::Radius;
    int m_z = kStartZ;
    std::array<SimFadingBox*, 20> m_cells{};
    platform::ui::Slot* m_chips = nullptr;
    platform::ui::Slot* m_panel = nullptr;
};

// The catalogue card: two rows of three orange tiles, paler to deeper.
QGraphicsWidget* periodicTrendsPreview();

}  // namespace zirvel
