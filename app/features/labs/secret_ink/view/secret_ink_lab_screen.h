#pragma once
// The secret-ink lab at "/labs/secret-ink": write a word with lemon juice, milk or water and let
// it dry until it vanishes, then heat the dried papers under a lamp in five steps to bring the
// writing out; then the result with up to three stars. A stage card on the left and the step's
// panel on the right.
#include "app/features/labs/kit/lab_kit.h"
#include "app/features/labs/secret_ink/model/secret_ink_model.h"
#include "app/features/labs/secret_ink/view/secret_ink_painters.h"
#include "platform/time/curves.h"

#include <map>
#include <memory>

namespace zirvel::labs::secret_ink {

class SecretInkLabScreen : public LabScaffold {
    Q_OBJECT
public:
    static constexpr int kFlashMs = 1400;
    static constexpr double kStrokeS = 0.9;
    static constexpr double kDryS = 1.7;
    static constexpr double kLoopS = 18;

    explicit SecretInkLabScreen(SimShell shell, QGraphicsItem* parent = nullptr);
    ~SecretInkLabScreen() override;

    const SecretInkLab& lab() const { return m_lab; }
    SecretInkStep step() const { return m_step; }
    bool flashing() const { return m_flash; }
    int writes() const { return m_writes; }
    // What the stage paints now (none on the result).
    std::shared_ptr<const SecretInkStagePainter> stagePainter() const { return m_stagePainter; }
    std::shared_ptr<SecretInkCardCache> cardCache() const { return m_cache; }
    // The card a paper of this ink shows now.
    SecretInkCardLook cardLook(SecretInkKind kind, double fontSize) const;

    // A value that runs once from 0 to 1 over its time and stays at its end until set again.
    struct Run {
        double start = -1, fixed = 0;
        double at(double now, double seconds) const;
        void set(double v) { start = -1, fixed = v; }
        void run(double now) { start = now; }
        bool running(double now, double seconds) const { return start >= 0 && now - start < seconds; }
    };
    // A value moving from where it is toward a target over a time.
    struct Glide {
        double from = 0, to = 0, start = 0, seconds = 0;
        platform::time::Curve curve = platform::time::curves::linear;
        double at(double now) const;
        void toward(double now, double target, double secs, platform::time::Curve c = platform::time::curves::linear);
    };

private:
    void rebuild();
    void showStage();
    void tick();
    void go(SecretInkStep step);
    void next();
    void back();
    void restart();
    void showFlash();
    void pickInk(SecretInkKind kind);
    void pickWord(int index);
    void write();
    void dry();
    void heatUp();
    void resetHeat();
    void retarget();

    QGraphicsWidget* content(double w);
    QGraphicsWidget* panel(double panelW, bool compact);
    QGraphicsWidget* writeBody(bool compact, double innerW);
    QGraphicsWidget* heatBody(bool compact);
    QGraphicsWidget* resultBody(bool compact);
    QGraphicsWidget* nextButton(const char* label, bool strong);
    QGraphicsWidget* stage();
    QGraphicsWidget* statusPill();
    QGraphicsWidget* resultScene(QSizeF size);

    SecretInkLab m_lab;
    SecretInkStep m_step = SecretInkStep::write;
    bool m_flash = false;
    LabWarnTimer m_flashTimer{kFlashMs};
    int m_writes = 0;
    LabStageClock m_clock;
    LabStepFlow<SecretInkStep> m_steps;
    Run m_writeAnim, m_dryAnim;
    double m_loopStart = -1;
    // The writing's opacity, the glow, and each ink card's looks.
    Glide m_wordOpacity, m_glow;
    struct CardGlides {
        Glide toast, edge, scorch, level, opacity, tilt;
    };
    std::map<SecretInkKind, CardGlides> m_cards;
    LabScaled* m_scaled = nullptr;
    platform::ui::PainterView* m_stageView = nullptr;
    std::shared_ptr<const SecretInkStagePainter> m_stagePainter;
    std::shared_ptr<SecretInkCardCache> m_cache = std::make_shared<SecretInkCardCache>();
    QSizeF m_stageSize;
};

QGraphicsWidget* makeSecretInkLabScreen(SimShell shell);

}  // namespace zirvel::labs::secret_ink
