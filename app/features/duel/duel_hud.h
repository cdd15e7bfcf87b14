#pragma once
// The head-up strip over a running duel: exit, my pill, the mode, clock and time bar, and the
// opponent's pill. It compares each new state with the one before and plays what changed: the
// score badges swell, score chips float up from them (sparks on my gains), a wrong answer shakes
// my pill, the opponent's activity rings its pill, the crown comes over a new leader, and in the
// last ten seconds the clock pops each second while the bar pulses red, faster under five.
#include "app/features/duel/duel_frame_views.h"
#include "app/features/duel/duel_hud_motion.h"

#include <QPointer>
#include <memory>

namespace platform::time {
class AnimationController;
}

namespace zirvel {

class DuelHudFx;
class DuelHudTimeBar;
class DuelCrown;
class DuelPingGlow;
class DecoratedBox;
class FitText;

class DuelHud : public DuelLiveView {
    Q_OBJECT
public:
    DuelHud(const DuelState& state, std::function<void()> onExit);
    ~DuelHud() override;

    void setState(const DuelState& state) override;

    // What it shows now, for its checks.
    const platform::time::AnimationController& pulse() const { return *m_flash; }
    QColor timeBarFill() const;
    // The urgent glow's opacity; 0 when the bar does not glow.
    double timeBarGlow() const;
    double timeBarFraction() const;
    // The floating score chip of a side; hidden while no score change floats.
    QGraphicsObject* scoreChip(bool mine) const;
    QGraphicsObject* crown(bool mine) const;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    struct Pill {
        DecoratedBox* box = nullptr;
        DecoratedBox* badge = nullptr;
        FitText* name = nullptr;
        FitText* score = nullptr;
        DuelCrown* crown = nullptr;
        DuelPingGlow* glow = nullptr;
    };
    Pill makePill(const QString& key, const QString& name, int score, quint32 color, bool bot,
                  bool mirrored);
    void react(const DuelState& before, const DuelState& after);
    void syncFlash();
    void showCrowns();
    void showClockPop();
    void showFx(bool mine);
    void ensureFxLayer();

    DuelState m_state;
    bool m_reduceMotion = false;
    int m_meDelta = 0;
    int m_oppDelta = 0;
    Pill m_me;
    Pill m_opp;
    FitText* m_mode = nullptr;
    FitText* m_clock = nullptr;
    DuelHudTimeBar* m_bar = nullptr;
    bool m_danger = false;
    QPointer<DuelHudFx> m_fx;
    std::unique_ptr<platform::time::AnimationController> m_flash, m_tick, m_meFx, m_oppFx,
        m_shake, m_ping, m_crown;
};

}  // namespace zirvel
