#pragma once
// The chromosome lab screen: the biology frame with the mode pills and the task pill; the left
// panel with the 2n chips, the counters and the meiosis settings (or the compare settings); the
// stage card with its gestures and morph, or the two compare halves with their table; the bottom
// bar with the caption or the task and the step buttons. The controller holds every value; the
// screen rebuilds when what it shows changes and only repaints the stage while a chromosome is
// dragged or the morph runs.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/chromosome_lab/model/cl_controller.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"

#include <memory>

namespace platform::ui {
class RepaintNotifier;
}

namespace zirvel {

class BioChromosomeLabSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioChromosomeLabSimulator(Simulator record, ClController::SoundSink sounds = {},
                                       QGraphicsItem* parent = nullptr);
    ~BioChromosomeLabSimulator() override;

    ClController& controller() { return *m_controller; }

protected:
    bool compactFor(double width, double height) const override;
    QString layoutKey() const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    // A chromosome moved under the finger or the morph ran: only the stage repaints.
    void refresh() override;

private:
    QGraphicsWidget* leftPanel();
    QGraphicsWidget* compareLeft();
    QGraphicsWidget* nChips();
    QGraphicsWidget* counters();
    QGraphicsWidget* meiosisControls();
    QGraphicsWidget* stageCard();
    QGraphicsWidget* compareArea();
    QGraphicsWidget* bottomBar();
    QGraphicsWidget* taskPanel();
    BioTaskState taskState();
    QGraphicsWidget* successPanel(bool overCompare = false);
    QGraphicsWidget* title(const QString& source);
    QGraphicsWidget* seg(const QString& label, bool selected, std::function<void()> onTap,
                         const QString& key, double height = 25);

    Simulator m_record;
    std::unique_ptr<ClController> m_controller;
    std::unique_ptr<platform::ui::RepaintNotifier> m_repaint;
};

QGraphicsWidget* bioChromosomeLabPreview();

}  // namespace zirvel
