#pragma once
// The pH ladder screen: zone labels over a ladder of fifteen cells with their products, the
// caption of the pick and the progress line.
#include "app/features/activities/content/colour/colour_lab_frame.h"
#include "app/features/activities/content/colour/ph_ladder_model.h"

#include <array>

namespace zirvel {

class PhCellView;
class PhBlockView;

class PhLadder : public ColourLabOf<PhLadderModel> {
    Q_OBJECT
public:
    // What was tried is lost by leaving; a lab only looked at loses nothing.
    bool holdsAnswers() const override { return !answeringEnded() && !m_model.viewed().isEmpty(); }
    explicit PhLadder(ColourLabOpening opening, QGraphicsItem* parent = nullptr);

    void pick(int ph);
    void pressDone() override;

    const PhLadderLayout& ladderLayout() const { return m_layout; }
    QString captionShown() const;
    QString progressShown() const;
    // The scale a cell or block is heading to.
    double cellScale(int ph) const;
    double blockScale(int ph) const;
    QGraphicsWidget* ladder() const { return m_ladder; }

protected:
    void arrange(const QRectF& content) override;

private:
    void refresh();

    PhLadderLayout m_layout;
    std::array<class PhZoneLabel*, 3> m_zones{};
    QGraphicsWidget* m_ladder;
    std::array<PhCellView*, PhLadderModel::kCells> m_cells{};
    std::array<PhBlockView*, PhLadderModel::kCells> m_blocks{};
    class PhCaption* m_caption;
    FitText* m_progress;
};

void registerPhLadderKind();

}  // namespace zirvel
