#pragma once
// The reaction-time screen: the biology frame with the two mode pills; the stage card (the ruler
// drop, the trial and condition chips, the reading at the catching fingers, the last try's badge,
// the prompt box or the stage button) beside the work column. The controller holds every value:
// a frame of a fall repaints the stage and renews the distractor's sum in place, and the screen is
// laid out again only when a try's state, the mode or the tries change.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/reaction_time/model/rt_controller.h"

#include <QPointer>
#include <memory>

namespace zirvel {

class BioReactionTimeSimulator : public BioLabScreen {
    Q_OBJECT
public:
    // An env without a frame-drawn hook takes the engine's next drawn frame when an engine runs.
    explicit BioReactionTimeSimulator(Simulator record, reaction_time::RtEnv env = {},
                                      QGraphicsItem* parent = nullptr);
    ~BioReactionTimeSimulator() override;

    reaction_time::RtController& controller() { return *m_controller; }
    platform::ui::PainterView* stageView() const { return m_stage; }

protected:
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void refresh() override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* mainBody();
    QGraphicsWidget* stageCard();
    QGraphicsWidget* stage();
    QGraphicsWidget* underStage();
    QGraphicsWidget* workColumn();
    QGraphicsWidget* helpCard();

    Simulator m_record;
    std::unique_ptr<reaction_time::RtController> m_controller;
    QPointer<platform::ui::PainterView> m_stage;
    double m_width = 0;
};

}  // namespace zirvel
