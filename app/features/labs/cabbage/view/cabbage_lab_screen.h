#pragma once
// The red-cabbage lab at "/labs/cabbage": stir the juice, test six household liquids in cups of
// it, drip lemon juice into juice that baking soda turned blue, then the result with up to three
// stars. A stage card on the left and the step's panel on the right.
#include "app/features/labs/cabbage/model/cabbage_model.h"
#include "app/features/labs/cabbage/view/cabbage_painters.h"
#include "app/features/labs/kit/lab_kit.h"

#include <optional>

namespace zirvel::labs::cabbage {

// A liquid's own colour before any juice is added.
QColor cabbageSubstance(CabbageCup cup);

class CabbageLabScreen : public LabScaffold {
    Q_OBJECT
public:
    explicit CabbageLabScreen(SimShell shell, QGraphicsItem* parent = nullptr);
    ~CabbageLabScreen() override;

    const CabbageLab& lab() const { return m_lab; }
    CabbageStep step() const { return m_step; }
    bool warning() const { return m_warn; }
    double clock() const { return m_clock.value(); }

private:
    void rebuild();
    void tick();
    void stirJuice();
    void next();
    void showWarn();
    void go(CabbageStep step);
    void testCup(CabbageCup cup);
    void drip();
    void back();

    QGraphicsWidget* content(double w);
    QGraphicsWidget* panel(double panelW);
    QGraphicsWidget* juiceBody();
    QGraphicsWidget* testBody();
    QGraphicsWidget* mixBody();
    QGraphicsWidget* stage();
    QGraphicsWidget* cupsStage();
    QGraphicsWidget* resultStage();
    QGraphicsWidget* resultPanel(double panelW);
    QGraphicsWidget* statusPill();
    QString mixWord() const;

    // An eased value moving to each new target over `ms`.
    struct Glide {
        double from = 0, to = 0, at = -1;
        void set(double target, double now, double shown);
        double value(double now, double seconds, double (*curve)(double)) const;
    };
    double juiceStrength() const;
    double lemonShown() const;
    double fizzShown() const;
    double fizzTarget() const;
    void showStage();

    CabbageLab m_lab;
    CabbageStep m_step = CabbageStep::juice;
    bool m_warn = false;
    LabWarnTimer m_warnTimer;
    std::optional<CabbageCup> m_lastCup;
    QColor m_mixFrom;
    LabStageClock m_clock;
    LabStepFlow<CabbageStep> m_steps;
    double m_stirAt = -100, m_dropAt = -100, m_squeezeAt = -100;
    bool m_squeezeRests = true;  // the squeeze stands at 0 (after "again") instead of running
    Glide m_strength, m_lemon, m_fizz;
    LabScaled* m_scaled = nullptr;
    platform::ui::PainterView* m_stageView = nullptr;
    std::vector<std::pair<CabbageCup, platform::ui::PainterView*>> m_cupViews;
    QSizeF m_stageSize;
};

QGraphicsWidget* makeCabbageLabScreen(SimShell shell);

}  // namespace zirvel::labs::cabbage
