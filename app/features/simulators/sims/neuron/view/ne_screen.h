#pragma once
// The action-potential screen: the biology frame with the tasks toggle; the membrane stage over
// the voltage chart and the bottom bar (the hint, or the task strip and its next button) beside
// the stimulus, duration and pump controls and the trials list. The controller holds every
// value. Each frame renews the two pictures, the phase and voltage chips, the ATP chip, the hint
// and the trials in place; the screen is laid out again only when a choice, the tasks or the
// notice change.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/neuron/model/ne_controller.h"

#include <QPointer>
#include <memory>

class QGraphicsWidget;

namespace zirvel {

class BioSlider;
class BioNeuronSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioNeuronSimulator(Simulator record, neuron::NeController::SoundSink sounds = {},
                                bool ticking = true, QGraphicsItem* parent = nullptr);

    neuron::NeController& controller() { return *m_controller; }
    platform::ui::PainterView* stageView() const { return m_stage; }
    platform::ui::PainterView* chartView() const { return m_chart; }

protected:
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void refresh() override;

private:
    QGraphicsWidget* toggle();
    QGraphicsWidget* controls();
    QGraphicsWidget* seg(const char* label, bool on, std::function<void()> onTap, const QString& key);
    QGraphicsWidget* panelTitle(const char* text);
    QGraphicsWidget* chartCard();
    QGraphicsWidget* phaseChip();
    QGraphicsWidget* stageCard();
    QGraphicsWidget* legend();
    QGraphicsWidget* bottomBar();
    QGraphicsWidget* hintIcon(bool success);

    Simulator m_record;
    std::unique_ptr<neuron::NeController> m_controller;
    QPointer<platform::ui::PainterView> m_stage;
    QPointer<platform::ui::PainterView> m_chart;
    bool m_hintSuccess = false;
    QPointer<BioSlider> m_strength;
    int m_phaseShown = -1;
};

// The catalogue picture: the membrane early in a spike's rise, Na⁺ passing inward.
QGraphicsWidget* bioNeuronPreview();

}  // namespace zirvel
