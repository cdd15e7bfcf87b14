#pragma once
// The nerve reflex screen: the biology frame with the mode pills and the tasks toggle; the stage
// of the mode over the bottom bar (the hint, or the task strip and its next button) beside the
// control card. In the arc mode the stage holds the body picture with the result chips and the
// arc diagram (or, while the learner assembles the knee arc, the chain); in the speed mode the
// two axon lanes over the voltage card; in the synapse mode the synapse picture. The controller holds
// every value: each frame of a run renews both pictures and the chips and texts in place, and the
// screen is laid out again only when a choice, the tasks or the notice change.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_panel.h"

#include <QPointer>
#include <QRectF>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zirvel {

namespace nerve_reflex {
class NrChipFlow;
}

class BioNerveReflexSimulator : public BioTaskLabScreenOf<nerve_reflex::NrController> {
    Q_OBJECT
public:
    explicit BioNerveReflexSimulator(Simulator record,
                                     nerve_reflex::NrController::SoundSink sounds = {},
                                     bool ticking = true, QGraphicsItem* parent = nullptr);

    platform::ui::PainterView* bodyView() const { return m_body; }
    platform::ui::PainterView* schemeView() const { return m_scheme; }
    platform::ui::PainterView* laneView(int lane) const { return m_lanes[size_t(lane)]; }
    platform::ui::PainterView* voltageView() const { return m_voltage; }
    platform::ui::PainterView* synapseView() const { return m_synView; }

protected:
    // The body reads whole in the height a long header leaves it on a row of its own.
    bool bodyYieldsToHeader() const override { return true; }
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* stage();
    // The diagram's numbered badges in `in`'s coordinates (none while it is not shown).
    std::vector<QRectF> badgeBoxes(const QGraphicsItem* in) const;
    // Where the notice meant for `at` stands clear of those badges, its top not above `highest`.
    QRectF clearOfBadges(const QGraphicsItem* in, QGraphicsWidget* notice, QRectF at, double highest) const;
    QGraphicsWidget* arcStage();
    QGraphicsWidget* stagePanel(QGraphicsWidget* content, const QString& title, const QString& key,
                                const QMarginsF& margins);
    QGraphicsWidget* bodyPanel();
    QGraphicsWidget* schemePanel();
    QGraphicsWidget* speedStage();
    QGraphicsWidget* laneHeader(int lane);
    QGraphicsWidget* slowChip();
    QGraphicsWidget* voltageCard();
    QGraphicsWidget* synapseStage();
    QGraphicsWidget* controls();
    QGraphicsWidget* bottomBar();
    void act(nerve_reflex::NrPanelAction action, int value);

    QPointer<platform::ui::PainterView> m_body;
    QPointer<platform::ui::PainterView> m_scheme;
    std::array<QPointer<platform::ui::PainterView>, 2> m_lanes;
    QPointer<platform::ui::PainterView> m_voltage;
    QPointer<platform::ui::PainterView> m_synView;
    // The right edge of the synapse stage's counter and substance chips, for the notice.
    std::function<double()> m_synChipsRight;
    double m_width = 0;
};

// The catalogue picture: the hand pulled back from the hot plate a moment after the movement, and
// the arc's diagram.
QGraphicsWidget* bioNerveReflexPreview();
std::shared_ptr<platform::ui::Painter> nrPreviewPainter();
// Where the preview draws the body picture and the diagram on a canvas of `size`.
std::pair<QRectF, QRectF> nrPreviewBoxes(QSizeF size);

}  // namespace zirvel
