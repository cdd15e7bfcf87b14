#pragma once
// The volume reading game: one drawn cylinder per page and a short list of volumes to pick
// from. DONE walks to a cylinder still read wrongly and finishes when all are right.
#include "app/features/activities/content/kit/answer_walk.h"
#include "app/features/activities/content/kit/chem_done_cycle.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/content_readers.h"

#include <map>

namespace platform::ui {
class Pager;
}

namespace zirvel {

class ActivityDoneSticker;
class FitText;
class PageDotsBar;
class VolumeOptionTile;

class ReadVolumeGame : public ActivityGame {
    Q_OBJECT
public:
    static constexpr int kMoveMs = 280;
    static constexpr int kDotMs = 260;

    ReadVolumeGame(const QString& title, const QString& successLabel,
                   std::vector<content::VolumeItem> items, ActivityGameInputs inputs,
                   QGraphicsWidget* backButton, QGraphicsItem* parent = nullptr);

    void select(int item, int option);
    void pressDone();

    int current() const { return m_current; }
    // A reading picked is lost by leaving.
    bool holdsAnswers() const override { return !answeringEnded() && !m_picks.empty(); }
    std::optional<int> pick(int item) const;
    FeedbackState feedback() const { return m_cycle.feedback(); }
    platform::ui::Pager* pager() const { return m_pager; }
    AnswerWalk walk() const;

protected:
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* makeCard(int index);
    void refresh();

    std::vector<content::VolumeItem> m_items;
    std::map<int, int> m_picks;
    int m_current = 0;
    FitText* m_title;
    platform::ui::Pager* m_pager;
    PageDotsBar* m_dots;
    std::vector<std::vector<VolumeOptionTile*>> m_tiles;
    ActivityFeedbackBanner* m_banner;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done;
    ChemDoneCycle m_cycle;
    // After a refused check the wrong picks are red until another option is picked.
    bool m_wrongMarked = false;
};

void registerReadVolumeKind();

}  // namespace zirvel
