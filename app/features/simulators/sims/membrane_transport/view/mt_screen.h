#pragma once
// The membrane transport screen: the biology frame with the two mode pills (the free membrane,
// the three cells) and the tasks toggle; the stage with its status chips and the lab's notice
// beside the count card, over the bottom bar (the hint, or the task strip and its next button);
// and the control card of the mode. The controller holds every value: each frame renews the
// stage, the chart and the counts in place, and the screen is laid out again only when a choice,
// the tasks, the rows of the count card or the notice change.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/membrane_transport/model/mt_controller.h"

#include <QPointer>
#include <memory>

namespace platform::ui {
class Column;
}

namespace zirvel {

class BioMembraneTransportSimulator : public BioTaskLabScreenOf<membrane_transport::MtController> {
    Q_OBJECT
public:
    explicit BioMembraneTransportSimulator(Simulator record, BioSoundSink sounds = {},
                                           bool ticking = true, QGraphicsItem* parent = nullptr);

    platform::ui::PainterView* stageView() const { return m_stage; }

protected:
    QString titleFor(double width) const override;
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;

private:
    QGraphicsWidget* stageRow();
    QGraphicsWidget* stageCard();
    QGraphicsWidget* countCard();
    QGraphicsWidget* controls();
    QGraphicsWidget* labControls();
    QGraphicsWidget* caseControls();
    QGraphicsWidget* energySeg();
    QGraphicsWidget* bottomBar();

    QGraphicsWidget* title(const char* text);
    QGraphicsWidget* seg(const QString& label, bool selected, std::function<void()> onTap,
                         const QString& key, platform::ui::PainterPtr figure = {}, int maxLines = 2,
                         double size = 10.5);
    QGraphicsWidget* row(const std::vector<QGraphicsWidget*>& parts);
    // Adds a control row taking `flex` of the column's height (compact: at least its lines).
    void addRow(platform::ui::Column* col, QGraphicsWidget* row, double flex);
    QGraphicsWidget* countText(std::function<QString()> value, Qt::Alignment align,
                               const QString& key = {});

    QPointer<platform::ui::PainterView> m_stage;
};

}  // namespace zirvel
