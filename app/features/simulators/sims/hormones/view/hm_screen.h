#pragma once
// The hormones screen: the biology frame with the three mode pills and the task pill; the stage of
// the mode (the body with a spreading hormone, the thyroid loop over its level graph, or the body
// with a nerve-versus-hormone run over its timeline) with the notice over its foot, the bottom bar
// with the hint or the task strip, and the mode's control card on the right. The controller holds
// every value: the pictures and the live texts are renewed on every frame, the rest is laid out
// again only when what it shows changes in kind.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/hormones/model/hm_controller.h"

#include <functional>
#include <memory>
#include <vector>

namespace zirvel {

class FitText;

class BioHormonesSimulator : public BioLabScreen {
    Q_OBJECT
public:
    // With `ticking` false the controller's frame loop stays off (tests drive frames).
    explicit BioHormonesSimulator(Simulator record, hormones::HmController::SoundSink sounds = {},
                                  bool ticking = true, QGraphicsItem* parent = nullptr);
    ~BioHormonesSimulator() override;

    hormones::HmController& controller() { return *m_controller; }

protected:
    QString titleFor(double width) const override;
    bool compactFor(double width, double height) const override;
    // The control column scrolls above its action when the card is short.
    bool bodyYieldsToHeader() const override { return true; }
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void refresh() override;
    void built() override;

private:
    QGraphicsWidget* stage();
    QGraphicsWidget* controls();
    QGraphicsWidget* targetsControls();
    QGraphicsWidget* loopControls();
    QGraphicsWidget* signalControls();
    QGraphicsWidget* bottomBar();

    QGraphicsWidget* seg(const QString& label, bool on, std::function<void()> onTap, const QString& key,
                         std::optional<bool> marked = std::nullopt);
    QGraphicsWidget* segRow(const std::vector<QGraphicsWidget*>& items, double height);
    QGraphicsWidget* action(const QString& label, std::function<void()> onTap, const QString& key, double height = 36);
    QGraphicsWidget* section(const QString& title);

    Simulator m_record;
    std::unique_ptr<hormones::HmController> m_controller;
    // The target-organ choices, scrolled above their release button in a short card.
    BioKeptScroll m_choicesScroll;
    int m_scrolledMode = -1;
};

// The catalogue picture: the body with TSH spreading from the pituitary, still.
QGraphicsWidget* bioHormonesPreview();

}  // namespace zirvel
