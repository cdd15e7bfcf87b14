#pragma once
// The ionic-bond screen: a picker of the twenty ion pairs, the stage where the metal's electrons
// move to the non-metal over 2.4 s and the ions then pull together, and a summary of the ions
// that becomes readable when the run ends. The button starts a run, or during a run or after it
// returns to the neutral start.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/common/view/sim_picker.h"
#include "app/features/simulators/sims/ionic_bond/model/ion_pairs.h"
#include "platform/time/animation_controller.h"
#include "platform/ui/motion/tween.h"

#include <QPointer>

namespace zirvel::ib {

// The prompt's term of one side: the symbol, after its count from 2 on ("2Na", "3F").
QString ionTerm(const QString& symbol, int count);
// The first line of an ion row: the symbol, the charge and, from 2 on, "  ×" and the count.
QString ionRowTitle(const QString& symbol, int charge, bool positive, int count);
// The second line: the electrons each atom gave or took (translated).
QString ionRowLine(int electrons, bool positive, int count);

class IonicBondSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit IonicBondSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~IonicBondSimulator() override;

    int selected() const { return m_selected; }
    bool playing() const { return m_playing; }
    bool done() const { return m_done; }
    double value() const { return m_ctrl.value(); }
    double summaryOpacity() const { return m_fade.value(); }

    // Shows pair `index` at the neutral start, also the pair already shown.
    void select(int index);
    // Starts a run from 0, or stops one (running or done) back at the neutral start.
    void play();
    void reset() { select(0); }

private:
    void rebuild();
    QGraphicsWidget* summaryBody();

    Simulator m_record;
    int m_selected = 0;
    bool m_playing = false;
    bool m_done = false;
    platform::time::AnimationController m_ctrl;
    platform::ui::Tween<double> m_fade;
    SimPicker m_picker;
    platform::ui::PainterView* m_stage = nullptr;
    platform::ui::Slot* m_status = nullptr;
    platform::ui::Slot* m_button = nullptr;
    platform::ui::Slot* m_summary = nullptr;
    QPointer<QGraphicsWidget> m_summaryBody;
};

}  // namespace zirvel::ib
