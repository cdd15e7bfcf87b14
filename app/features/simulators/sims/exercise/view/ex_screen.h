#pragma once
// The exercise lab screen: the biology frame with the three mode pills and the task pill; the
// stage card of the shown mode (the runner over the run chart, the muscle cell, or the wrist over
// the recovery chart) above the bottom bar with the hint or the task and the main button; the
// controls card on the right. The controller holds every value. While a run plays each frame only
// renews the pictures, the step chip's clock and the bar; the screen is laid out again only when the
// mode, the tasks or a choice on the controls change.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/exercise/model/ex_controller.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QGraphicsWidget;

namespace zirvel {

class BioChip;
class BioSlider;
class FitText;
class SimSlot;
class SimFittedText;
struct BioTaskState;

class BioExerciseSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioExerciseSimulator(Simulator record, exercise::ExController::SoundSink sounds = {},
                                  bool ticking = true, QGraphicsItem* parent = nullptr);
    ~BioExerciseSimulator() override;

    exercise::ExController& controller() { return *m_controller; }

protected:
    QString titleFor(double width) const override;
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void refresh() override;

private:
    QString barKey() const;
    QString controlsKey() const;
    QString valuesKey() const;
    QGraphicsWidget* stage();
    QGraphicsWidget* exerciseStage();
    QGraphicsWidget* muscleStage();
    QGraphicsWidget* pulseStage();
    QGraphicsWidget* pulseTableAndChart();
    QGraphicsWidget* chartBox();
    QGraphicsWidget* legendRow(const std::vector<std::pair<quint32, const char*>>& items, bool boxes,
                               const QString& key);
    // A fitted text of the stage, renewed in place each frame from `value`.
    FitText* liveText(std::function<QString()> value, double size, int weight, quint32 colour,
                      const QString& key, int lines = 1, Qt::Alignment align = Qt::AlignCenter);
    double stageText(double size) const;
    double stageLeast() const;
    QGraphicsWidget* controls();
    QGraphicsWidget* values();
    QGraphicsWidget* bottomBar();
    BioTaskState taskState() const;
    void renewPictures();
    void renewStage();

    Simulator m_record;
    std::unique_ptr<exercise::ExController> m_controller;
    QPointer<platform::ui::PainterView> m_top;     // runner, cell or wrist
    QPointer<platform::ui::PainterView> m_bottom;  // run chart or recovery chart
    QPointer<platform::ui::PainterView> m_energy;  // the energy-now bar over the runner
    // What the stage renews in place each frame (values, lit cards, the table's cells).
    std::vector<std::function<void()>> m_renew;
    QPointer<BioChip> m_step;
    QPointer<SimSlot> m_bar;
    QPointer<SimSlot> m_controls;
    QPointer<SimSlot> m_values;
    QPointer<BioSlider> m_o2;
    QPointer<SimFittedText> m_hint;
    QPointer<SimFittedText> m_note;  // the exercise mode's body note
    QString m_barKey;
    QString m_valuesShown;
    QString m_controlsShown;
};

// The catalogue picture: a jogger beside a sprint's chart.
QGraphicsWidget* bioExercisePreview();

}  // namespace zirvel
