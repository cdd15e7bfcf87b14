#pragma once
// The mimosa lab at "/labs/bio-mimosa": a touch folds a leaf's leaflets in a wave, a long press
// droops a whole leaf, a shake folds the plant, and a fast-forwarded clock lets it open again;
// then the result with up to three stars. The plant on a stage card at the left, taking the
// pointer, and the step's panel at the right; the result replaces both.
#include "app/features/labs/bio_mimosa/model/mimosa_geo.h"
#include "app/features/labs/bio_mimosa/view/mimosa_painters.h"
#include "app/features/labs/kit/lab_kit.h"

#include <memory>
#include <optional>

namespace platform::ui {
class PointerArea;
}

namespace zirvel::labs::bio_mimosa {

class BioMimosaLabScreen : public LabScaffold {
    Q_OBJECT
public:
    explicit BioMimosaLabScreen(SimShell shell, QGraphicsItem* parent = nullptr);
    ~BioMimosaLabScreen() override;

    // A long press in progress on the stage.
    struct Press {
        int pointer = 0;
        QPointF at;
        double start = 0;
        MimosaHit hit;
    };

    const MimosaLab& lab() const { return m_lab; }
    MimosaStep step() const { return m_lab.step; }
    // The page clock, in seconds.
    double now() const { return m_clock.value(); }
    const std::optional<QString>& warning() const { return m_warnText; }
    const std::optional<Press>& press() const { return m_press; }
    // The geometry of the stage's last size; none before the stage was laid out.
    const std::optional<MimosaGeo>& geo() const { return m_geo; }
    std::optional<QPointF> hintPoint() const;
    std::shared_ptr<const MimosaPainter> stagePainter() const { return m_stagePainter; }
    bool shakerRunning() const { return m_shaker.running(); }
    // A shake reported by the device (the desktop has no sensor; the on-screen button does it).
    void onPhoneShake();

private:
    void rebuild();
    void onTick();
    void showStage();
    void go(MimosaStep step);
    void next();
    void back();
    void restart(std::optional<MimosaStart> start);
    void showWarn(const QString& text);
    void syncShaker();
    void touch(int leaf, int pinna, int pair);
    void hold(int leaf);
    void shake();
    void fastForward();
    void pointerDown(int pointer, QPointF at);
    void pointerMove(int pointer, QPointF at);
    void pointerUp(int pointer);
    void dropPress();

    QGraphicsWidget* content(double w);
    QGraphicsWidget* stage();
    QGraphicsWidget* hintPill();
    QGraphicsWidget* panel();
    QGraphicsWidget* touchBody();
    QGraphicsWidget* holdBody();
    QGraphicsWidget* shakeBody();
    QGraphicsWidget* waitBody();
    QGraphicsWidget* clockRow();
    QGraphicsWidget* result(double w);
    QGraphicsWidget* resultCard();
    QGraphicsWidget* resultInfo();

    MimosaLab m_lab;
    std::optional<QString> m_warnText;
    bool m_warn = false;
    LabWarnTimer m_warnTimer;
    LabStageClock m_clock;
    ShakeDetector m_shaker;
    LabStepFlow<MimosaStep> m_steps;
    std::optional<MimosaGeo> m_geo;
    std::optional<Press> m_press;
    LabScaled* m_scaled = nullptr;
    platform::ui::PainterView* m_stageView = nullptr;
    platform::ui::PainterView* m_clockFace = nullptr;
    QGraphicsWidget* m_hintPill = nullptr;
    std::shared_ptr<const MimosaPainter> m_stagePainter;
    QSizeF m_stageSize;
};

QGraphicsWidget* makeBioMimosaLabScreen(SimShell shell);

}  // namespace zirvel::labs::bio_mimosa
