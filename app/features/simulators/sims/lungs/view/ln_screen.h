#pragma once
// The lungs screen: the biology frame with the three mode pills and the tasks toggle; the stage of
// the mode over the bottom bar (the hint, or the task strip and its next button, beside the action
// button) and the control card of the mode. The controller holds every value: each frame renews
// the pictures, the gauges, the sliders and the texts in place, and the screen is laid out again
// only when a choice, the tasks or a shown part change.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/lungs/model/ln_controller.h"

#include <QPointer>
#include <memory>

namespace zirvel {

class BioLungsSimulator : public BioTaskLabScreenOf<lungs::LnController> {
    Q_OBJECT
public:
    explicit BioLungsSimulator(Simulator record, BioSoundSink sounds = {}, bool ticking = true,
                               QGraphicsItem* parent = nullptr);

    // The picture of the mode's stage (the model, the trace or the healthy panel).
    platform::ui::PainterView* stageView() const { return m_stage; }

protected:
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;

private:
    QGraphicsWidget* stage();
    QGraphicsWidget* modelStage();
    QGraphicsWidget* spiroStage();
    QGraphicsWidget* smokeStage();
    QGraphicsWidget* smokePanel(bool smoker);
    QGraphicsWidget* gaugeCard();
    QGraphicsWidget* chainCard();
    QGraphicsWidget* storyCard();
    QGraphicsWidget* controls();
    QGraphicsWidget* controlsFor(double row, double gap);
    QGraphicsWidget* modelPairs();
    QGraphicsWidget* jarControls(double row, double gap);
    QGraphicsWidget* chestControls(double row, double gap);
    QGraphicsWidget* spiroControls(double row, double gap);
    QGraphicsWidget* smokeControls(double row, double gap);
    QGraphicsWidget* bottomBar();

    QGraphicsWidget* panelTitle(const QString& shown);
    // `least`: the size the label shrinks to before its segment takes a row of its own (0: 7).
    QGraphicsWidget* seg(const char* label, bool on, std::function<void()> onTap, const QString& key,
                         double size, double least = 0);
    QGraphicsWidget* button(const QString& label, bool on, std::function<void()> onTap, const QString& key,
                            double height);
    QGraphicsWidget* chip(const QString& shown, quint32 fill, quint32 ink, const QString& key, bool strong = false);
    QGraphicsWidget* note(const char* text, const QString& key);
    QGraphicsWidget* ends(const char* left, const char* right);

    QPointer<platform::ui::PainterView> m_stage;
};

// The catalogue picture is bioLungsPreview() (ln_preview.h).

}  // namespace zirvel
