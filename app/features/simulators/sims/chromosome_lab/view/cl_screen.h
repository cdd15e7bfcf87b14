#pragma once
// The chromosome lab screen: the biology frame with the mode pills and the task pill; the left
// panel with the 2n chips, the counters and the meiosis settings (or the compare settings); the
// stage card with its gestures and morph, or the two compare halves with their table; the bottom
// bar with the caption or the task and the step buttons. The controller holds every value; the
// screen rebuilds when what it shows changes and only repaints the stage while a chromosome is
// dragged or the morph runs.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/chromosome_lab/model/cl_controller.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/ui/layout/layout_box.h"

#include <memory>

namespace platform::ui {
class RepaintNotifier;
}

namespace zirvel {

class BioSimFrame;

class BioChromosomeLabSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit BioChromosomeLabSimulator(Simulator record, ClController::SoundSink sounds = {},
                                       QGraphicsItem* parent = nullptr);
    ~BioChromosomeLabSimulator() override;

    ClController& controller() { return *m_controller; }
    BioSimFrame* frame() const { return m_frame; }
    bool compact() const { return m_compact; }
    int buildCount() const { return m_builds; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void sync();
    void build();
    QString layoutKey() const;
    QGraphicsWidget* header();
    QGraphicsWidget* body();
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
    BioSimFrame* m_frame = nullptr;
    QString m_key;
    bool m_compact = false;
    int m_builds = 0;
};

QGraphicsWidget* bioChromosomeLabPreview();

}  // namespace zirvel
