#pragma once
// The chalk build: element chips dragged from a tray into the five slots of a drawn calcium
// carbonate; a tap empties a slot, DONE judges every slot.
#include "app/features/activities/content/chem_build/carbonate_board.h"
#include "app/features/activities/content/kit/chem_done_cycle.h"
#include "app/features/activities/content/content_dispatch.h"

#include <array>

namespace platform::ui {
class PainterView;
}

namespace zirvel {

class ActivityDoneSticker;
class CarbonateSlotView;
class ElementTray;
class FitText;

class CarbonateBuilder : public ActivityGame {
    Q_OBJECT
public:
    CarbonateBuilder(ActivityGameInputs inputs, QGraphicsWidget* backButton,
                     QGraphicsItem* parent = nullptr);

    // What the learner does, in zone coordinates (a drop takes the dragged ball's centre).
    void dropChip(const QString& symbol, QPointF zonePoint);
    void hover(std::optional<QPointF> zonePoint);
    void tapSlot(int slot);
    void pressDone();
    // A slot filled.
    bool holdsAnswers() const override
    {
        if (answeringEnded())
            return false;
        for (int i = 0; i < CarbonateBoard::kSlots; ++i)
            if (!m_board.slot(i).isEmpty())
                return true;
        return false;
    }

    const CarbonateBoard& board() const { return m_board; }
    FeedbackState feedback() const { return m_cycle.feedback(); }
    std::optional<int> hoverSlot() const { return m_hoverSlot; }
    QGraphicsWidget* zone() const;
    ElementTray* tray() const { return m_tray; }

protected:
    void arrange(const QRectF& content) override;

private:
    void refresh();

    CarbonateBoard m_board;
    std::optional<int> m_hoverSlot;
    bool m_laidOut = false;

    FitText* m_title;
    class CarbonateZone* m_zone;
    platform::ui::PainterView* m_bonds;
    std::array<CarbonateSlotView*, CarbonateBoard::kSlots> m_slots{};
    ElementTray* m_tray;
    ActivityFeedbackBanner* m_banner;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done;
    ChemDoneCycle m_cycle;
};

// The built-in chalk build.
void registerCarbonateBuiltIn();

}  // namespace zirvel
