#pragma once
// The digestion screen: the biology frame with the three mode pills and the task pill; the stage
// (the inside of the tract at the shown stop, or the oesophagus with its bolus) over the hint or
// task bar; beside it the controls of the mode. The controller holds every value. Its frame loop
// runs for the screen's life: each frame renews the stage's picture, and the controls are laid
// out again only when what they show changes.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/digestion/model/dg_controller.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointer>

#include <memory>

namespace zirvel {

class BioDigestionSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioDigestionSimulator(Simulator record, DgController::SoundSink sounds = {},
                                   QGraphicsItem* parent = nullptr);
    ~BioDigestionSimulator() override;

    DgController& controller() { return *m_controller; }
    platform::ui::PainterView* stageView() const { return m_stageView; }
    platform::ui::PainterView* bodyView() const { return m_bodyView; }

protected:
    QString titleFor(double width) const override;
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void refresh() override;

private:
    QGraphicsWidget* stage();
    QGraphicsWidget* frameBox(QGraphicsWidget* content, quint32 fill, const QString& key);
    QGraphicsWidget* absorbBoxes();
    QGraphicsWidget* resultRow(DgGuess nutrient, quint32 colour);
    QGraphicsWidget* controls();
    QGraphicsWidget* journeyControls();
    QGraphicsWidget* table();
    QGraphicsWidget* missingControls();
    QGraphicsWidget* periControls();
    QGraphicsWidget* periColumn(double height);
    QGraphicsWidget* bottomBar();
    QGraphicsWidget* pill(const QString& label, bool selected, std::function<void()> onTap,
                          const QString& key, int maxLines = 2);
    QGraphicsWidget* panelTitle(const QString& text);

    Simulator m_record;
    std::unique_ptr<DgController> m_controller;
    QPointer<platform::ui::PainterView> m_stageView;
    QPointer<platform::ui::PainterView> m_bodyView;
    QPointer<platform::ui::PainterView> m_posView;
    bool m_crowded = false;
};

// The catalogue picture: tsuivan in the small intestine, halfway through its stop.
QGraphicsWidget* bioDigestionPreview();

}  // namespace zirvel
