#pragma once
// The soap lab at "/labs/soap": choose an oil and its amount, weigh the lye against it with
// gloves and goggles and pour it, stir the batter to trace, pick a scent and cast it; then the
// result with up to three stars. A stage card on the left and the step's panel on the right; the
// result replaces both.
#include "app/features/labs/kit/lab_kit.h"
#include "app/features/labs/soap/model/soap_model.h"
#include "app/features/labs/soap/view/soap_painters.h"

#include <memory>

namespace zirvel::labs::soap {

class SoapLabScreen : public LabScaffold {
    Q_OBJECT
public:
    explicit SoapLabScreen(SimShell shell, QGraphicsItem* parent = nullptr);
    ~SoapLabScreen() override;

    const SoapLab& lab() const { return m_lab; }
    SoapStep step() const { return m_step; }
    bool warning() const { return m_warn; }
    // How long the batter swirls after the last stroke.
    int swirlMs() const { return m_swirlMs; }
    // What the stage paints now.
    std::shared_ptr<const SoapStagePainter> stagePainter() const { return m_stagePainter; }
    // The batter's colour the stage moves toward: the scent's once it has traced, else the oil
    // turned toward the lye and then toward batter as it thickens.
    QColor mixColour() const;
    // The soap bars' colour on the result.
    QColor barColour() const;

private:
    void rebuild();
    void showStage();
    void go(SoapStep step);
    void next();
    void back();
    void restart();
    void showWarn();
    void stillStage();
    void pickOil(SoapOil oil);
    void oilStep(int sign);
    void naohStep(int sign);
    void stir();
    void pickScent(SoapScent scent);
    double shownGrams(double t) const;
    QColor shownBatter(double t) const;

    QGraphicsWidget* content(double w);
    QGraphicsWidget* panel(double panelW);
    QGraphicsWidget* oilBody();
    QGraphicsWidget* lyeBody();
    QGraphicsWidget* stirBody(double innerW);
    QGraphicsWidget* stage();
    QGraphicsWidget* gearToggle(const QString& key, const QString& label, bool on, bool goggles);
    QGraphicsWidget* result(double w);
    QGraphicsWidget* resultView();
    QGraphicsWidget* resultPanel();

    SoapLab m_lab;
    SoapStep m_step = SoapStep::oil;
    bool m_warn = false;
    LabWarnTimer m_warnTimer;
    LabStageClock m_clock;
    LabStepFlow<SoapStep> m_steps;
    // The stroke motions, by the clock time they started (negative: not running).
    double m_whiskAt = -1;
    double m_swirlAt = -1;
    int m_swirlMs = 1000;
    // The shown oil amount and batter colour, each moving from its last value toward the lab's.
    double m_gramsFrom = 200, m_gramsTo = 200, m_gramsAt = -1;
    QColor m_batterFrom, m_batterTo;
    double m_batterAt = -1;
    LabScaled* m_scaled = nullptr;
    platform::ui::PainterView* m_stageView = nullptr;
    std::shared_ptr<const SoapStagePainter> m_stagePainter;
    QSizeF m_stageSize;
};

QGraphicsWidget* makeSoapLabScreen(SimShell shell);

}  // namespace zirvel::labs::soap
