#pragma once
// The blind-spot lab at "/labs/bio-blind-spot": the stage shows a cross and a dot at their real
// size, the panel below says which eye to close; the learner reports when the dot vanishes for the
// right eye, the left eye and on a line, and the result shows a star for each report.
#include "app/features/labs/bio_blind_spot/model/bio_blind_spot_model.h"
#include "app/features/labs/kit/lab_kit.h"
#include "platform/state/subscription.h"
#include "platform/time/clock.h"
#include "platform/ui/motion/animated_value.h"

#include <optional>

namespace zirvel::labs::bio_blind_spot {

class BioBlindSpotLabScreen : public LabScaffold {
    Q_OBJECT
public:
    static constexpr int kLookMs = 1500;
    static constexpr int kGlideMs = 420;

    explicit BioBlindSpotLabScreen(SimShell shell, QGraphicsItem* parent = nullptr);
    ~BioBlindSpotLabScreen() override;

    const BlindSpotLab& lab() const { return m_lab; }
    BlindSpotStep step() const { return m_lab.step; }
    // The warning on the stage (translated), if one shows.
    const std::optional<QString>& warning() const { return m_warning; }
    bool lookReady() const { return m_lookReady; }
    // The marks of the step on the stage now, and the layout the result reads.
    const std::optional<BlindSpotLayout>& layoutShown() const { return m_layout; }
    const std::optional<BlindSpotLayout>& lastLayout() const { return m_lastLayout; }
    // Where the cross and the dot stand now, in the stage's own coordinates (they glide).
    QRectF crossRect() const { return m_cross.value(); }
    QRectF dotRect() const { return m_dot.value(); }
    // Logical pixels per real centimetre on this screen at the app's zoom.
    double pxPerCm() const;

private:
    void rebuild() { m_scaled->rebuild(); }
    void go(BlindSpotStep step);
    void startLook();
    void showWarn(const QString& text);
    void afterStepChange();
    void report();
    void next();
    void restart(std::optional<double> spacingCm = std::nullopt);
    void placeMarks(QSizeF stage);
    void showMarks();

    QGraphicsWidget* content(double w);
    QGraphicsWidget* stage();
    QGraphicsWidget* panel(double contentW);
    QGraphicsWidget* eyes(bool leftOpen, bool rightOpen);
    QGraphicsWidget* buttons();
    QGraphicsWidget* result(double contentW);
    QGraphicsWidget* resultCard();
    QGraphicsWidget* resultInfo();

    BlindSpotLab m_lab;
    std::optional<QString> m_warning;
    LabWarnTimer m_warnTimer;
    platform::time::Timer m_lookTimer;
    bool m_lookReady = false;
    std::optional<BlindSpotLayout> m_layout;
    std::optional<BlindSpotLayout> m_lastLayout;
    LabStepFlow<BlindSpotStep> m_steps;
    platform::ui::AnimatedValue<QRectF> m_cross, m_dot;
    bool m_marksPlaced = false;
    LabScaled* m_scaled = nullptr;
    platform::ui::PainterView* m_crossView = nullptr;
    platform::ui::PainterView* m_dotView = nullptr;
    // The app's zoom reaches its readers after the layout that applied it, so the marks are laid
    // out again for it then.
    platform::state::Subscription m_zoomWatch;
};

QGraphicsWidget* makeBioBlindSpotLabScreen(SimShell shell);

}  // namespace zirvel::labs::bio_blind_spot
