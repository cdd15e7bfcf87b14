#pragma once
// The soda lab at "/labs/soda": pick the water, pump CO₂ into the bottle, add flavours, shake and
// open it, then the result with up to three stars. A stage on the left (the drawing with its
// chips and buttons) and the step's panel on the right; the result replaces both.
#include "app/features/labs/kit/lab_kit.h"
#include "app/features/labs/soda/model/soda_run.h"
#include "app/features/labs/soda/view/soda_painters.h"
#include "platform/time/clock.h"
#include "platform/time/ticker.h"

#include <memory>

namespace zirvel {
class LabStageBox;
}

namespace zirvel::labs::soda {

class SodaLabScreen : public LabScaffold {
    Q_OBJECT
public:
    explicit SodaLabScreen(SimShell shell, QGraphicsItem* parent = nullptr);
    ~SodaLabScreen() override;

    const SodaRun& run() const { return m_run; }
    // The stage clock in seconds: 0 on its first tick, at most 0.1 s a tick, still while hidden.
    double clock() const { return m_clock.value(); }
    // What the stage paints now.
    std::shared_ptr<const SodaStagePainter> stagePainter() const { return m_stagePainter; }
    const ShakeDetector& shaker() const { return m_shaker; }
    // A shake of the device: counts only on the open step with the bottle closed, while shown.
    void onPhoneShake();

private:
    void rebuild();
    void apply(const std::function<void()>& change);
    void tick();
    void showStage();
    void syncShaker();
    void handle(SodaRun::Outcome outcome);
    void back();
    void go(SodaStep step);

    QGraphicsWidget* content(double w);
    QGraphicsWidget* header();
    QGraphicsWidget* panel();
    QGraphicsWidget* waterBody();
    QGraphicsWidget* gasBody();
    QGraphicsWidget* flavorBody();
    QGraphicsWidget* openBody();
    QGraphicsWidget* stage();
    void overlays(const SodaStageGeo& geo, LabStageBox& box);
    QGraphicsWidget* result(double w);
    QGraphicsWidget* resultCard();
    QGraphicsWidget* resultInfo();
    double gaugeValue() const;
    double markerPh() const;

    SodaRun m_run;
    ShakeDetector m_shaker;
    LabStageClock m_clock;
    LabWarnTimer m_warnTimer;
    LabScaled* m_scaled = nullptr;
    platform::ui::PainterView* m_stageView = nullptr;
    platform::ui::PainterView* m_gaugeView = nullptr;
    QGraphicsWidget* m_marker = nullptr;
    double m_markerWidth = 0;
    std::shared_ptr<const SodaStagePainter> m_stagePainter;
    std::optional<SodaStageGeo> m_geo;
    // The gauge's needle glides from the pressure last shown.
    double m_gaugeFrom = 0, m_gaugeTo = 0, m_gaugeAt = -1;
    double m_phFrom = 7, m_phTo = 7, m_phAt = -1;
};

QGraphicsWidget* makeSodaLabScreen(SimShell shell);

}  // namespace zirvel::labs::soda
