#pragma once
// The pH ladder screen: zone labels over a ladder of fifteen cells with their products, the
// caption of the pick and the progress line.
#include "app/features/activities/content/kit/chem_done_cycle.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/colour/ph_ladder_model.h"

#include <array>

namespace zirvel {

class ActivityDoneSticker;
class FitText;
class PhCellView;
class PhBlockView;

class PhLadder : public ActivityGame {
    Q_OBJECT
public:
    PhLadder(QString title, QString successLabel, ActivityGameInputs inputs,
             QGraphicsWidget* backButton, QGraphicsItem* parent = nullptr);

    void pick(int ph);
    void pressDone();

    const PhLadderModel& model() const { return m_model; }
    FeedbackState feedback() const { return m_cycle.feedback(); }
    const PhLadderLayout& ladderLayout() const { return m_layout; }
    QString captionShown() const;
    QString progressShown() const;
    // The scale a cell or block is heading to.
    double cellScale(int ph) const;
    double blockScale(int ph) const;
    QGraphicsWidget* ladder() const { return m_ladder; }

protected:
    void inputsChanged() override;
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void refresh();

    PhLadderModel m_model;
    PhLadderLayout m_layout;
    FitText* m_title;
    std::array<class PhZoneLabel*, 3> m_zones{};
    QGraphicsWidget* m_ladder;
    std::array<PhCellView*, PhLadderModel::kCells> m_cells{};
    std::array<PhBlockView*, PhLadderModel::kCells> m_blocks{};
    class PhCaption* m_caption;
    FitText* m_progress;
    ActivityFeedbackBanner* m_banner;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done;
    ChemDoneCycle m_cycle;
};

void registerPhLadderKind();

}  // namespace zirvel
