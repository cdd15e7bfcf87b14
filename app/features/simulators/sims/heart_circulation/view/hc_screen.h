#pragma once
// The heart and circulation screen: the biology frame with the three mode pills and the task pill;
// the stage of the mode (the beating heart, the double circulation, the wrist) beside its info
// panel, the control card on the right, and the bottom bar with the hint or the task and the
// mode's button. The controller holds every value: the pictures and live values are renewed on
// every frame, the rest is laid out again when what it shows changes in kind and renewed in place
// at most ten times a second.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/heart_circulation/model/hc_controller.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace zirvel {

class FitText;

class BioHeartCirculationSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioHeartCirculationSimulator(Simulator record, platform::app::RandomSource* seeds = nullptr,
                                          heartcirc::HcController::SoundSink sounds = {},
                                          QGraphicsItem* parent = nullptr);
    ~BioHeartCirculationSimulator() override;

    heartcirc::HcController& controller() { return *m_controller; }
    platform::ui::PainterView* stageView() const { return m_stage; }

protected:
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void refresh() override;
    void built() override;

private:
    QGraphicsWidget* stageBox();
    QGraphicsWidget* heartStage();
    QGraphicsWidget* loopStage();
    QGraphicsWidget* pulseStage();
    QGraphicsWidget* info();
    QGraphicsWidget* heartInfo();
    QGraphicsWidget* loopInfo();
    QGraphicsWidget* pulseInfo();
    QGraphicsWidget* controls();
    QGraphicsWidget* bpmControls();
    QGraphicsWidget* heartControls();
    QGraphicsWidget* loopControls();
    QGraphicsWidget* pulseControls();
    QGraphicsWidget* bottomBar();
    QGraphicsWidget* rightButton();

    QGraphicsWidget* seg(const QString& label, bool on, std::function<void()> onTap, const QString& key,
                         std::optional<quint32> onColour = std::nullopt, double size = 10.5, int lines = 2);
    FitText* value(const QString& text, const QString& key, double size = 10.5, int lines = 1, bool warn = false);
    FitText* caption(const QString& text, int lines, const QString& key = {});
    QGraphicsWidget* card(QGraphicsWidget* child, quint32 fill = 0xFFFFFFFF);
    // A boxed label; `label`, when given, receives its text to renew.
    QGraphicsWidget* chip(const QString& text, std::optional<quint32> bg, quint32 fg, const QString& key,
                          int lines = 1, FitText** label = nullptr);
    QGraphicsWidget* bar(const QString& label, double labelWidth, quint32 colour, const QString& key, bool left);
    QGraphicsWidget* resetButton();
    void addResetButton(platform::ui::Column* col);
    QString side(const QString& text) const;

    Simulator m_record;
    std::unique_ptr<heartcirc::HcController> m_controller;
    QPointer<platform::ui::PainterView> m_stage;
    // In the compact layout the info panel and the control column scroll; a new layout of the
    // same mode keeps where each was scrolled to.
    bool scrolls() const;
    bool infoScrolls() const;
    BioKeptScroll m_infoScroll;
    BioKeptScroll m_controlsScroll;
    int m_scrolledMode = -1;
};

// The catalogue picture: the heart and the circulation side by side, still.
QGraphicsWidget* bioHeartCirculationPreview();

}  // namespace zirvel
