#pragma once
// The fermentation lab screen: the biology frame with the four lab pills and the task pill; the
// stage card (the compared vessels, the view and time chips, the verdict, then the vessels'
// pictures, the graph with its legend or the table) beside the controls panel; the bottom bar
// with the hint or the task, the lime-water test and the start button. The controller holds
// every value. The screen lays out again only when what it shows changes in kind; while a lab
// runs each frame only renews the pictures, the value texts, the time chip and the slider.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/fermentation/model/fm_controller.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointer>
#include <memory>
#include <vector>

class QGraphicsWidget;

namespace zirvel {

class BioSimFrame;
class FitText;
class SimSlot;
class SimFittedText;
struct BioTaskState;

class BioFermentationSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit BioFermentationSimulator(Simulator record, fm::FmController::SoundSink sounds = {},
                                      QGraphicsItem* parent = nullptr);
    ~BioFermentationSimulator() override;

    fm::FmController& controller() { return *m_controller; }
    BioSimFrame* frame() const { return m_frame; }
    bool compact() const { return m_compact; }
    int buildCount() const { return m_builds; }
    int refreshCount() const { return m_refreshes; }
    QString title() const { return m_title; }
    // The vessel pictures of the picture view, or the graph, as shown now.
    const std::vector<QPointer<platform::ui::PainterView>>& vesselViews() const { return m_vessels; }
    platform::ui::PainterView* graphView() const { return m_graph; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void sync();
    void build();
    void refresh();
    QString layoutKey() const;
    // What the bottom bar shows that a running lab may change by itself.
    QString barKey() const;
    QGraphicsWidget* header();
    QGraphicsWidget* body();
    QGraphicsWidget* stage();
    QGraphicsWidget* stageHead();
    QGraphicsWidget* verdictBox();
    QGraphicsWidget* cells();
    QGraphicsWidget* graph();
    QGraphicsWidget* legend();
    QGraphicsWidget* table();
    QGraphicsWidget* timeChip();
    QGraphicsWidget* slider();
    QGraphicsWidget* controls();
    QGraphicsWidget* settings();
    QGraphicsWidget* bottomBar();
    QGraphicsWidget* note();
    QGraphicsWidget* notice();
    BioTaskState taskState() const;
    platform::ui::PainterPtr vesselPainter(int i) const;

    Simulator m_record;
    std::unique_ptr<fm::FmController> m_controller;
    BioSimFrame* m_frame = nullptr;
    std::vector<QPointer<platform::ui::PainterView>> m_vessels;
    std::vector<QPointer<FitText>> m_values;
    QPointer<platform::ui::PainterView> m_graph;
    QPointer<SimSlot> m_legend;
    QPointer<SimSlot> m_table;
    QPointer<SimSlot> m_time;
    QPointer<SimSlot> m_slider;
    QPointer<SimSlot> m_bar;
    QPointer<SimSlot> m_note;
    QPointer<SimSlot> m_notice;
    QPointer<SimFittedText> m_hint;  // the free hint in the bar, written in place
    QString m_barKey;
    QString m_noteShown;
    QString m_noticeShown;
    QString m_key;
    QString m_legendShown;
    QString m_timeShown;
    QString m_sliderTime;
    int m_sliderStep = -1;
    QString m_title;
    bool m_compact = false;
    int m_builds = 0;
    bool m_sliding = false;          // the time slider's thumb is held
    QPointer<BioSlider> m_timeSlider;
    int m_refreshes = 0;
};

// The catalogue picture: the yeast lab's first flask after its lime test, a thermos of peas after
// three days and a jar of yogurt.
QGraphicsWidget* bioFermentationPreview();

}  // namespace zirvel
