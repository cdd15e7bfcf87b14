#pragma once
// The river restoration puzzle's screen: the header with the title, steps pill and pollution
// meter; the painted valley with its polluters, slots and returning life; the note bar; and the
// tray of solutions. The valley animates on an endless 6 s ambient clock.
#include "app/features/simulators/sims/eco_common/view/eco_screen_parts.h"
#include "app/features/simulators/sims/eco_cycle/model/eco_cycle_puzzle.h"
#include "platform/time/animation_controller.h"
#include "platform/ui/motion/animated_value.h"

#include <map>
#include <memory>

namespace platform::ui {
class PainterView;
class Slot;
}

namespace zirvel::eco {

class EcoDoneBanner;
class EcoMeter;
class EcoNoteBar;
class EcoPill;
class EcoRiverGeom;
class EcoSlot;
class EcoRiverScene;

class EcoCycleSimulator : public EcoScreen {
    Q_OBJECT
public:
    explicit EcoCycleSimulator(QGraphicsItem* parent = nullptr);
    ~EcoCycleSimulator() override;

    const EcoCyclePuzzle& puzzle() const { return m_puzzle; }
    platform::ui::PainterView* stage() const { return m_stage; }
    EcoSlot* slotOf(const QString& spotId) const;

    // A tap on a polluter, and a drop on a spot's slot (as the chips and slots call them).
    void remove(const QString& spotId);
    void place(const QString& spotId, const EcoItem& item);

private:
    void changed();
    void showStage();
    double fxOf(const QString& spotId) const;
    QGraphicsWidget* buildHeaderRow();
    QGraphicsWidget* buildTray();

    EcoCyclePuzzle m_puzzle;
    std::shared_ptr<EcoRiverGeom> m_geom;
    platform::time::AnimationController m_amb;
    platform::time::AnimationController m_celebrate;
    std::map<QString, std::unique_ptr<platform::time::AnimationController>> m_fx;
    platform::ui::AnimatedValue<double> m_health;
    platform::ui::PainterView* m_stage = nullptr;
    EcoRiverScene* m_scene = nullptr;
    platform::ui::Slot* m_header = nullptr;
    platform::ui::Slot* m_note = nullptr;
    EcoPill* m_steps = nullptr;
    EcoNoteBar* m_noteBar = nullptr;
    platform::ui::Slot* m_tray = nullptr;
    EcoMeter* m_meter = nullptr;
    EcoDoneBanner* m_banner = nullptr;
    double m_trayChip = 44;
    bool m_celebrated = false;
};

}  // namespace zirvel::eco
