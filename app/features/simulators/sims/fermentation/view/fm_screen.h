#pragma once
// The fermentation lab screen: the biology frame with the four lab pills and the task pill; the
// stage card (the compared vessels, the view and time chips, the verdict, then the vessels'
// pictures, the graph with its legend or the table) beside the controls panel; the bottom bar
// with the hint or the task, the lime-water test and the start button. The controller holds
// every value. The screen lays out again only when what it shows changes in kind; while a lab
// runs each frame only renews the pictures, the value texts, the time chip and the slider.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/fermentation/model/fm_controller.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointer>
#include <memory>
#include <vector>

class QGraphicsWidget;

namespace zirvel {

class FitText;
class SimSlot;
class SimFittedText;
struct BioTaskState;

class BioFermentationSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioFermentationSimulator(Simulator record, fm::FmController::SoundSink sounds = {},
                                      QGraphicsItem* parent = nullptr);
    ~BioFermentationSimulator() override;

    fm::FmController& controller() { return *m_controller; }
    // The vessel pictures of the picture view, or the graph, as shown now.
    const std::vector<QPointer<platform::ui::PainterView>>& vesselViews() const { return m_vessels; }
    platform::ui::PainterView* graphView() const { return m_graph; }

protected:
    // The body reads whole in the height a long header leaves it on a row of its own.
    bool bodyYieldsToHeader() const override { return true; }
    QString titleFor(double width) const override;
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    // While the time slider's thumb is held the screen is renewed in place; it is laid out again
    // once the thumb is let go. What a running lab changes by itself (the hint, the action, the
    // note, a notice running out) is renewed in its own slot.
    void refresh() override;

private:
    // What the bottom bar shows that a running lab may change by itself.
    QString barKey() const;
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
    std::vector<QPointer<platform::ui::PainterView>> m_vessels;
    std::vector<QPointer<FitText>> m_values;
    std::vector<QPointer<FitText>> m_reps;  // each flask's repeated runs, when there are more than one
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
    QString m_legendShown;
    QString m_timeShown;
    QString m_sliderTime;
    int m_sliderStep = -1;
    QPointer<BioSlider> m_timeSlider;
};

// The catalogue picture: the yeast lab's first flask after its lime test, a thermos of peas after
// three days and a jar of yogurt.
QGraphicsWidget* bioFermentationPreview();

}  // namespace zirvel
