#pragma once
// The pollination screen: the biology frame with the three mode pills (pollination, fertilisation,
// dispersal) and the tasks toggle; the stage of the mode (the meadow over its rule bar, the
// flower section or the pollen sugar dish and chart, the dispersal strip) over the info bar; and
// the control card of the mode with its main button. The controller holds every value: a frame
// of an animation renews the pictures and the texts in place, and the screen is laid out again
// only when a choice, a stage or the tasks change.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/pollination/model/po_controller.h"

#include <memory>

namespace zirvel {

class BioPollinationSimulator : public BioTaskLabScreenOf<pollination::PoController> {
    Q_OBJECT
public:
    explicit BioPollinationSimulator(Simulator record, BioSoundSink sounds = {}, bool ticking = true,
                                     QGraphicsItem* parent = nullptr);

protected:
    QString titleFor(double width) const override;
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;

private:
    QGraphicsWidget* stageColumn();
    QGraphicsWidget* frameBox(QGraphicsWidget* child, const QString& key, quint32 colour);
    QGraphicsWidget* meadow();
    QGraphicsWidget* section();
    QGraphicsWidget* sugarMain();
    QGraphicsWidget* strip();
    QGraphicsWidget* ruleBar();
    QGraphicsWidget* infoBar();

    QGraphicsWidget* controls();
    // The mode's main action under its controls (none on the flower section).
    QGraphicsWidget* mainButton();
    QGraphicsWidget* pollinateControls();
    QGraphicsWidget* fertiliseControls();
    QGraphicsWidget* sugarControls();
    QGraphicsWidget* disperseControls();
    QGraphicsWidget* subToggle();
    QGraphicsWidget* stepButton(pollination::PoStep step);
    QGraphicsWidget* table();

    // A selectable pill: ink when selected, white otherwise; without a tap it keeps its look.
    QGraphicsWidget* pill(const QString& label, bool selected, std::function<void()> onTap, const QString& key,
                          platform::ui::PainterPtr lead = {}, int lines = 2);
    // A label chip laid over a stage, outlined in `border` (none: ink at 60 %).
    BioChip* chip(const QString& label, std::optional<quint32> border = std::nullopt, const QString& key = {});
    // The main action of a panel; without a tap it shows disabled.
    QGraphicsWidget* bigButton(const QString& label, std::function<void()> onTap, const QString& key);
    QGraphicsWidget* panelTitle(const QString& text);
    // Rows of two pills (an odd last one beside an empty cell).
    QGraphicsWidget* pairs(std::vector<QGraphicsWidget*> items, double rowHeight);
    // Rows of equal cells, each row that high.
    QGraphicsWidget* grid(std::vector<std::vector<QGraphicsWidget*>> rows, double rowHeight);
    double rowHeight() const;
    // A row of pills whose labels may take two lines.
    double twoLineHeight() const;

    // The run the meadow shows, kept while it stays the same so that its picture is not redrawn.
    std::shared_ptr<const pollination::PoRun> shownRun();
    std::shared_ptr<const pollination::PoRun> m_shownRun;
};

}  // namespace zirvel
