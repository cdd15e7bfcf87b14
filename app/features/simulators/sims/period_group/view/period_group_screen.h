#pragma once
// The period and group screen: the header without reset; the small table of the first twenty
// elements beside the chosen element's atom, its period and group facts and a line on how the
// table grows. The atom's electrons circle on a ticker; a tap on a cell chooses its element.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/period_group/model/period_group_table.h"

namespace zirvel {

class PgTable;

class PeriodGroupSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit PeriodGroupSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~PeriodGroupSimulator() override;

    static constexpr int kStartZ = 3;

    int z() const { return m_z; }
    // The atom's clock, in seconds.
    double atomTime() const { return m_clock.seconds(); }
    void choose(int z);

private:
    void tick(platform::time::Micros elapsed);
    void rebuildFacts();
    void showAtom();

    Simulator m_record;
    int m_z = kStartZ;
    PgClock m_clock;
    PgTable* m_table = nullptr;
    platform::ui::PainterView* m_atom = nullptr;
    platform::ui::Slot* m_facts = nullptr;
};

// The catalogue card: Li and Be over Na and Mg, lithium chosen.
QGraphicsWidget* periodGroupPreview();

}  // namespace zirvel
