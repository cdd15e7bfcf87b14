#pragma once
// The city air puzzle's screen: the header with the title, grade pill and AQI meter; the city
// scene over the row of four source cells; the tray of clean solutions beside them; and the note
// bar with the steps pill. The city animates on an endless 4 s clock.
#include "app/features/simulators/sims/air_cycle/model/air_cycle_puzzle.h"
#include "app/features/simulators/sims/eco_common/view/eco_screen_parts.h"
#include "platform/time/animation_controller.h"
#include "platform/ui/motion/animated_value.h"

#include <array>

namespace platform::ui {
class GestureArea;
class PainterView;
class Slot;
}

namespace zirvel {
class FitText;
}

namespace zirvel::eco {

class EcoDoneBanner;
class EcoMeter;
class EcoNoteBar;
class EcoPill;
class EcoSlot;

class AirCycleSimulator : public EcoScreen {
    Q_OBJECT
public:
    explicit AirCycleSimulator(QGraphicsItem* parent = nullptr);
    ~AirCycleSimulator() override;

    const AirCyclePuzzle& puzzle() const { return m_puzzle; }
    platform::ui::PainterView* stage() const { return m_stage; }
    EcoSlot* cell(int i) const { return m_cells[size_t(i)].slot; }
    // How many times a new note came into the note bar (a refusal that repeats it brings none).
    int noteBuilds() const;

    void stop(int i);
    void fix(int i, const EcoItem& item);

private:
    struct Cell {
        platform::ui::GestureArea* area = nullptr;
        EcoSlot* slot = nullptr;
        platform::ui::PainterView* dashed = nullptr;
        FitText* name = nullptr;
    };
    bool accepts(int i, const EcoItem& item);
    void changed();
    void showNote();
    void showStage();
    QGraphicsWidget* buildCell(int i);
    QGraphicsWidget* buildHeader();
    QGraphicsWidget* buildTray(QSizeF space);

    AirCyclePuzzle m_puzzle;
    platform::time::AnimationController m_ctl;
    platform::time::AnimationController m_fx;
    platform::ui::AnimatedValue<double> m_pollution;
    platform::ui::PainterView* m_stage = nullptr;
    std::array<Cell, 4> m_cells;
    platform::ui::Slot* m_header = nullptr;
    platform::ui::Slot* m_note = nullptr;
    EcoNoteBar* m_noteBar = nullptr;
    EcoPill* m_steps = nullptr;
    EcoPill* m_grade = nullptr;
    bool m_headerCompact = false;
    platform::ui::Slot* m_tray = nullptr;
    EcoMeter* m_meter = nullptr;
    EcoDoneBanner* m_banner = nullptr;
    int m_fxSeen = 0;
};

}  // namespace zirvel::eco
