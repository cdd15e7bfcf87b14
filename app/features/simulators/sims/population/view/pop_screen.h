#pragma once
// The population screen: the biology frame with the four mode pills (growth, predator and prey,
// competition, harvest) and the tasks toggle; the stage card (the header with what the stage
// shows and the year reached, the scene beside the chart and its legend) over the bottom bar (the
// run's account, or the task strip, and the start button); and the controls panel of the mode.
// The controller holds every value: each frame that stepped renews the pictures and the texts in
// place, and the screen is laid out again only when a choice, the buttons on offer, the legend or
// the tasks change.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/population/model/pop_controller.h"

#include <QPointer>

namespace zirvel {

namespace population {
struct PopPanel;
struct PopPanelItem;
}

class BioPopulationSimulator : public BioTaskLabScreenOf<population::PopController> {
    Q_OBJECT
public:
    explicit BioPopulationSimulator(Simulator record, BioSoundSink sounds = {},
                                    bool ticking = true, QGraphicsItem* parent = nullptr);

    platform::ui::PainterView* sceneView() const { return m_scene; }
    platform::ui::PainterView* chartView() const { return m_chart; }

protected:
    QString titleFor(double width) const override;
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;

private:
    QGraphicsWidget* stageCard();
    QGraphicsWidget* chartBox();
    QGraphicsWidget* controls();
    QGraphicsWidget* controlsColumn(bool tall);
    QGraphicsWidget* panelRow(const population::PopPanelItem& item);
    QGraphicsWidget* valuesBox(const population::PopPanelItem& item, bool tall);
    QGraphicsWidget* bottomBar();
    // The mode's panel; `tall` sets only its rows' heights and gaps.
    population::PopPanel panel(bool tall = true) const;

    QPointer<platform::ui::PainterView> m_scene;
    QPointer<platform::ui::PainterView> m_chart;
};

namespace population {
// The population lab's picture in the simulator list: the pika steppe beside the growth curve.
QGraphicsWidget* bioPopulationPreview();
}

}  // namespace zirvel
