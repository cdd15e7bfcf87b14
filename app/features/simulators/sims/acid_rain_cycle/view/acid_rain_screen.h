#pragma once
// The acid rain cycle puzzle's screen: the header with the title and the rain's pH meter; the
// loop of the cycle (smoke, wind, rain, evaporation) with its four stations and, inside it, the
// tray of sources; and the side panel with the progress, the four solution slots and the info
// card. The loop animates on an endless 2600 ms clock.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/acid_rain_cycle/model/acid_rain_puzzle.h"
#include "app/features/simulators/sims/eco_common/view/eco_screen_parts.h"
#include "platform/time/animation_controller.h"
#include "platform/ui/motion/animated_value.h"

#include <array>
#include <map>
#include <memory>

namespace platform::ui {
class LayoutBuilder;
class PainterView;
class Slot;
}

namespace zirvel {
class DecoratedBox;
class FitText;
}

namespace zirvel::eco {

class AcidLoopCache;
class AcidCycleArea;
class EcoDoneBanner;
class EcoMeter;
class EcoSlot;

class AcidRainCycleSimulator : public EcoScreen {
    Q_OBJECT
public:
    explicit AcidRainCycleSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~AcidRainCycleSimulator() override;

    const AcidRainPuzzle& puzzle() const { return m_puzzle; }
    platform::ui::PainterView* stage() const;
    EcoSlot* slotOf(int i) const { return m_slots[size_t(i)]; }
    // The animated clean fraction and the pH it shows.
    double shownClean() const { return m_clean.value(); }
    double shownPh() const { return acidPhAt(m_clean.value()); }
    QString title() const;
    QString trayStatusShown() const;
    int rebuilds() const { return m_rebuilds; }

    void drop(int solution, const EcoItem& source);

protected:
    void arrange(const QRectF& content) override;

private:
    bool willAccept(int solution, const EcoItem& source);
    void changed();
    void showLevel();
    void showTrayStatus();
    void shrink(const QString& sourceId);
    void dropShrunk(const QString& sourceId);
    QGraphicsWidget* buildHeaderTitle();
    QGraphicsWidget* buildTray(bool roomy);
    QGraphicsWidget* buildSide(QSizeF space);

    Simulator m_record;
    AcidRainPuzzle m_puzzle;
    std::shared_ptr<AcidLoopCache> m_loop;
    platform::time::AnimationController m_anim;
    platform::ui::AnimatedValue<double> m_clean;
    std::map<QString, std::unique_ptr<platform::ui::AnimatedValue<double>>> m_shrink;
    std::map<QString, QGraphicsWidget*> m_chips;
    std::array<EcoSlot*, 4> m_slots{};
    // Each slot's pop as it fills: 0 → 1 over 520 ms, shown at scale 1 + 0.13 sin(π v).
    std::array<std::unique_ptr<platform::ui::AnimatedValue<double>>, 4> m_pop{};
    // The side panel, built to the height it is given.
    platform::ui::LayoutBuilder* m_sideBuilder = nullptr;
    // The progress card, kept from build to build so its dots can change colour over 350 ms.
    QGraphicsWidget* m_progress = nullptr;
    FitText* m_progressCount = nullptr;
    std::array<DecoratedBox*, 4> m_dots{};
    std::array<std::unique_ptr<platform::ui::AnimatedValue<QColor>>, 4> m_dotFill{};
    AcidCycleArea* m_area = nullptr;
    platform::ui::Slot* m_tray = nullptr;
    platform::ui::Slot* m_titleLead = nullptr;
    platform::ui::Slot* m_side = nullptr;
    FitText* m_status = nullptr;
    EcoMeter* m_meter = nullptr;
    EcoDoneBanner* m_banner = nullptr;
    int m_rebuilds = 0;
};

}  // namespace zirvel::eco
