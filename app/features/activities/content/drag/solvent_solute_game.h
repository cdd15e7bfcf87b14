#pragma once
// The solvent and solute game: six everyday solutions, each with two chips the learner drags
// (or taps) into the solvent and the solute zone.
#include "app/features/activities/content/kit/chem_done_cycle.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/drag/solvent_solute_board.h"

#include <array>

namespace platform::ui {
class DragSource;
class DropTarget;
}  // namespace platform::ui

namespace zirvel {

class ActivityDoneSticker;
class ArrangeBox;
class ChoicePill;
class DotRow;
class EmojiIcon;
class FitText;

class SolventSoluteGame : public ActivityGame {
    Q_OBJECT
public:
    SolventSoluteGame(const QString& title, const QString& successLabel, ActivityGameInputs inputs,
                      QGraphicsWidget* backButton, QGraphicsItem* parent = nullptr);

    // What the learner does; each move of a chip clears a wrong banner.
    void dropOnZone(int chip, int zone);
    void dropOnTray(int chip);
    void dragEndedOutside(int chip);
    void tapChip(int chip);
    void tapZone(int zone);
    void pressDone();

    const SolventSoluteBoard& board() const { return m_board; }
    // A chip placed (or a round passed) is lost by leaving; a chip only picked up is not.
    bool holdsAnswers() const override
    {
        return !answeringEnded()
               && (m_board.round() > 0 || m_board.chipInZone(0) || m_board.chipInZone(1));
    }
    FeedbackState feedback() const { return m_cycle.feedback(); }
    // Ringed red by the last check until the learner moves it.
    bool marked(int chip) const { return m_marked[size_t(chip)]; }
    platform::ui::DragSource* chip(int chip) const { return m_chips[size_t(chip)]; }
    platform::ui::DropTarget* zone(int zone) const { return m_zones[size_t(zone)]; }
    platform::ui::DropTarget* tray() const { return m_tray; }
    const DotRow* dots() const { return m_dots; }

protected:
    void arrange(const QRectF& content) override;

private:
    void layoutFrame(const QRectF& r);
    void layoutZone(int zone, const QRectF& r);
    void layoutTray(const QRectF& r);
    void moved(int chip, bool changed);
    void refresh();

    SolventSoluteBoard m_board;
    QString m_successLabel;
    ArrangeBox* m_frame;
    FitText* m_title;
    QGraphicsWidget* m_card;
    FitText* m_counter;
    QGraphicsWidget* m_picture = nullptr;
    ArrangeBox* m_pictureBox;
    FitText* m_name;
    QGraphicsWidget* m_namePill;
    std::array<platform::ui::DropTarget*, 2> m_zones{};
    std::array<ArrangeBox*, 2> m_zoneBoxes{};
    std::array<FitText*, 2> m_zoneTitles{};
    std::array<FitText*, 2> m_zoneSubtitles{};
    std::array<FitText*, 2> m_placeholders{};
    std::array<bool, 2> m_zoneHover{};
    platform::ui::DropTarget* m_tray;
    ArrangeBox* m_trayBox;
    FitText* m_trayLabel;
    FitText* m_trayDone;
    bool m_trayHover = false;
    std::array<platform::ui::DragSource*, 2> m_chips{};
    std::array<ChoicePill*, 2> m_chipFaces{};
    std::array<bool, 2> m_marked{};
    DotRow* m_dots;
    ActivityFeedbackBanner* m_banner;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done;
    ChemDoneCycle m_cycle;
};

void registerSolventSoluteKind();

}  // namespace zirvel
