#pragma once
// The industrial process simulator: the processes of the lesson on the left, the chosen stage's
// animated flow diagram with its stepper in the middle, and on the right the stage's equation and
// explanation (study), the temperature, pressure and catalyst against yield and rate (tune), or
// the quiz. Only the flow diagram repaints on the 2.6 s loop; the controls are built again on
// the learner's actions and when the screen turns compact.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/industrial_process/model/ip_state.h"
#include "platform/time/animation_controller.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/layout_box.h"

#include <memory>

namespace platform::ui {
class PainterView;
class Slot;
}

namespace zirvel::ip {

class IndustrialProcessSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit IndustrialProcessSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~IndustrialProcessSimulator() override;

    IpState& state() { return *m_state; }
    const platform::time::AnimationController& flow() const { return m_flow; }
    platform::ui::PainterView* flowView() const { return m_flowView; }
    QColor accent() const { return m_accent; }
    int builds() const { return m_builds; }
    // The flow loop's phase now, 0…1.
    double flowPhase() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();
    void showFlow();
    QGraphicsWidget* buildHeader();
    QGraphicsWidget* buildProcesses();
    QGraphicsWidget* buildStepper();
    QGraphicsWidget* buildReadout();
    QGraphicsWidget* buildStudy();
    QGraphicsWidget* buildTable(const IpDataTable& table);
    QGraphicsWidget* buildTune();
    QGraphicsWidget* buildQuiz();
    QGraphicsWidget* buildBottom();

    Simulator m_record;
    QColor m_accent;
    std::unique_ptr<IpState> m_state;
    platform::time::AnimationController m_flow{std::chrono::milliseconds(2600)};
    platform::time::Micros m_flowStart = 0;
    QGraphicsWidget* m_host = nullptr;
    platform::ui::Slot* m_header = nullptr;
    platform::ui::Slot* m_processes = nullptr;
    platform::ui::Slot* m_stepper = nullptr;
    platform::ui::Slot* m_readout = nullptr;
    platform::ui::Slot* m_bottom = nullptr;
    platform::ui::PainterView* m_flowView = nullptr;
    IpMode m_headerMode = IpMode::study;
    int m_shownShakes = 0;
    bool m_compact = false;
    int m_builds = 0;
};


// The catalogue card's picture: the ammonia equation over its three conditions.
QGraphicsWidget* industrialProcessPreview();

}  // namespace zirvel::ip
